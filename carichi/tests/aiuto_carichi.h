/*
 * Builds the database state that the full-loads tests start from and reads it back in forms that
 * are easy to compare. The fixture seeds carriers and lines, then saves sheet 12 and keeps its
 * keys in `foglio`. Sheets are written row by row through ArchivioFogliViaggio: the header first,
 * because its key ties the carriers and movement links to it. The two readers take the connection
 * they query, so a test can hold changes in an editor's transaction and check from another
 * connection what is visible outside it.
 */
#pragma once

// The full-loads suites' company: the demo data, carriers 31, 44 and 52, lines
// TOP, BGP and VAP besides the demo's MIP, and travel sheets saved through the
// travel-sheet gateway.

#include "ArchivioFogliViaggio.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

namespace aiuto_carichi {

struct Vettore {
    qint64 codice;
    QString linea;
};

struct Movimento {
    qint64 numero;
    QString destinatario;
    QString indirizzo;
    // Must be text that Decimale::daTesto can parse, because creaFoglio dereferences the result
    // directly.
    QString peso;  // as stored, point as separator
};

// A saved sheet: its key and its movements' keys.
struct Foglio {
    qint64 id = 0;
    std::vector<ChiaveMovimento> movimenti;
};

// Existing rows are neither checked nor removed, so a second call on the same database would
// insert the same codes again.
inline void seminaAnagrafiche(Connessione &conn)
{
    conn.esegui(QStringLiteral(
        "INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'AUTOTRASPORTI BERGAMO'), "
        "(44, 'LOGISTICA TORINO SRL'), (52, 'PADRONCINO BRESCIA')"));
    conn.esegui(QStringLiteral(
        "INSERT INTO codicizona (Codice, Descrizione, CodiceRegione, Provincia, Km) VALUES "
        "('TOP', 'PROVINCIA DI TORINO', '001', 'TO', 140), ('BGP', 'PROVINCIA DI BERGAMO', '003', 'BG', 50), "
        "('VAP', 'PROVINCIA DI VARESE', '003', 'VA', 60)"));
}

// Sheet `numero` of `data`, branch "01", client 1, with its carriers in order
// and its movements, all dated `data`.
inline Foglio creaFoglio(Connessione &conn, int numero, const QDate &data, const std::vector<Vettore> &vettori,
                         const std::vector<Movimento> &movimenti)
{
    Foglio f;
    // Values pair with the column names by position, so both lists must change together.
    f.id = ArchivioFogliViaggio::inserisciFoglio(
        conn,
        {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("targaMotrice"),
         QStringLiteral("TargaRimorchio"), QStringLiteral("Autista"), QStringLiteral("costo")},
        {numero, data, QStringLiteral("AB123CD"), QStringLiteral("XY987ZW"), QStringLiteral("MARIO BIANCHI"),
         *Decimale::daTesto(u"850.00")});
    // Positions start at 1 and follow the vector's order: sheet 12 gets 31/MIP/1 and 44/TOP/2.
    int sequenza = 0;
    for (const Vettore &v : vettori)
        ArchivioFogliViaggio::inserisciVettore(conn, f.id, v.codice, v.linea, ++sequenza);
    for (const Movimento &m : movimenti) {
        // The year comes from the sheet's date, so movement 501 of 03/02/2025 has the key 501 and
        // 2025. Sheets of the same year therefore need different movement numbers, as the key
        // holds no sheet.
        const ChiaveMovimento chiave{m.numero, data.year()};
        ArchivioFogliViaggio::inserisciMovimento(
            conn,
            {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"), QStringLiteral("LECODI"),
             QStringLiteral("LEDTLV"), QStringLiteral("LEDEST"), QStringLiteral("LEINDD"), QStringLiteral("LELOCD"),
             QStringLiteral("LELIN1"), QStringLiteral("LEPORT"), QStringLiteral("LECOLL"), QStringLiteral("LEPESO")},
            {QStringLiteral("01"), m.numero, data.year(), 1, data, m.destinatario, m.indirizzo,
             QStringLiteral("TORINO"), QStringLiteral("TOP"), 1, 3, *Decimale::daTesto(m.peso)});
        // The movement row does not carry the sheet's key; this link joins the two.
        ArchivioFogliViaggio::inserisciLegame(conn, f.id, chiave);
        // Keeps the input order, so `movimenti[0]` of sheet 12 is movement 501.
        f.movimenti.push_back(chiave);
    }
    return f;
}

// Sheet 12 of 03/02/2025: carriers 31 on MIP and 44 on TOP, movements 501 to 503.
inline Foglio foglioDodici(Connessione &conn)
{
    return creaFoglio(conn, 12, QDate(2025, 2, 3), {{31, QStringLiteral("MIP")}, {44, QStringLiteral("TOP")}},
                      {{501, QStringLiteral("ROSSI SPA"), QStringLiteral("VIA PO 1"), QStringLiteral("800")},
                       {502, QStringLiteral("VERDI SRL"), QStringLiteral("CORSO FRANCIA 20"), QStringLiteral("950.5")},
                       {503, QStringLiteral("NERI SNC"), QStringLiteral("VIA ROMA 3"), QStringLiteral("300")}});
}

// The sheet's carriers as "code/line/position", in order, as committed.
inline QStringList vettori(Connessione &conn, qint64 idFoglio)
{
    QStringList righe;
    Recordset rs = ArchivioFogliViaggio::vettori(conn, idFoglio);
    for (rs.primo(); !rs.eof(); rs.successivo())
        righe << QStringLiteral("%1/%2/%3")
                     .arg(rs[QStringLiteral("Vettore")].testo(), rs[QStringLiteral("Linea")].testo(),
                          rs[QStringLiteral("SequenzaVettore")].testo());
    return righe;
}

// Expects a query giving a single number, such as SELECT COUNT(*), with `p` filling its
// placeholders.
inline qint64 conta(Connessione &conn, const QString &sql, const Parametri &p = {})
{
    return conn.scalare(sql, p).intero();
}

struct DittaCarichi : ::testing::Test {
    DittaDiProva ditta;
    // Bound from `ditta`, so it must stay declared after it: members are initialised in
    // declaration order.
    Connessione &conn = *ditta.conn;
    Foglio foglio;

    // A derived fixture that overrides this must call it before using `foglio`, whose id is 0
    // until then.
    void SetUp() override
    {
        seminaAnagrafiche(conn);
        foglio = foglioDodici(conn);
    }
};

} // namespace aiuto_carichi
