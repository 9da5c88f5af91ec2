/*
 * Runs the table gateways against a test database and compares them with the schema the server
 * reports. The column lists and keys are read from information_schema, so a column added to a
 * table but not to its gateway fails here; reads and writes are then tried on real rows. Tests
 * work through the fixture's own connection, while the in-use check opens its access through the
 * shared library context, so both have to point at the same database. The last test looks at query
 * plans instead of results, on a table filled for that purpose.
 */
#include "DittaDiProva.h"
#include "LibreriaTabelle.h"
#include "ModuloTabelle.h"
#include "TabelleCodici.h"
#include "TariffeZona.h"
#include "CondizioniFatturazione.h"
#include "db/ErroreDatabase.h"

#include <QSet>
#include <gtest/gtest.h>

namespace tabelle {

namespace {

// GoogleTest builds a new fixture object for each test, so every TEST_F starts with its own
// DittaDiProva.
class Guardie : public ::testing::Test
{
protected:
    // EsistonoRecord is given no connection: it reaches the database through this context, which
    // therefore needs the path of the company the test writes to.
    void SetUp() override { libreriaTabelle().contesto().PercorsoDatabase = ditta.contesto.PercorsoDatabase; }

    DittaDiProva ditta;
};

// Each gateway's key and columns are the table's whole list, and its key the table's own.
TEST_F(Guardie, ColonneComeLoSchema)
{
    // A table is checked only if it is listed here, so a new code table has to be added by hand.
    const TabellaCodici tabelle[] = {TabellaCodici::TipiFatturazione, TabellaCodici::CodiciPagamento,
                                     TabellaCodici::Regioni,          TabellaCodici::CodiciZona,
                                     TabellaCodici::Filiali,          TabellaCodici::CodiciCap,
                                     TabellaCodici::Localita,         TabellaCodici::Valute,
                                     TabellaCodici::SpeseAggiuntive};
    for (TabellaCodici t : tabelle) {
        const TabellaConChiave &g = TabelleCodici::di(t);
        // DATABASE() limits the answer to the schema in use, so a table of the same name in
        // another schema on the server adds no columns.
        const Recordset r = ditta.conn->interroga(
            QStringLiteral("SELECT COLUMN_NAME, COLUMN_KEY FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                           "DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
            {g.tabella()});
        QStringList schema, chiave;
        for (int i = 0; i < r.conteggio(); ++i) {
            schema << r.valore(i, QStringLiteral("COLUMN_NAME")).testo();
            // MySQL marks each column of a composite primary key with PRI, so a two-column key
            // would put two names in chiave and fail the comparison with the gateway's single key.
            if (r.valore(i, QStringLiteral("COLUMN_KEY")).testo() == u"PRI")
                chiave << schema.back();
        }
        QStringList elenco = QStringList{g.chiave()} + g.colonne();
        // Sets ignore order and repeats, which is why the sizes are compared too: a gateway
        // listing A, B, B against a table with A, B passes as a set but fails as 3 against 2.
        EXPECT_EQ(QSet<QString>(elenco.begin(), elenco.end()), QSet<QString>(schema.begin(), schema.end()))
            << g.tabella().toStdString();
        EXPECT_EQ(elenco.size(), schema.size()) << g.tabella().toStdString();
        EXPECT_EQ(QStringList{g.chiave()}, chiave) << g.tabella().toStdString();
        // Only the field names matter here. They are compared as lists, so the gateway's select
        // has to return the key first and then the columns in the gateway's own order.
        const Recordset righe = ditta.conn->interroga(g.selezione(QStringLiteral("1 = 1")));
        EXPECT_EQ(righe.nomiCampi(), elenco) << g.tabella().toStdString();
    }
}

// A client's own charges: keyed by client and charge code; the gateway of one client reads,
// writes and deletes that client's row only, and inserts its rows with the client.
TEST_F(Guardie, SpesePersonalizzateDelCliente)
{
    Connessione &c = *ditta.conn;
    // STATISTICS holds one row per indexed column, and SEQ_IN_INDEX gives its place in the key, so
    // this also fixes the order: client first, then charge.
    const Recordset chiave = c.interroga(
        QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME = 'spesepersonalizzate' AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX"));
    ASSERT_EQ(chiave.conteggio(), 2);
    EXPECT_EQ(chiave.valore(0, QStringLiteral("COLUMN_NAME")).testo(), QStringLiteral("CodClien"));
    EXPECT_EQ(chiave.valore(1, QStringLiteral("COLUMN_NAME")).testo(), QStringLiteral("CodiceSpesa"));

    // The gateway is bound to client 2. The values inserted below do not name CodClien, so finding
    // the row under client 2 shows that the gateway added it.
    const TabellaConChiave due = TabelleCodici::spesePersonalizzate(2);
    EXPECT_EQ(due.inserisci(c, {{QStringLiteral("CodiceSpesa"), QStringLiteral("CON")},
                                {QStringLiteral("importo"), Valore(Decimale(7))}})
                  .testo(),
              QStringLiteral("CON"));
    // Reads past the gateway with the client spelled out, so a wrong condition in the gateway
    // cannot hide itself. With no row the value is null, which the checks after the delete rely
    // on.
    const auto importo = [&c](qint64 cliente) {
        return c.scalare(QStringLiteral("SELECT importo FROM spesepersonalizzate WHERE CodClien = ? AND "
                                        "CodiceSpesa = 'CON'"),
                         {cliente});
    };
    EXPECT_EQ(importo(2).decimale(), Decimale(7));
    // Client 1 has a CON row as well, at 3,5. An update by charge code alone would touch two rows,
    // so the result 1 and client 1's unchanged amount show that the client is part of the
    // condition.
    EXPECT_EQ(due.aggiorna(c, QStringLiteral("CON"), {{QStringLiteral("importo"), Valore(Decimale(8))}}), 1);
    EXPECT_EQ(importo(2).decimale(), Decimale(8));
    EXPECT_EQ(importo(1).decimale(), Decimale::daTestoItaliano(u"3,5").value());
    // The condition and its parameters come from two calls and have to agree in number and order
    // of placeholders.
    const Recordset letta = c.interroga(due.selezione(due.condizioneChiave()), due.parametriChiave(QStringLiteral("CON")));
    ASSERT_EQ(letta.conteggio(), 1);
    EXPECT_EQ(letta[QStringLiteral("importo")].decimale(), Decimale(8));
    EXPECT_EQ(due.elimina(c, QStringLiteral("CON")), 1);
    EXPECT_TRUE(importo(2).nullo());
    EXPECT_FALSE(importo(1).nullo());
    // Client 1 still holds CON, so the same pair of client and charge breaks the primary key.
    EXPECT_THROW(TabelleCodici::spesePersonalizzate(1).inserisci(c, {{QStringLiteral("CodiceSpesa"), QStringLiteral("CON")}}),
                 ErroreDatabase);
}

// The zone tariffs: one row per party kind, party, branch, zone, page and tariff table; only the
// four reference costs may be NULL, and the gateway reads a row by that key with every column.
TEST_F(Guardie, TariffeZonaComeLoSchema)
{
    Connessione &c = *ditta.conn;
    const Recordset chiave = c.interroga(
        QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME = 'tabzo00f' AND INDEX_NAME = 'PRIMARY'"));
    QStringList colonneChiave;
    for (int i = 0; i < chiave.conteggio(); ++i)
        colonneChiave << chiave.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    // The query has no ORDER BY; sorting makes the list comparable with the alphabetical one
    // below, so this checks which columns form the key but not their order in it.
    colonneChiave.sort();
    EXPECT_EQ(colonneChiave, (QStringList{"TZCMPE", "TZCODI", "TZFILI", "TZPAGI", "TZTIPF", "TZZONA"}));
    const Recordset nulle = c.interroga(
        QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME = 'tabzo00f' AND IS_NULLABLE = 'YES' ORDER BY COLUMN_NAME"));
    QStringList nullabili;
    for (int i = 0; i < nulle.conteggio(); ++i)
        nullabili << nulle.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_EQ(nullabili, (QStringList{"TZGIOC", "TZINOL", "TZSFUS", "TZSPED"}));

    // The values stand for party kind, party, branch, zone, page and tariff table, in that order;
    // the tariff table is empty.
    const ChiaveTariffa k{QStringLiteral("C"), 1, QStringLiteral("01"), QStringLiteral("001"), 1, QString()};
    const Recordset riga = TariffeZona::leggi(c, k);
    ASSERT_EQ(riga.conteggio(), 1);
    EXPECT_EQ(riga.nomiCampi().size(), 44);
    EXPECT_EQ(riga[QStringLiteral("TZPES4")].intero(), 99999);
    // Boxes left unset stay empty, and the save below turns them into 0.
    TestiTariffa t;
    // Index 9 ends up in TZTAR0 and index 0 in TZPES1: the column's last digit is the index plus
    // one, keeping only the units, so 9 gives 10 and then 0.
    t.importi[9] = QStringLiteral("1.234,5");
    t.pesi[0] = QStringLiteral("40");
    // With false the existing row is updated; with true, as further down, a new one is inserted.
    TariffeZona::salva(c, k, false, t);
    const Recordset scritta = TariffeZona::leggi(c, k);
    EXPECT_EQ(scritta[QStringLiteral("TZTAR0")].decimale(), Decimale::daTestoItaliano(u"1234,5").value());
    EXPECT_EQ(scritta[QStringLiteral("TZPES1")].intero(), 40);
    // This column held 99999 before the save: an empty box overwrites the stored value with 0 and
    // does not keep it.
    EXPECT_EQ(scritta[QStringLiteral("TZPES4")].intero(), 0);
    EXPECT_EQ(scritta[QStringLiteral("TZSFUS")].decimale(), Decimale(0));
    // A value that is not a number names its box, and nothing is written.
    t.arrotondamenti[9] = QStringLiteral("x");
    // The exception is caught by hand because its text is checked too. Boxes are numbered from 1
    // for the user, so index 9 is reported as Arrotondamento 10.
    try {
        TariffeZona::salva(c, k, false, t);
        ADD_FAILURE() << "salvata";
    } catch (const Errore &e) {
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("Arrotondamento 10"))) << e.descrizione().toStdString();
    }
    // An insert under a key that already has its row, so the database refuses it.
    EXPECT_THROW(TariffeZona::salva(c, k, true, {}), ErroreDatabase);
    // Page 9 has no row: an update that finds nothing to change has to raise an error, not pass
    // silently.
    EXPECT_THROW(TariffeZona::salva(c, {QStringLiteral("C"), 1, QStringLiteral("01"), QStringLiteral("001"), 9, QString()},
                                    false, {}),
                 Errore);
}

// The invoicing terms: one row per party kind, party and tariff table (the key), no column without a
// value, and the gateway's statements name the table's own columns.
TEST_F(Guardie, CondizioniFatturazioneComeLoSchema)
{
    const Recordset r = ditta.conn->interroga(
        QStringLiteral("SELECT COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                       "AND TABLE_NAME = 'tabfatturazione' ORDER BY ORDINAL_POSITION"));
    QStringList schema;
    for (int i = 0; i < r.conteggio(); ++i) {
        schema << r.valore(i, QStringLiteral("COLUMN_NAME")).testo();
        EXPECT_EQ(r.valore(i, QStringLiteral("IS_NULLABLE")).testo(), QStringLiteral("NO")) << schema.back().toStdString();
    }
    // Compared as lists, so the gateway has to name the columns in table order, which is stricter
    // than the set comparison used for the code tables.
    EXPECT_EQ(CondizioniFatturazione::colonne(), schema);
    const Recordset chiave = ditta.conn->interroga(
        QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME = 'tabfatturazione' AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX"));
    QStringList colonneChiave;
    for (int i = 0; i < chiave.conteggio(); ++i)
        colonneChiave << chiave.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_EQ(colonneChiave, (QStringList{"FALCOD", "FACODI", "FACMPE"}));
    const Recordset riga = CondizioniFatturazione::leggi(*ditta.conn, {QStringLiteral("C"), 1, QStringLiteral("SP")});
    ASSERT_EQ(riga.conteggio(), 1);
    EXPECT_EQ(riga.nomiCampi(), schema);
    EXPECT_EQ(riga[QStringLiteral("FADEFA")].testo(), QStringLiteral("TARIFFA SPECIALE"));
    // A second row with the same key is refused by the database.
    EXPECT_THROW(CondizioniFatturazione::inserisci(*ditta.conn, {QStringLiteral("FALCOD"), QStringLiteral("FACODI"),
                                                                 QStringLiteral("FACMPE")},
                                                   {QStringLiteral("C"), 1, QStringLiteral("SP")}),
                 ErroreDatabase);
}

// A code is in use while another table holds it: the delete guard finds the row, or none.
TEST_F(Guardie, RecordCorrelati)
{
    Connessione &c = *ditta.conn;
    // The inserts spread the uses over different places: zones Z01, Z02 and Z03 in notes, tariffs
    // and postcodes, branches 07 and 08 in notes and tariffs, regions 091 and 092 in zones and
    // localities, and one charge in each of the notes' two charge columns.
    c.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LELIN1) VALUES ('07', 1, 2025, 'Z01')"));
    c.esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA) VALUES ('C', 1, '08', 'Z02')"));
    c.esegui(QStringLiteral("INSERT INTO codicicap (Codice, zona) VALUES ('99999', 'Z03')"));
    c.esegui(QStringLiteral("INSERT INTO codicizona (Codice, CodiceRegione) VALUES ('Z05', '091')"));
    c.esegui(QStringLiteral("INSERT INTO local00f (LONOME, LOREGI) VALUES ('PAESE', '092')"));
    c.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECDS1) VALUES ('01', 2, 2025, 'CON')"));
    c.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECDS2) VALUES ('01', 3, 2025, 'SCA')"));
    struct Caso {
        TabellaCodici tabella;
        const char *codice;
        bool inUso;
    };
    // RD and P are not inserted above, so their uses come from the test company's data. 99999 and
    // PAESE do exist, but in their own tables, and a code's own row does not count as a use.
    const Caso casi[] = {
        {TabellaCodici::CodiciPagamento, "RD", true},  {TabellaCodici::CodiciPagamento, "ZZ", false},
        {TabellaCodici::TipiFatturazione, "P", true},  {TabellaCodici::TipiFatturazione, "X", false},
        {TabellaCodici::Regioni, "091", true},         {TabellaCodici::Regioni, "092", true},
        {TabellaCodici::Regioni, "093", false},        {TabellaCodici::CodiciZona, "Z01", true},
        {TabellaCodici::CodiciZona, "Z02", true},      {TabellaCodici::CodiciZona, "Z03", true},
        {TabellaCodici::CodiciZona, "Z04", false},     {TabellaCodici::Filiali, "07", true},
        {TabellaCodici::Filiali, "08", true},          {TabellaCodici::Filiali, "09", false},
        {TabellaCodici::CodiciCap, "99999", false},    {TabellaCodici::Localita, "PAESE", false},
        {TabellaCodici::SpeseAggiuntive, "CON", true}, {TabellaCodici::SpeseAggiuntive, "SCA", true},
        {TabellaCodici::SpeseAggiuntive, "ASS", false}, {TabellaCodici::Valute, "EUR", false},
    };
    // The guard for a table is a list of checks, and a hit in one of them is enough: Z01, Z02 and
    // Z03 were each planted in a different table.
    for (const Caso &caso : casi)
        EXPECT_EQ(ModuloTabelle::EsistonoRecord(TabelleCodici::correlati(caso.tabella, QString::fromLatin1(caso.codice))),
                  caso.inUso)
            << TabelleCodici::di(caso.tabella).tabella().toStdString() << " " << caso.codice;
    // No data-access object may stay open in the library after the whole series of calls.
    EXPECT_FALSE(libreriaTabelle().oggettoDati().has_value());
}

// The guards over the notes read an index, never the whole archive.
TEST_F(Guardie, PianoSulleNote)
{
    Connessione &c = *ditta.conn;
    // seq_1_to_20000 is a table of MariaDB's Sequence engine. The formula gives 4000 notes to
    // branch 02 and 16000 to 01, and 40 line codes with 500 notes each, enough rows for an index
    // to be worth choosing.
    c.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LELIN1) "
                            "SELECT IF(seq % 5 = 0, '02', '01'), seq, 2025, CONCAT('L', seq % 40) FROM seq_1_to_20000"));
    // Refreshes the statistics the optimizer picks its index from. ANALYZE TABLE returns a result
    // set, so it goes through interroga.
    c.interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    c.esegui(QStringLiteral("UPDATE letve00f SET LECDS1 = IF(LENRLV % 3 = 0, 'CON', ''), "
                            "LECDS2 = IF(LENRLV % 7 = 0, 'SCA', '')"));
    // The update has just changed how the charge values are spread over the rows, so the
    // statistics are taken again before the plans are read.
    c.interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    struct Caso {
        TabellaCodici tabella;
        QStringList indici;  // the index of each read of the notes, in order
    };
    const Caso casi[] = {
        {TabellaCodici::CodiciZona, {QStringLiteral("idx_letve_linea")}},
        {TabellaCodici::Filiali, {QStringLiteral("PRIMARY")}},
        {TabellaCodici::SpeseAggiuntive, {QStringLiteral("idx_letve_spesa1"), QStringLiteral("idx_letve_spesa2")}},
    };
    for (const Caso &caso : casi) {
        QStringList indici;
        // L7 occurs among the line codes just inserted; for the other tables it is simply a value
        // to plan with, since EXPLAIN shows the access path and not the rows found.
        for (const TabelleCodici::Verifica &v : TabelleCodici::correlati(caso.tabella, QStringLiteral("L7"))) {
            if (!v.istruzione.contains(u"letve00f"))
                continue;
            const Recordset piano = c.interroga(QStringLiteral("EXPLAIN ") + v.istruzione, v.parametri);
            // One plan row means one table access, so looking at row 0 covers the whole statement.
            ASSERT_EQ(piano.conteggio(), 1);
            indici << piano.valore(0, QStringLiteral("key")).testo();
            // ALL is the access type MySQL and MariaDB report for a full table scan.
            EXPECT_NE(piano.valore(0, QStringLiteral("type")).testo(), QStringLiteral("ALL"));
        }
        // The lists also fail when a guard reads the notes more or fewer times than expected, or
        // in another order.
        EXPECT_EQ(indici, caso.indici);
    }
}

} // namespace

} // namespace tabelle
