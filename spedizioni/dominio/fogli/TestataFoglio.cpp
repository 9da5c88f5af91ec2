/*
 * Maintains the work tables of a sheet while the clerk is still filling in its header. prepara()
 * comes first, since it readies the header and carriers tables and inserts the one header row that
 * salva() later updates by the same provisional number. In between, the carrier functions address
 * rows by SequenzaVettore and rely on those positions running from 1 without gaps.
 */
#include "fogli/TestataFoglio.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "db/Connessione.h"

namespace spedizioni::TestataFoglio {

qint64 prepara(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle)
{
    for (const TabellaLavoro *t : {&tabelle.vettori, &tabelle.testata}) {
        // prepara() makes sure the table exists, and svuota() then removes rows left from an
        // earlier sheet, which would otherwise mix with the new one.
        t->prepara(conn);
        t->svuota(conn);
    }
    // The counter is only read: at 120 the sheet shows 121, but nothing is reserved and the final
    // number is taken at the save, so the two may differ.
    const qint64 numero = Contatori::leggi(conn, Contatori::Contatore::FoglioViaggio) + 1;
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord) VALUES (?, ?)").arg(tabelle.testata.identificatore()),
                {numero, numero});
    return numero;
}

int aggiungiVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, qint64 numero)
{
    const QString t = tabelle.vettori.identificatore();
    // Counting gives the next free position only while there are no gaps: with carriers at 1 and
    // 2, the new one gets 3. eliminaVettore() keeps that true.
    const int posizione = int(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).intero()) + 1;
    conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) VALUES (?, 0, '', ?)")
                    .arg(t),
                {numero, posizione});
    return posizione;
}

void impostaVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione, qint64 vettore)
{
    conn.esegui(QStringLiteral("UPDATE %1 SET Vettore = ? WHERE SequenzaVettore = ?").arg(tabelle.vettori.identificatore()),
                {vettore, posizione});
}

void impostaLinea(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione, const QString &linea)
{
    conn.esegui(QStringLiteral("UPDATE %1 SET Linea = ? WHERE SequenzaVettore = ?").arg(tabelle.vettori.identificatore()),
                {linea, posizione});
}

void eliminaVettore(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, int posizione)
{
    const QString t = tabelle.vettori.identificatore();
    // Deleting position 2 of 4 moves 3 to 2 and 4 to 3, in ascending order so that each row enters
    // a place already vacated. The shift depends on a row having been deleted; otherwise position
    // 0, say, would push every carrier down to start at 0.
    if (conn.esegui(QStringLiteral("DELETE FROM %1 WHERE SequenzaVettore = ?").arg(t), {posizione}) > 0)
        conn.esegui(QStringLiteral("UPDATE %1 SET SequenzaVettore = SequenzaVettore - 1 WHERE SequenzaVettore > ? "
                                   "ORDER BY SequenzaVettore")
                        .arg(t),
                    {posizione});
}

Recordset vettori(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle)
{
    // The left join keeps rows whose carrier is still 0 or is not in forni; their RagioneSociale
    // is NULL.
    return conn.interroga(QStringLiteral("SELECT v.SequenzaVettore, v.Vettore, f.RagioneSociale, v.Linea FROM %1 v "
                                         "LEFT JOIN forni f ON f.Codice = v.Vettore ORDER BY v.SequenzaVettore")
                              .arg(tabelle.vettori.identificatore()));
}

void numeraMovimenti(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle)
{
    // The user variable lives in the database session, so both statements must run on the same
    // connection, and the reset is needed to start again from 1 on each call.
    conn.esegui(QStringLiteral("SET @conteggio := 0"));
    conn.esegui(QStringLiteral("UPDATE %1 SET conteggio = (@conteggio := @conteggio + 1) ORDER BY LENRLV")
                    .arg(tabelle.movimenti.identificatore()));
}

bool salva(Connessione &conn, const SalvataggioFoglio::Tabelle &tabelle, qint64 numero, const Testata &testata)
{
    const qint64 primi = conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SequenzaVettore = 1 AND Vettore > 0")
                                          .arg(tabelle.vettori.identificatore()))
                             .intero();
    // A row just added by aggiungiVettore() holds carrier 0 and does not count: a real carrier
    // must have been set in position 1.
    if (primi == 0)
        return false;
    QStringList colonne{QStringLiteral("DataBord"), QStringLiteral("targaMotrice"), QStringLiteral("TargaRimorchio"),
                        QStringLiteral("Autista")};
    Parametri valori{testata.data, testata.targaMotrice.trimmed(), testata.targaRimorchio.trimmed(),
                     testata.autista.trimmed()};
    // Adds name and value together or not at all, so an empty optional never shifts the values
    // that follow against their columns.
    const auto se = [&](const char *colonna, const auto &valore) {
        if (valore) {
            colonne << QString::fromLatin1(colonna);
            valori.push_back(Valore(*valore));
        }
    };
    se("costo", testata.costo);
    se("Corrispondente", testata.corrispondente);
    se("DataImbarco", testata.dataImbarco);
    se("DataSbarco", testata.dataSbarco);
    colonne << QStringLiteral("LuogoImbarco") << QStringLiteral("LuogoSbarco") << QStringLiteral("CassaMobile");
    valori.push_back(testata.luogoImbarco);
    valori.push_back(testata.luogoSbarco);
    valori.push_back(testata.cassaMobile);
    QStringList assegnazioni;
    for (const QString &c : ArchivioFogliViaggio::verificate(ArchivioFogliViaggio::Tabella::Testate, colonne))
        assegnazioni << c + QStringLiteral(" = ?");
    // The sheet number goes last because its placeholder, in the WHERE clause, follows all the
    // assignments.
    valori.push_back(numero);
    conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE IdBorderau = ?")
                    .arg(tabelle.testata.identificatore(), assegnazioni.join(QStringLiteral(", "))),
                valori);
    return true;
}

} // namespace spedizioni::TestataFoglio
