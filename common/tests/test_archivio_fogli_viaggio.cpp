/*
 * Checks the ArchivioFogliViaggio gateway for trip sheets against a real test database: its column
 * lists, writing and reading, deletion, and the arguments it refuses. Each test makes its own
 * DatabaseDiProva, so the numbers and keys of one never meet those of another. scriviFoglio fills
 * the four tables through the gateway with values simple enough to add up by hand, and the tests
 * read them back through the gateway, the report view or plain SQL counts.
 */
#include "AiutiProve.h"
#include "ArchivioFogliViaggio.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

#include <functional>

using T = ArchivioFogliViaggio::Tabella;

namespace {

// `campo` is put into the text of the query because a column name cannot be a bound parameter; it
// must be a fixed name from the test, never outside data. The table name is a value here and is
// bound. The result follows the order of the columns in the table.
QStringList colonneDelloSchema(Connessione &conn, const QString &tabella, const QString &campo)
{
    Recordset r = conn.interroga(QStringLiteral("SELECT %1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                                "DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION")
                                     .arg(campo),
                                 {tabella});
    QStringList nomi;
    for (int i = 0; i < r.conteggio(); ++i)
        nomi << r.valore(i, campo).testo();
    return nomi;
}

// `sql` must return a single number and have exactly one placeholder, which receives `idFoglio`.
// Some callers pass the sheet's number there rather than its id, depending on the column the query
// filters on.
qint64 conta(Connessione &conn, const QString &sql, qint64 idFoglio)
{
    return conn.scalare(sql, {idFoglio}).intero();
}

// A sheet of the given number with two carriers and `movimenti` movements from `primo`.
qint64 scriviFoglio(Connessione &conn, int numero, qint64 primo, int movimenti)
{
    // The header comes first because its generated id is needed by the carriers and the links. All
    // the rows are committed together at the end.
    Transazione t(conn);
    const qint64 id = ArchivioFogliViaggio::inserisciFoglio(
        conn, {"Nbord", "DataBord", "targaMotrice", "TargaRimorchio", "Autista", "costo"},
        {numero, QDate(2025, 3, 4), "AB123CD", "XY987ZW", "ROSSI", *Decimale::daTesto(u"850.50")});
    // The second carrier is written before the first on purpose: a read that followed the order of
    // insertion would return 44 before 31 and fail the test.
    ArchivioFogliViaggio::inserisciVettore(conn, id, 44, "TOP", 2);
    ArchivioFogliViaggio::inserisciVettore(conn, id, 31, "MIP", 1);
    for (int k = 0; k < movimenti; ++k) {
        // Movement keys run on from `primo`, all in 2025: primo 231 with three movements takes
        // 231, 232 and 233. A caller writing two sheets must choose ranges that do not overlap.
        const ChiaveMovimento chiave{primo + k, 2025};
        ArchivioFogliViaggio::inserisciMovimento(
            conn, {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LENRBR", "LEDTBD", "LECOLL", "LEPESO", "LEPALL", "Km"},
            {"01", chiave.numero, chiave.anno, 5, numero, QDate(2025, 3, 4), k + 1,
             *Decimale::daTesto(u"100.5"), 2, 300});
        // The movement row carries the sheet's number in LENRBR, while the link ties its key to
        // the sheet's id, so both are needed.
        ArchivioFogliViaggio::inserisciLegame(conn, id, chiave);
    }
    t.conferma();
    return id;
}

} // namespace

// Each table's column list is the table's, in its order; the movements carry
// letve00f's note columns with letve00f's types.
TEST(ArchivioFogliViaggio, ColonneDelloSchema)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    for (T t : {T::Testate, T::Movimenti, T::Vettori, T::Legami})
        EXPECT_EQ(colonneDelloSchema(*conn, ArchivioFogliViaggio::nome(t), QStringLiteral("COLUMN_NAME")),
                  ArchivioFogliViaggio::colonne(t))
            << ArchivioFogliViaggio::nome(t).toStdString();
    const QStringList nota = colonneDelloSchema(*conn, QStringLiteral("letve00f"), QStringLiteral("COLUMN_TYPE"));
    const QStringList movimento = colonneDelloSchema(*conn, QStringLiteral("movfviaggio"), QStringLiteral("COLUMN_TYPE"));
    // The movements have three columns more than the notes. The sizes are asserted first, so that
    // a missing or extra column stops the test here and the comparison of the leading types is
    // made only on lists of the expected length.
    ASSERT_EQ(movimento.size(), nota.size() + 3);
    EXPECT_EQ(movimento.mid(0, nota.size()), nota);
}

// A sheet written and read back: carriers in their order whatever the order
// written, movements by number with their links; the report view gives one row
// per movement with the carriers' names in order and the sheet's totals.
TEST(ArchivioFogliViaggio, ScriveELeggeUnFoglio)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    // Codes 31 and 44 are the carriers scriviFoglio writes, and client 5 is its LECODI; the report
    // view takes the names it shows from these rows.
    conn->esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'PRIMO VETTORE'), "
                                "(44, 'SECONDO VETTORE')"));
    conn->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (5, 'ALFA SRL')"));
    const qint64 id = scriviFoglio(*conn, 8, 231, 3);
    ASSERT_GT(id, 0);
    // A second sheet, with movement 234, which must not appear in the reads of the first or in its
    // totals.
    scriviFoglio(*conn, 9, 234, 1);

    // "nbord" is asked for in lower case and must come back as "Nbord", the spelling of the
    // gateway's own list.
    const Recordset testata = ArchivioFogliViaggio::leggiFoglio(*conn, id, {"nbord", "DataBord", "costo", "Autista"});
    ASSERT_EQ(testata.conteggio(), 1);
    EXPECT_EQ(testata.nomiCampi(), (QStringList{"Nbord", "DataBord", "costo", "Autista"}));
    EXPECT_EQ(testata["Nbord"].intero(), 8);
    EXPECT_EQ(testata["DataBord"].data(), QDate(2025, 3, 4));
    EXPECT_EQ(testata["costo"].decimale().testo(2), QStringLiteral("850.50"));
    // Only two sheets exist, so this id belongs to none: the answer is an empty recordset, not an
    // error.
    EXPECT_TRUE(ArchivioFogliViaggio::leggiFoglio(*conn, id + 100).vuoto());

    const Recordset vettori = ArchivioFogliViaggio::vettori(*conn, id);
    ASSERT_EQ(vettori.conteggio(), 2);
    EXPECT_EQ(vettori.valore(0, "Vettore").intero(), 31);
    EXPECT_EQ(vettori.valore(0, "Linea").testo(), QStringLiteral("MIP"));
    EXPECT_EQ(vettori.valore(1, "SequenzaVettore").intero(), 2);

    // scriviFoglio does not write conteggio, which must then read as 0.
    const Recordset movimenti = ArchivioFogliViaggio::movimenti(*conn, id, {"LENRLV", "LENRBR", "Km", "conteggio"});
    ASSERT_EQ(movimenti.conteggio(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(movimenti.valore(k, "LENRLV").intero(), 231 + k);
        EXPECT_EQ(movimenti.valore(k, "LENRBR").intero(), 8);
        EXPECT_EQ(movimenti.valore(k, "Km").intero(), 300);
        EXPECT_EQ(movimenti.valore(k, "conteggio").intero(), 0);
    }

    const Recordset stampa = conn->interroga(
        QStringLiteral("SELECT Nbord, Vettori, RagioneSociale, LENRLV, TotaleColli, TotalePeso, TotalePallet "
                       "FROM vfoglio_viaggio3 WHERE IdBorderau = ? ORDER BY LENRLV"),
        {id});
    ASSERT_EQ(stampa.conteggio(), 3);
    // The numbers are the carriers' sequence, so 31 with line MIP comes first although it was
    // inserted last.
    EXPECT_EQ(stampa["Vettori"].testo(), QStringLiteral("1. PRIMO VETTORE - MIP; 2. SECONDO VETTORE - TOP"));
    EXPECT_EQ(stampa["RagioneSociale"].testo(), QStringLiteral("ALFA SRL"));
    // The totals cover the sheet's three movements and are repeated on each row: packages 1 + 2 +
    // 3 = 6, weight 3 × 100.5 = 301.5, pallets 3 × 2 = 6.
    EXPECT_EQ(stampa["TotaleColli"].intero(), 6);
    EXPECT_EQ(stampa["TotalePeso"].decimale().testo(3), QStringLiteral("301.500"));
    EXPECT_EQ(stampa["TotalePallet"].intero(), 6);
}

// Deleting a sheet leaves no row of it in the four tables and every row of
// another; a header deleted by itself takes its carriers and links (cascade).
TEST(ArchivioFogliViaggio, EliminaIlFoglioConIMovimenti)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    // Sheet number 1 gets movements 1 to 3 and sheet number 2 gets movements 4 and 5, so that a
    // deletion reaching too far would show in the counts of the second.
    const qint64 primo = scriviFoglio(*conn, 1, 1, 3);
    const qint64 secondo = scriviFoglio(*conn, 2, 4, 2);
    {
        Transazione t(*conn);
        // The result is 1 although three movements, two carriers and three links go as well: it
        // does not count those rows.
        EXPECT_EQ(ArchivioFogliViaggio::eliminaFoglio(*conn, primo), 1);
        t.conferma();
    }
    // Movements are counted by the sheet's number (1 and 2), carriers and links by its id, which
    // is why the calls below pass different values.
    const QString movimenti = QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRBR = ?");
    const QString vettori = QStringLiteral("SELECT COUNT(*) FROM vetlinee WHERE IdFoglioViaggio = ?");
    const QString legami = QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?");
    EXPECT_EQ(conta(*conn, movimenti, 1), 0);
    EXPECT_EQ(conta(*conn, vettori, primo), 0);
    EXPECT_EQ(conta(*conn, legami, primo), 0);
    EXPECT_TRUE(ArchivioFogliViaggio::leggiFoglio(*conn, primo).vuoto());
    EXPECT_EQ(conta(*conn, movimenti, 2), 2);
    EXPECT_EQ(conta(*conn, vettori, secondo), 2);
    EXPECT_EQ(conta(*conn, legami, secondo), 2);

    // Plain SQL, bypassing the gateway, so that only the foreign keys' cascade can have removed
    // the carriers and links counted next.
    conn->esegui(QStringLiteral("DELETE FROM foglioviaggio WHERE IdBorderau = ?"), {secondo});
    EXPECT_EQ(conta(*conn, vettori, secondo), 0);
    EXPECT_EQ(conta(*conn, legami, secondo), 0);
}

// A movement's columns changed by its key; refusals before anything reaches the
// server: a column outside the list, values that do not match, an IdBorderau
// given by the caller, a delete outside a transaction.
TEST(ArchivioFogliViaggio, AggiornamentiERifiuti)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    const qint64 id = scriviFoglio(*conn, 3, 10, 1);
    EXPECT_EQ(ArchivioFogliViaggio::aggiornaMovimento(*conn, {10, 2025}, {"Km", "DocCommittente"}, {450, "DDT 7"}), 1);
    // The same number in another year is another key: no row changes, and the Km read below is
    // still 450, not 1.
    EXPECT_EQ(ArchivioFogliViaggio::aggiornaMovimento(*conn, {10, 2024}, {"Km"}, {1}), 0);
    const Recordset m = ArchivioFogliViaggio::movimenti(*conn, id, {"Km", "DocCommittente"});
    EXPECT_EQ(m["Km"].intero(), 450);
    EXPECT_EQ(m["DocCommittente"].testo(), QStringLiteral("DDT 7"));

    EXPECT_EQ(numeroErrore([&] { ArchivioFogliViaggio::leggiFoglio(*conn, id, {"Nbord; DROP TABLE x"}); }),
              NumeroErrore::ArgomentoNonValido);
    // Two columns with one value.
    EXPECT_EQ(numeroErrore([&] { ArchivioFogliViaggio::aggiornaMovimento(*conn, {10, 2025}, {"Km", "LEPESO"}, {1}); }),
              NumeroErrore::ArgomentoNonValido);
    EXPECT_EQ(numeroErrore([&] { ArchivioFogliViaggio::inserisciFoglio(*conn, {"IdBorderau", "Nbord"}, {99, 4}); }),
              NumeroErrore::ArgomentoNonValido);
    // scriviFoglio's transaction ended when it returned and none is open here, so the deletion is
    // refused; the last check shows that the sheet is still there.
    EXPECT_EQ(numeroErrore([&] { ArchivioFogliViaggio::eliminaFoglio(*conn, id); }),
              NumeroErrore::OperazioneNonConsentita);
    EXPECT_FALSE(ArchivioFogliViaggio::leggiFoglio(*conn, id).vuoto());
}
