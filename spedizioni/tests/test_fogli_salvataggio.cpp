// The travel-sheet save: numbers from the counters under the settings row's
// lock, header, movements, carriers and links in one transaction, the work
// table renumbered and marked; failures that leave everything as it was.

#include "aiuto_fogli.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "AiutiProve.h"
#include "Errore.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"
#include "fogli/SalvataggioFoglio.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace spedizioni;
using C = Contatori::Contatore;

namespace {


// Members are initialised in the order they are declared: ditta first, since conn is bound to the
// connection it owns and tabelle is built from its ini path. Moving ditta below either of them
// would read it before it exists.
struct SalvataggioFoglioDb : ::testing::Test {
    DittaDiProva ditta{aiuto_fogli::senzaDemo()};
    Connessione &conn = *ditta.conn;
    SalvataggioFoglio::Tabelle tabelle = SalvataggioFoglio::Tabelle::diPostazione(ditta.contesto.PercorsoFileIni);
    const QDate dataFoglio{2025, 3, 4};

    // The counters start at 7 and 230, so the first save must give sheet 8 and movements from 231
    // up. The numbers expected in the tests below rest on these two values.
    void SetUp() override
    {
        for (const TabellaLavoro *t : {&tabelle.movimenti, &tabelle.testata, &tabelle.vettori})
            t->prepara(conn);
        Contatori::imposta(conn, C::FoglioViaggio, 7);
        Contatori::imposta(conn, C::MovimentoFoglio, 230);
    }

    // A movement as the entry window stores it, with its provisional number.
    void movimento(qint64 provvisorio, int colli, std::optional<int> impa = {})
    {
        // LECOLL doubles as the mark by which a movement is recognised once LENRLV has changed, so
        // give each movement of a test its own parcel count. LEDTCO (20 March), LEVOLU (9) and
        // conteggio (4) are set to values the saved rows must not keep.
        const QString tabella = tabelle.movimenti.identificatore();
        conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LECOLL, LEPESO, "
                                   "LEPALL, LEDTCO, LEVOLU, Km, DocCommittente, conteggio) "
                                   "VALUES ('01', ?, 2025, 5, ?, 'ROSSI', ?, 120.5, 2, ?, 9, 300, 'DDT 1', 4)")
                        .arg(tabella),
                    {provvisorio, QDate(2025, 3, 1), colli, QDate(2025, 3, 20)});
        // The INSERT leaves LEIMPA out, so a movement without impa has no amount at all rather
        // than an explicit one. The UPDATE finds its row by provisional number and would change
        // every row sharing it.
        if (impa)
            conn.esegui(QStringLiteral("UPDATE %1 SET LEIMPA = ? WHERE LENRLV = ?").arg(tabella),
                        {Decimale::daIntero(*impa), provvisorio});
    }
    void testata()
    {
        // Nbord 99 is neither the current counter nor the next one, so a save that copied it
        // instead of drawing a number would show up as 99 in place of 8.
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord, DataBord, targaMotrice, Autista, costo) "
                                   "VALUES (0, 99, ?, 'AB123CD', 'ROSSI', 850.5)")
                        .arg(tabelle.testata.identificatore()),
                    {dataFoglio});
    }
    void vettore(int codice, const QString &linea, int sequenza)
    {
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) "
                                   "VALUES (0, ?, ?, ?)")
                        .arg(tabelle.vettori.identificatore()),
                    {codice, linea, sequenza});
    }
    void foglioCompleto()
    {
        // Sorted by provisional number the new ones fall out as 5→231, 231→232, 232→233. Two
        // targets are still in use by other rows when renumbering begins: a plain row-by-row
        // update would turn 5 into 231 and could then no longer tell it from the old 231.
        movimento(232, 1);
        movimento(5, 2, 40);
        movimento(231, 3);
        testata();
        // The second carrier goes in first, so reading them back as 31 then 44 proves that
        // SequenzaVettore decides and not the order of insertion.
        vettore(44, QStringLiteral("TOP"), 2);
        vettore(31, QStringLiteral("MIP"), 1);
    }
    // The name goes into the SQL text as it is, so work tables must be passed as identificatore().
    qint64 conta(const QString &tabella)
    {
        return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).intero();
    }
    QList<qint64> numeriDiLavoro()
    {
        // Sorting by LECOLL keeps the list in a fixed order whatever the numbers become: for
        // foglioCompleto, parcels 1, 2, 3 read 232, 5, 231 before a save and 233, 231, 232 after
        // it.
        const Recordset r = conn.interroga(
            QStringLiteral("SELECT LENRLV FROM %1 ORDER BY LECOLL").arg(tabelle.movimenti.identificatore()));
        QList<qint64> numeri;
        for (int i = 0; i < r.conteggio(); ++i)
            numeri << r.valore(i, QStringLiteral("LENRLV")).intero();
        return numeri;
    }
    SalvataggioFoglio salvataggio() { return SalvataggioFoglio(ditta.contesto.connessioni()); }
};

} // namespace

// Counters 7 and 230, three movements whose provisional numbers (232, 5, 231)
// meet the new ones: sheet 8, movements 231-233 in the order of the provisional
// numbers, carriers in order, one link per movement; the work table renumbered
// and marked with the sheet; the sheet's date into the movements and settings.
TEST_F(SalvataggioFoglioDb, NumeraEScriveIlFoglio)
{
    foglioCompleto();
    auto s = salvataggio();
    // The returned id is the key for reading the sheet back; the sheet's own number, 8, is the
    // separate Nbord.
    const qint64 id = s.salva(tabelle);
    ASSERT_GT(id, 0);

    EXPECT_EQ(Contatori::leggi(conn, C::FoglioViaggio), 8);
    EXPECT_EQ(Contatori::leggi(conn, C::MovimentoFoglio), 233);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT DataFoglioViaggio FROM ekolvexfzn_tabge00f")).data(), dataFoglio);
    const Recordset testata = ArchivioFogliViaggio::leggiFoglio(conn, id, {"Nbord", "DataBord", "targaMotrice", "costo"});
    EXPECT_EQ(testata["Nbord"].intero(), 8);
    EXPECT_EQ(testata["DataBord"].data(), dataFoglio);
    EXPECT_EQ(testata["targaMotrice"].testo(), QStringLiteral("AB123CD"));
    EXPECT_EQ(testata["costo"].decimale().testo(2), QStringLiteral("850.50"));

    const Recordset v = ArchivioFogliViaggio::vettori(conn, id);
    ASSERT_EQ(v.conteggio(), 2);
    EXPECT_EQ(v.valore(0, "Vettore").intero(), 31);
    EXPECT_EQ(v.valore(1, "Linea").testo(), QStringLiteral("TOP"));

    const Recordset m = ArchivioFogliViaggio::movimenti(
        conn, id, {"LENRLV", "LECOLL", "LENRBR", "LEDTBD", "LEDTCO", "LEFLBC", "LEIMPA", "LEVOLU", "Km",
                   "DocCommittente", "conteggio"});
    ASSERT_EQ(m.conteggio(), 3);
    const int colli[] = {2, 3, 1};  // provisional 5, 231, 232
    // Row k carries number 231 + k. The date, volume and conteggio differ from what movimento()
    // stored: LEDTCO goes from 20 March to the sheet's 4 March, LEVOLU from 9 to 0, conteggio from
    // 4 to 0, while Km and DocCommittente pass through unchanged.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.valore(k, "LENRLV").intero(), 231 + k);
        EXPECT_EQ(m.valore(k, "LECOLL").intero(), colli[k]);
        EXPECT_EQ(m.valore(k, "LENRBR").intero(), 8);
        EXPECT_EQ(m.valore(k, "LEDTBD").data(), dataFoglio);
        EXPECT_EQ(m.valore(k, "LEDTCO").data(), dataFoglio);
        EXPECT_EQ(m.valore(k, "LEFLBC").testo(), QStringLiteral("1"));
        EXPECT_EQ(m.valore(k, "LEVOLU").decimale(), Decimale::daIntero(0));
        EXPECT_EQ(m.valore(k, "Km").intero(), 300);
        EXPECT_EQ(m.valore(k, "DocCommittente").testo(), QStringLiteral("DDT 1"));
        EXPECT_EQ(m.valore(k, "conteggio").intero(), 0);
    }
    // Only provisional 5, now 231, was given an amount; the movement stored without one reads back
    // as 0.
    EXPECT_EQ(m.valore(0, "LEIMPA").decimale(), Decimale::daIntero(40));
    EXPECT_EQ(m.valore(1, "LEIMPA").decimale(), Decimale::daIntero(0));

    EXPECT_EQ(numeriDiLavoro(), (QList<qint64>{233, 231, 232}));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LENRBR = 8")
                               .arg(tabelle.movimenti.identificatore()))
                  .intero(),
              3);

    // The header tables stay until the caller has printed; then they go.
    EXPECT_TRUE(tabelle.testata.esiste(conn));
    s.eliminaTestata(tabelle);
    EXPECT_FALSE(tabelle.testata.esiste(conn));
    EXPECT_FALSE(tabelle.vettori.esiste(conn));
    EXPECT_TRUE(tabelle.movimenti.esiste(conn));
}

// An empty work table, or two movements with one provisional number: 515, nothing stored,
// the counters and the work tables as they were.
TEST_F(SalvataggioFoglioDb, TabelleIncompleteNonSalvanoNulla)
{
    // The preparation gets the fixture by reference and calls its helpers from outside. That
    // compiles because the fixture is a struct with public members; protected ones could not be
    // reached through a base reference from the test class.
    struct Caso {
        const char *nome;
        std::function<void(SalvataggioFoglioDb &)> prepara;
    };
    // The first three cases each leave one table empty. The last has all three filled but four
    // movements, two of them numbered 5.
    const Caso casi[] = {
        {"senza movimenti", [](SalvataggioFoglioDb &f) { f.testata(); f.vettore(31, "MIP", 1); }},
        {"senza testata", [](SalvataggioFoglioDb &f) { f.movimento(1, 1); f.vettore(31, "MIP", 1); }},
        {"senza vettori", [](SalvataggioFoglioDb &f) { f.movimento(1, 1); f.testata(); }},
        {"numero ripetuto", [](SalvataggioFoglioDb &f) { f.foglioCompleto(); f.movimento(5, 9); }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // SetUp runs once for the whole test, not once per case. Without this emptying, rows of an
        // earlier case would supply just what the next one is meant to lack.
        for (const TabellaLavoro *t : {&tabelle.movimenti, &tabelle.testata, &tabelle.vettori})
            t->svuota(conn);
        caso.prepara(*this);
        // Counted after the preparation, since it differs by case: 0, 1, 1 and 4 movements.
        const qint64 movimenti = conta(tabelle.movimenti.identificatore());
        EXPECT_EQ(numeroErrore([&] { salvataggio().salva(tabelle); }), NumeroErrore::OperazioneNonEseguibile);
        EXPECT_EQ(Contatori::leggi(conn, C::FoglioViaggio), 7);
        EXPECT_EQ(Contatori::leggi(conn, C::MovimentoFoglio), 230);
        EXPECT_EQ(conta(QStringLiteral("foglioviaggio")), 0);
        EXPECT_EQ(conta(QStringLiteral("movfviaggio")), 0);
        EXPECT_EQ(conta(QStringLiteral("salvataggi")), 0);
        EXPECT_EQ(conta(tabelle.movimenti.identificatore()), movimenti);
    }
}

// The settings row held by another workstation past the lock-wait limit: the
// attempt fails as one that may pass, leaving counters and work tables as they
// were; the next attempt saves with the next free numbers.
TEST_F(SalvataggioFoglioDb, RigaBloccataPoiSalva)
{
    foglioCompleto();
    FonteConnessioni::Regole regole;
    regole.tentativiBlocco = 1;
    // The shortened waits are written into a connection string of their own, so they bind the
    // connections opened from breve and leave the fixture's conn as it was.
    const FonteConnessioni breve(TempiAttesa{5, 2, 2}.applica(ditta.contesto.PercorsoDatabase), regole);
    {
        // The lock needs a second connection, as a transaction is not held up by its own row
        // locks. t is declared after altra and so ends before it, at the closing brace, which
        // frees the row for the second attempt.
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        // FOR UPDATE locks the whole row, not just the column named, so the movement counter is
        // held as well.
        altra.esegui(QStringLiteral("SELECT UltimoNrFoglioViaggio FROM ekolvexfzn_tabge00f FOR UPDATE"));
        try {
            SalvataggioFoglio(breve).salva(tabelle);
            ADD_FAILURE() << "il salvataggio non ha atteso il blocco";
        } catch (const ErroreDatabase &e) {
            EXPECT_TRUE(SalvataggioFoglio::passeggero(e)) << e.diagnostica().toStdString();
        }
        // Read while the other connection still holds the settings row, so the work table is seen
        // just as the failed attempt left it.
        EXPECT_EQ(numeriDiLavoro(), (QList<qint64>{232, 5, 231}));
        EXPECT_EQ(conta(QStringLiteral("foglioviaggio")), 0);
    }
    EXPECT_EQ(Contatori::leggi(conn, C::MovimentoFoglio), 230);
    // The failed attempt used up no numbers: this one still gets sheet 8 and movements 231 to 233.
    const qint64 id = SalvataggioFoglio(breve).salva(tabelle);
    EXPECT_EQ(ArchivioFogliViaggio::leggiFoglio(conn, id, {"Nbord"})["Nbord"].intero(), 8);
    EXPECT_EQ(numeriDiLavoro(), (QList<qint64>{233, 231, 232}));
}
