/*
 * Checks the path from a database query to what a window shows or returns: the search dialog, the
 * provider that opens connections and recordsets, the in-memory recordset and the table model. The
 * dialog tests share one fixture whose Pellinor already has a connection, a statement and a
 * caption. Each sets a handler that plays the clerk, calls Mostra, then inspects the lists filled
 * by the signals. The provider tests go from connection to source to recordset in that order,
 * while the remaining tests build their rows in memory and need no database.
 */
#include "DatabaseDiProva.h"
#include "DialoghiAttesi.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/Libreria.h"
#include "ui/ModelloRecordset.h"
#include "ui/Pellinor.h"
#include "ui/RecordsetDisconnesso.h"
#include "ui/TableAccessProvider.h"
#include "ColonneTabelle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace ProvaUi;

namespace {

// No test of this fixture inserts rows, so the codes, names and distances they expect must be in
// the database that db{true} sets up.
struct PellinorTest : ::testing::Test {
    DatabaseDiProva db{true};
    DialoghiAttesi dialoghi;
    Pellinor cerca;
    QStringList valori;
    QStringList codici;

    void SetUp() override
    {
        cerca.setPercorsoDatabase(db.stringaConnessione());
        cerca.setSQL(QStringLiteral("SELECT Codice, Descrizione, Km FROM codicizona WHERE Codice LIKE ? ORDER BY Codice"),
                     {QStringLiteral("00%")});
        cerca.setCaption(QStringLiteral("Ricerca Linea"));
        // The signal has two overloads, so qOverload must pick one for each connection. This one
        // overwrites valori, while the next appends to codici, so a code reported twice would show
        // up as a second entry.
        QObject::connect(&cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                         [this](const QStringList &v) { valori = v; });
        QObject::connect(&cerca, qOverload<const QString &>(&Pellinor::ValoreDiRitorno),
                         [this](const QString &c) { codici << c; });
    }
    QTableView *griglia(QDialog &d) { return controllo<QTableView>(&d, QStringLiteral("grdElenco")); }
};

// A double click on a row returns its code and description by the event, in both forms.
TEST_F(PellinorTest, SceltaConDoppioClic)
{
    // The handler has to be set before Mostra, because the dialog is shown and answered inside
    // that call.
    dialoghi.gestisci(QStringLiteral("Pellinor"), [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Linea"));
        EXPECT_EQ(griglia(d)->model()->rowCount(), 3);
        // Rows count from 0 and the statement orders by Codice, so row 1 is the second code, 002.
        doppioClicRiga(griglia(d), 1);
    });
    cerca.Mostra();
    // The list form holds the whole row as text in the order of the SELECT, Km included; the
    // single-string form holds just the first column.
    EXPECT_EQ(valori, QStringList({QStringLiteral("002"), QStringLiteral("BOLOGNA"), QStringLiteral("215")}));
    EXPECT_EQ(codici, QStringList{QStringLiteral("002")});
}

// The filter narrows the rows; Enter takes the first one left.
TEST_F(PellinorTest, FiltroEInvio)
{
    dialoghi.gestisci([&](QDialog &d) {
        // Lower-case text has to find ROMA, so the filter must ignore case.
        digita(QStringLiteral("roma"), controllo<QLineEdit>(&d, QStringLiteral("txtFiltro")));
        EXPECT_EQ(griglia(d)->model()->rowCount(), 1);
        premi(Qt::Key_Return);
    });
    cerca.Mostra();
    // value() gives an empty string when the list is too short, so a choice that never arrived
    // fails the comparison instead of stopping the program.
    EXPECT_EQ(valori.value(0), QStringLiteral("003"));
    EXPECT_EQ(valori.value(1), QStringLiteral("ROMA"));
}

// Cancel raises nothing.
TEST_F(PellinorTest, AnnullaNonRestituisceNulla)
{
    dialoghi.gestisci([&](QDialog &d) { clicca(controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla"))); });
    cerca.Mostra();
    // The same object is shown a second time, now closed by Esc. The lists are checked after both
    // showings, so they cover the button and the key together.
    dialoghi.gestisci([&](QDialog &) { premi(Qt::Key_Escape); });
    cerca.Mostra();
    EXPECT_TRUE(valori.isEmpty());
    EXPECT_TRUE(codici.isEmpty());
}

// The statement takes the clerk's text as a bound value; quotes stay text.
TEST_F(PellinorTest, ValoriLegati)
{
    // Pasted into the statement, the apostrophe would end the SQL literal early. The % belongs to
    // the bound value and still works as the LIKE wildcard.
    cerca.setSQL(QStringLiteral("SELECT LOPROV, LONOME FROM local00f WHERE LONOME LIKE ? ORDER BY LONOME"),
                 {QStringLiteral("L'A%")});
    dialoghi.gestisci([&](QDialog &d) {
        EXPECT_EQ(griglia(d)->model()->rowCount(), 1);
        // OK is pressed without picking a row, so the dialog must already have a current one when
        // it opens.
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    cerca.Mostra();
    EXPECT_EQ(valori, QStringList({QStringLiteral("AQ"), QStringLiteral("L'AQUILA")}));
}

// A failing statement is reported and no dialog is shown.
TEST_F(PellinorTest, IstruzioneErrata)
{
    MessaggiAttesi messaggi;
    // Without a queued answer the error message would count as unexpected and fail the test.
    messaggi.rispondi();
    cerca.setSQL(QStringLiteral("SELECT nessuna FROM tabella_inesistente"));
    cerca.Mostra();
    EXPECT_TRUE(dialoghi.mostrati().isEmpty());
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Ricerca Linea"));
    // Looks for the separator between error number and text, as in "1406 - ...", so the server's
    // wording can change freely.
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral(" - ")));
}

// A handler may release the dialog while it reports the choice.
TEST_F(PellinorTest, RilascioNelGestore)
{
    // QPointer turns null when the object is destroyed, which lets the last check prove that the
    // delete really ran.
    QPointer<Pellinor> p = new Pellinor;
    p->setPercorsoDatabase(db.stringaConnessione());
    p->setSQL(QStringLiteral("SELECT codice, descrizione FROM filiali"));
    QString scelto;
    QObject::connect(p, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), [&](const QStringList &v) {
        scelto = v.value(1);
        // Mostra is still on the call stack here, so after raising the signal it must not touch
        // its own members unless it knows the object still exists.
        delete p.data();
    });
    dialoghi.gestisci([&](QDialog &d) { clicca(controllo<QPushButton>(&d, QStringLiteral("cmdOK"))); });
    p->Mostra();
    EXPECT_EQ(scelto, QStringLiteral("SEDE DI MILANO"));
    EXPECT_TRUE(p.isNull());
}

// The seven operations: open, read the rows from the first, close.
TEST(TableAccessProvider, ApriLeggiChiudi)
{
    DatabaseDiProva db(true);
    TableAccessProvider t;
    std::unique_ptr<Connessione> conn;
    Recordset rs;
    t.setStringaConnessione(db.stringaConnessione());
    t.ApriConnessione(conn);
    ASSERT_TRUE(conn);
    t.setModo(TableAccessProvider::SolaLettura);
    t.setSorgente(QStringLiteral("SELECT Codice, RagioneSociale FROM clien WHERE Codice = ?"), {2});
    t.ApriRecordset(conn, rs);
    EXPECT_FALSE(rs.eof());
    // The field was selected as RagioneSociale: lookup by name ignores case. No move is needed
    // first, since the recordset opens on its first row.
    EXPECT_EQ(rs.campo(QStringLiteral("ragionesociale")).testo(), QStringLiteral("VERDI ALIMENTARI SRL"));

    // A bare table name opens the whole table. Setting the source without values also drops the 2
    // bound before, and the same rs is refilled.
    t.setSorgente(QStringLiteral("clien"));
    t.ApriRecordset(conn, rs);
    EXPECT_EQ(rs.conteggio(), 2);
    EXPECT_EQ(rs.nomiCampi(), ColonneTabelle::di(QStringLiteral("clien")));

    t.setSorgente(QStringLiteral("SELECT * FROM clien WHERE Codice = ?"), {99});
    t.ApriRecordset(conn, rs);
    // No matching row is not an error: the recordset opens with eof and bof both true.
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());

    // Mode 1: changes go through statements on the same connection.
    t.setModo(TableAccessProvider::Aggiornabile);
    conn->esegui(QStringLiteral("UPDATE clien SET Email = ? WHERE Codice = ?"), {QStringLiteral("x@y.it"), 1});
    t.setSorgente(QStringLiteral("SELECT Email FROM clien WHERE Codice = ?"), {1});
    t.ApriRecordset(conn, rs);
    EXPECT_EQ(rs.campo(QStringLiteral("Email")).testo(), QStringLiteral("x@y.it"));

    t.ChiudiRecordset(rs);
    EXPECT_TRUE(rs.vuoto());
    t.ChiudiConnessione(conn);
    EXPECT_FALSE(conn);
    // Closing again with conn already null must do nothing and not throw.
    t.ChiudiConnessione(conn);
}

// Failures reach the caller: a bad statement, a closed connection, a refused connection.
TEST(TableAccessProvider, Errori)
{
    DatabaseDiProva db;
    TableAccessProvider t;
    std::unique_ptr<Connessione> conn;
    Recordset rs;
    t.setStringaConnessione(db.stringaConnessione());
    t.setSorgente(QStringLiteral("clien"));
    // conn is still null at this point, so the provider has to report the closed connection as an
    // Errore rather than use the pointer.
    EXPECT_THROW(t.ApriRecordset(conn, rs), Errore);
    t.ApriConnessione(conn);
    t.setSorgente(QStringLiteral("tabella_che_non_esiste"));
    EXPECT_THROW(t.ApriRecordset(conn, rs), Errore);
    t.setSorgente(QStringLiteral("SELECT FROM WHERE"));
    EXPECT_THROW(t.ApriRecordset(conn, rs), Errore);
    // Puts an x before the database name, so DATABASE=abc would become DATABASE=xabc, and leaves
    // the rest of the string as it was.
    t.setStringaConnessione(db.stringaConnessione().replace(QStringLiteral("DATABASE="), QStringLiteral("DATABASE=x")));
    std::unique_ptr<Connessione> altra;
    EXPECT_THROW(t.ApriConnessione(altra), Errore);
}

Recordset righe(QStringList campi, std::vector<std::vector<Valore>> r)
{
    return Recordset(std::move(campi), std::move(r));
}

// Two copies give one recordset with the rows of both and the fields of the first.
TEST(RecordsetDisconnesso, DueCopie)
{
    Libreria lib(QStringLiteral("Prova"));
    RecordsetDisconnesso &rd = lib.recordsetDisconnesso();
    EXPECT_FALSE(rd.esiste());
    Recordset a = righe({QStringLiteral("Num_Ldv"), QStringLiteral("Peso")}, {{Valore(1), Valore(Decimale(10))}, {Valore(2), Valore()}});
    Recordset b = righe({QStringLiteral("Numero"), QStringLiteral("Kg")}, {{Valore(7), Valore(Decimale(3))}});
    CopiaInRecordsetDisconnesso(rd, a);
    // The second source has other field names, so its values go in by position: Numero lands in
    // Num_Ldv and Kg in Peso.
    CopiaInRecordsetDisconnesso(rd, b);
    EXPECT_EQ(rd.campi(), QStringList({QStringLiteral("Num_Ldv"), QStringLiteral("Peso")}));
    ASSERT_EQ(rd.conteggio(), 3);
    EXPECT_EQ(rd.valore(2, QStringLiteral("num_ldv")).intero(), 7);
    EXPECT_TRUE(rd.valore(1, QStringLiteral("Peso")).nullo());

    // Row 1 holds Num_Ldv 2 with a NULL weight. It gets weight 4, then removing row 0 moves it to
    // the front, so the recordset read back starts on it and shows 4.
    rd.impostaValore(1, QStringLiteral("Peso"), Decimale(4));
    rd.rimuoviRiga(0);
    Recordset letto = rd.recordset();
    EXPECT_EQ(letto.conteggio(), 2);
    EXPECT_EQ(letto.campo(QStringLiteral("Peso")).decimale(), Decimale(4));
}

// An empty source fails (no current record); a source with more fields than the recordset fails too.
TEST(RecordsetDisconnesso, Errori)
{
    RecordsetDisconnesso rd;
    Recordset vuoto = righe({QStringLiteral("A")}, {});
    try {
        CopiaInRecordsetDisconnesso(rd, vuoto);
        FAIL();
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    }
    // The failed copy must leave no fields behind, otherwise the next copy would find a recordset
    // already defined.
    EXPECT_FALSE(rd.esiste());
    Recordset uno = righe({QStringLiteral("A")}, {{Valore(1)}});
    CopiaInRecordsetDisconnesso(rd, uno);
    Recordset due = righe({QStringLiteral("A"), QStringLiteral("B")}, {{Valore(1), Valore(2)}});
    EXPECT_THROW(CopiaInRecordsetDisconnesso(rd, due), Errore);
    // Still the one row from the first copy: the refused source must not leave a partly filled
    // row.
    EXPECT_EQ(rd.conteggio(), 1);
}

// Defining fields appends them, with the same names.
TEST(RecordsetDisconnesso, DefinisciCampi)
{
    RecordsetDisconnesso rd;
    Recordset a = righe({QStringLiteral("A"), QStringLiteral("B")}, {{Valore(1), Valore(2)}});
    DefinisciCampiDisconnesso(rd, a);
    // Unlike a second copy, a second definition does not reuse the fields: A, B becomes A, B, A,
    // B. The source's row is not taken over.
    DefinisciCampiDisconnesso(rd, a);
    EXPECT_EQ(rd.campi(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(rd.conteggio(), 0);
}

// The table model shows values as the windows do, numbers on the right, chosen fields and captions.
TEST(ModelloRecordset, DatiEIntestazioni)
{
    ModelloRecordset m;
    // The recordset is a temporary, gone after this statement, so the model must hold the data
    // itself.
    m.impostaRecordset(righe({QStringLiteral("Num_Ldv"), QStringLiteral("Data"), QStringLiteral("Peso"), QStringLiteral("Nota")},
                             {{Valore(12), Valore(QDate(2024, 3, 5)), Valore(*Decimale::daTesto(u"12.5")), Valore()}}));
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), QStringLiteral("12,5"));
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QString());
    // The role may combine horizontal and vertical flags, so the horizontal bit is tested with &
    // rather than by equality.
    EXPECT_TRUE(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(m.data(m.index(0, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Num_Ldv"));

    // The chosen fields also set the column order, and their names match without regard to case:
    // Peso becomes column 0 and Num_Ldv column 1.
    m.impostaCampi({QStringLiteral("peso"), QStringLiteral("Num_Ldv")});
    // One caption for two columns: column 1 has none and falls back to its field name.
    m.impostaIntestazioni({QStringLiteral("Peso Kg")});
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Peso Kg"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Num_Ldv"));
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("12"));
    EXPECT_THROW(m.impostaCampi({QStringLiteral("Inesistente")}), Errore);
}

} // namespace
