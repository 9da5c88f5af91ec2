/*
 * Drives the search dialog for clients, suppliers and consignees through its widgets, found by
 * object name, against a test database. The tests go through the fixture's cerca, which registers
 * a handler and then calls ModuloPrincipale::CercaAnagrafica; the handler types, clicks and checks
 * while the dialog is open, and the recordset that comes back is checked afterwards. A message
 * that a search will raise has to be announced to messaggi before the action that raises it. The
 * last test also builds the dialog directly, because it reads the dialog's own results after it
 * has closed.
 */
#include "DatabaseDiProva.h"
#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmRicerca.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ProvaUi;
using Messaggi::Risposta;

namespace {

// These texts are written out here rather than taken from constants of the dialog, so a change of
// wording there has to be repeated here.
const QString Msg513 = QStringLiteral("Campo Ricerca vuoto! Bisogna inserire una stringa da ricercare");
const QString Msg514 = QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si seleziona la "
                                      "ricerca per 'CODICE' o per 'P.IVA'");
const QString Msg515 = QStringLiteral("Selezionando la ricerca per 'Ragione Sociale','Località','Provincia'; bisogna "
                                      "inserire nella casella ricerca un valore non numerico");
const QString Msg516 = QStringLiteral("Selezionando la ricerca per 'partita iva'; bisogna inserire nella casella "
                                      "ricerca un valore numerico di 11 caratteri");
const QString NonTrovata = QStringLiteral("Occorrenza non trovata nel database.");

struct RicercaTest : ::testing::Test {
    // The tests rely on rows that they don't insert: client 2, supplier 100 and consignee 2, with
    // exactly two clients in all. CaratteriSpecialiComeTesto adds a third client and
    // ErroreDelDatabase still counts two, so changes made by one test must not reach the next.
    DatabaseDiProva db{true};
    ContestoLibreria contesto;
    DialoghiAttesi dialoghi;
    MessaggiAttesi messaggi;

    void SetUp() override { contesto.PercorsoDatabase = db.stringaConnessione(); }

    // Opens the dialog as the windows do and lets `azioni` drive it.
    std::shared_ptr<Recordset> cerca(int tipo, const QString &tabella, std::function<void(frmRicerca &)> azioni,
                                     const OpzioniRicerca &opzioni = OpzioniRicerca::Spedizioni())
    {
        // The handler has to be in place before the call below, which returns only when the dialog
        // is done. It holds azioni by reference, which is valid only until cerca returns. The cast
        // is unchecked and relies on the object name belonging to a frmRicerca.
        dialoghi.gestisci(QStringLiteral("frmRicerca"), [&](QDialog &d) { azioni(static_cast<frmRicerca &>(d)); });
        // The tests tell three outcomes apart: null when the dialog ends without a choice, a
        // recordset at eof when a code has no row, and a recordset placed on the row found.
        return ModuloPrincipale::CercaAnagrafica(contesto, tipo, tabella, opzioni);
    }
};

// Takes the object name as a plain C string, so that the case tables and loops below can hold
// names as const char pointers.
template<class T> T *c(QWidget &d, const char *nome)
{
    return controllo<T>(&d, QString::fromLatin1(nome));
}

// sostituisci is given no widget, so the search box must have the focus first. The focus stays
// there, which is why a test can press Return right after this call to start the search.
void scrivi(frmRicerca &d, const QString &testo)
{
    fuoco(c<QLineEdit>(d, "txtCerca"));
    sostituisci(testo);
}

// A code search returns the client at once, positioned on its row.
TEST_F(RicercaTest, RicercaPerCodice)
{
    // The kind and the table are separate arguments: 1 goes with Clien, 2 with Forni, 3 with
    // destinatari. The title follows the kind, not the table, as TipoSconosciuto shows by passing
    // 4 with Clien.
    auto rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Cliente"));
        EXPECT_EQ(c<QRadioButton>(d, "optCodice")->text(), QStringLiteral("Cod. Cliente"));
        clicca(c<QRadioButton>(d, "optCodice"));
        EXPECT_FALSE(c<QGroupBox>(d, "fraTipoStringa")->isEnabled());
        scrivi(d, QStringLiteral("2"));
        premi(Qt::Key_Return);
    });
    // ASSERT rather than EXPECT, because a null pointer would be dereferenced in the lines that
    // follow.
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->campo(QStringLiteral("RagioneSociale")).testo(), QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(rs->campo(QStringLiteral("CLSTAM")).intero(), 1);
}

// A VAT search returns the consignee at once.
TEST_F(RicercaTest, RicercaPerPartitaIva)
{
    auto rs = cerca(3, QStringLiteral("destinatari"), [](frmRicerca &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Destinatario"));
        EXPECT_EQ(c<QRadioButton>(d, "optCodice")->text(), QStringLiteral("Cod.Destinatario"));
        clicca(c<QRadioButton>(d, "optIva"));
        // Eleven digits, the length that the VAT check demands; ControlliDelTesto shows ten digits
        // being refused.
        scrivi(d, QStringLiteral("04443330156"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
    });
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->campo(QStringLiteral("Codice")).intero(), 2);
}

// "Speciale" finds names that contain the text; a click on a line chooses it.
TEST_F(RicercaTest, RagioneSocialeSpeciale)
{
    auto rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        // Typed in lower case but found in "VERDI ALIMENTARI SRL", so the match ignores case. The
        // match type is chosen after typing and still counts, since the search starts only with
        // the button.
        scrivi(d, QStringLiteral("alimentari"));
        clicca(c<QRadioButton>(d, "optInterna"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        auto *lista = c<QListWidget>(d, "lstCerca");
        // A failed ASSERT inside a handler leaves only the lambda, not the test, so the result
        // still needs its own check after cerca returns.
        ASSERT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("VERDI ALIMENTARI SRL"));
        EXPECT_TRUE(lista->isEnabled());
        EXPECT_FALSE(c<QLineEdit>(d, "txtCerca")->isEnabled());
        cliccaRiga(lista, 0);
    });
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->campo(QStringLiteral("Codice")).intero(), 2);
}

// "Normale" (begins with) does not find a word inside the name.
TEST_F(RicercaTest, RagioneSocialeNormaleNonTrovata)
{
    // Announced before the dialog runs, because the message comes up during the click on the
    // search button, inside the handler.
    messaggi.attendi(NonTrovata);
    bool nonTrovata = false;
    auto rs = cerca(1, QStringLiteral("Clien"), [&](frmRicerca &d) {
        scrivi(d, QStringLiteral("alimentari"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        // Read inside the handler because CercaAnagrafica returns only the recordset; the dialog
        // can't be reached from here afterwards.
        nonTrovata = d.NonTrovataOccorrenza();
    });
    EXPECT_FALSE(rs);
    EXPECT_TRUE(nonTrovata);
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
}

// Locality lines: the name without its blanks, " ---", the locality; province lines the other way round.
TEST_F(RicercaTest, RigheLocalitaEProvincia)
{
    // The blanks around the name are what the test is about: the locality line drops them, giving
    // "ROSSI SRL ---MILANO", while the province line keeps them, giving "MI ---  ROSSI SRL  ".
    db.connetti()->esegui(QStringLiteral("INSERT INTO forni (IdForni, Codice, RagioneSociale, Localita, Provincia) "
                                         "VALUES (2, 200, ?, 'MILANO', 'MI')"),
                          {QStringLiteral("  ROSSI SRL  ")});
    QStringList righeLocalita, righeProvincia;
    auto rs = cerca(2, QStringLiteral("Forni"), [&](frmRicerca &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Fornitore"));
        EXPECT_EQ(c<QRadioButton>(d, "optCodice")->text(), QStringLiteral("Cod.Fornitore"));
        clicca(c<QRadioButton>(d, "optLocalita"));
        scrivi(d, QStringLiteral("mil"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        auto *lista = c<QListWidget>(d, "lstCerca");
        for (int i = 0; i < lista->count(); ++i)
            righeLocalita << lista->item(i)->text();
        // Return sent to the list itself chooses the current line. Return sent through the window
        // closes the dialog without a choice, as InvioConListaChiudeSenzaScelta shows.
        lista->setCurrentRow(0);
        premi(Qt::Key_Return, Qt::NoModifier, lista);
    });
    EXPECT_EQ(righeLocalita, QStringList{QStringLiteral("ROSSI SRL ---MILANO")});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->campo(QStringLiteral("Codice")).intero(), 200);

    rs = cerca(2, QStringLiteral("Forni"), [&](frmRicerca &d) {
        clicca(c<QRadioButton>(d, "optProvincia"));
        clicca(c<QRadioButton>(d, "optInterna"));
        // "i" is inside "MI" but doesn't begin it, so both suppliers are listed only because
        // "Speciale" was selected above.
        scrivi(d, QStringLiteral("i"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        auto *lista = c<QListWidget>(d, "lstCerca");
        for (int i = 0; i < lista->count(); ++i)
            righeProvincia << lista->item(i)->text();
        // The second line is supplier 100 and the first is supplier 200, so the code checked at
        // the end proves that the chosen line leads to its own record.
        lista->setCurrentRow(1);
        premi(Qt::Key_Return, Qt::NoModifier, lista);
    });
    EXPECT_EQ(righeProvincia, QStringList({QStringLiteral("MI ---  ROSSI SRL  "), QStringLiteral("MI ---TRASPORTI ROSSI SRL")}));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->campo(QStringLiteral("Codice")).intero(), 100);
}

// The four text checks, their messages, marks shown while the message is up, and what they leave.
TEST_F(RicercaTest, ControlliDelTesto)
{
    // segni names the marks that must be visible while the message is up; svuotato tells whether
    // the check empties the search box.
    struct Caso {
        const char *opzione;
        QString testo;
        QString messaggio;
        std::vector<const char *> segni;
        bool svuotato;
    };
    // The order of the checks shows in the VAT cases: "0123456789X" has eleven characters but
    // fails as not numeric (Msg514), while "1234567890" is numeric and fails only on its length of
    // ten (Msg516). "1.234,5" counts as a number despite its separators, so it is refused as a
    // locality.
    const Caso casi[] = {
        {"optRagSoc", QString(), Msg513, {"Image4"}, false},
        {"optCodice", QStringLiteral("12A"), Msg514, {"Image2", "Image3", "Image4"}, true},
        {"optIva", QStringLiteral("0123456789X"), Msg514, {"Image2", "Image3", "Image4"}, true},
        {"optRagSoc", QStringLiteral("12345"), Msg515, {"Image4"}, true},
        {"optLocalita", QStringLiteral("1.234,5"), Msg515, {"Image4"}, true},
        {"optIva", QStringLiteral("1234567890"), Msg516, {"Image3", "Image4"}, true},
    };
    // All the cases run in one dialog, so each also shows that the refusal before it left the
    // dialog usable.
    auto rs = cerca(1, QStringLiteral("Clien"), [&](frmRicerca &d) {
        for (const Caso &caso : casi) {
            SCOPED_TRACE(caso.messaggio.toStdString() + " / " + caso.testo.toStdString());
            clicca(c<QRadioButton>(d, caso.opzione));
            scrivi(d, caso.testo);
            std::vector<bool> visibili;
            // The marks are hidden again once the message is closed, so their state has to be
            // sampled by this callback while the message is up. It runs during the click below.
            messaggi.attendi(caso.messaggio, Risposta::OK, [&] {
                for (const char *s : caso.segni)
                    visibili.push_back(c<QLabel>(d, s)->isVisible());
            });
            clicca(c<QPushButton>(d, "cmdRicerca"));
            EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
            // The expected vector has one true for each mark, so the comparison also fails if the
            // callback never ran and visibili stayed empty.
            EXPECT_EQ(visibili, std::vector<bool>(caso.segni.size(), true));
            for (const char *s : {"Image2", "Image3", "Image4"})
                EXPECT_FALSE(c<QLabel>(d, s)->isVisible()) << s;
            // The first case has svuotato false, yet its box is empty because nothing was typed;
            // the second condition covers that.
            EXPECT_EQ(c<QLineEdit>(d, "txtCerca")->text().isEmpty(), caso.svuotato || caso.testo.isEmpty());
            EXPECT_TRUE(c<QLineEdit>(d, "txtCerca")->hasFocus());
            EXPECT_TRUE(d.isVisible());
        }
        clicca(c<QPushButton>(d, "cmdAnnulla"));
    });
    EXPECT_FALSE(rs);
}

// Cancel and Esc leave no result; the cancel button reads "Annulla &Ricerca" in this library.
TEST_F(RicercaTest, AnnullaEdEsc)
{
    auto rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        EXPECT_EQ(c<QPushButton>(d, "cmdAnnulla")->text(), QStringLiteral("Annulla &Ricerca"));
        clicca(c<QRadioButton>(d, "optCodice"));
        scrivi(d, QStringLiteral("1"));
        clicca(c<QPushButton>(d, "cmdAnnulla"));
    });
    EXPECT_FALSE(rs);

    // Here the search has already found a line when Esc is pressed; a line that is listed but not
    // chosen must still give no result.
    rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        scrivi(d, QStringLiteral("BIANCHI"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        ASSERT_EQ(c<QListWidget>(d, "lstCerca")->count(), 1);
        premi(Qt::Key_Escape);
    });
    EXPECT_FALSE(rs);
}

// A code search that finds nothing closes at once with an empty result, and no not-found flag.
TEST_F(RicercaTest, CodiceNonTrovato)
{
    // Starts as true so that the false expected at the end can come only from the handler having
    // read the flag.
    bool nonTrovata = true;
    auto rs = cerca(1, QStringLiteral("Clien"), [&](frmRicerca &d) {
        clicca(c<QRadioButton>(d, "optCodice"));
        scrivi(d, QStringLiteral("999"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        nonTrovata = d.NonTrovataOccorrenza();
        EXPECT_FALSE(d.isVisible());
    });
    // Unlike a name search without matches, which gives null, a code without a row gives a valid
    // recordset at eof. Callers have to test for both.
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(nonTrovata);
}

// Clicking "Rag. Sociale" again after "Speciale" selects "Normale" and searches with begins-with.
TEST_F(RicercaTest, RagioneSocialeRiportaNormale)
{
    // The expected message is the proof of begins-with: the search for "LOGISTICA" must find no
    // client whose name starts with it.
    messaggi.attendi(NonTrovata);
    cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        clicca(c<QRadioButton>(d, "optInterna"));
        clicca(c<QRadioButton>(d, "optRagSoc"));
        EXPECT_TRUE(c<QRadioButton>(d, "optIniziale")->isChecked());
        scrivi(d, QStringLiteral("LOGISTICA"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
    });
}

// With the list shown, Enter (on the search button) closes the dialog without a choice.
TEST_F(RicercaTest, InvioConListaChiudeSenzaScelta)
{
    auto rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        scrivi(d, QStringLiteral("b"));
        // The first Return, with the focus in the search box, runs the search and shows the list.
        // The second is sent through the window, since on the list it would choose a line.
        premi(Qt::Key_Return);
        ASSERT_EQ(c<QListWidget>(d, "lstCerca")->count(), 1);
        ASSERT_TRUE(d.isVisible());
        premiDallaFinestra(&d, Qt::Key_Return);
    });
    EXPECT_FALSE(rs);
}

// Wildcards and quotes typed by the clerk are searched as text, never as SQL.
TEST_F(RicercaTest, CaratteriSpecialiComeTesto)
{
    db.connetti()->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale) VALUES (3, ?)"),
                          {QStringLiteral("L'ANGOLO 100% SRL")});
    // Two messages are queued, one for each of the next two searches. As a wildcard, "%" would
    // match every name; taken as text it begins none.
    messaggi.attendi(NonTrovata).attendi(NonTrovata);
    cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        scrivi(d, QStringLiteral("%"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
    });
    auto rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        // In "L'ANGOLO 100% SRL" the apostrophe is followed by "ANGOLO", not by a blank, so even a
        // contains search must fail. A quote passed into the SQL unescaped would end the string
        // early and give a database error instead of this message.
        scrivi(d, QStringLiteral("' 100%"));
        clicca(c<QRadioButton>(d, "optInterna"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
    });
    EXPECT_FALSE(rs);
    rs = cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        scrivi(d, QStringLiteral("L'ANGOLO 100%"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        auto *lista = c<QListWidget>(d, "lstCerca");
        ASSERT_EQ(lista->count(), 1);
        cliccaRiga(lista, 0);
    });
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->campo(QStringLiteral("Codice")).intero(), 3);
}

// A failing search shows the error and leaves the dialog searching; a new press searches again.
TEST_F(RicercaTest, ErroreDelDatabase)
{
    // One answer for each of the two presses of the search button. No text is given here; the
    // start of the last message is checked at the end.
    messaggi.rispondi().rispondi();
    // The table name makes the search fail. Its second half would remove the clients if it were
    // run, which the count at the end of the test rules out.
    auto rs = cerca(1, QStringLiteral("Clien;DROP TABLE clien"), [](frmRicerca &d) {
        scrivi(d, QStringLiteral("BIANCHI"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(c<QLineEdit>(d, "txtCerca")->isEnabled());
        EXPECT_FALSE(c<QGroupBox>(d, "fraSelezione")->isEnabled());
        // The boxes are still disabled, so this press searches again with the same text and fails
        // again, which accounts for the second message.
        clicca(c<QPushButton>(d, "cmdRicerca"));
        clicca(c<QPushButton>(d, "cmdAnnulla"));
    });
    EXPECT_FALSE(rs);
    ASSERT_EQ(messaggi.conteggio(), 2);
    EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("5 - ")));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Nessuna);
    EXPECT_EQ(db.connetti()->scalare(QStringLiteral("SELECT COUNT(*) FROM clien")).intero(), 2);
}

// An unknown kind gives the test caption.
TEST_F(RicercaTest, TipoSconosciuto)
{
    cerca(4, QStringLiteral("Clien"), [](frmRicerca &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Prove tecniche di trasmissione"));
        clicca(c<QPushButton>(d, "cmdAnnulla"));
    });
}

// The shipments dialog stays on top while active; the tables one does not, reads its result as the
// row identifier (first column, not the code), says when a code is not found and has the cancel
// caption "Annulla".
TEST_F(RicercaTest, DifferenzeTraLibrerie)
{
    // Makes the identifier differ from the code, so that a result of "40" can't be mistaken for
    // the code 2.
    db.connetti()->esegui(QStringLiteral("UPDATE clien SET idclien = 40 WHERE Codice = 2"));
    cerca(1, QStringLiteral("Clien"), [](frmRicerca &d) {
        // windowHandle() is null until the native window exists, so the flags are checked while
        // the dialog is shown.
        EXPECT_TRUE(d.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        clicca(c<QPushButton>(d, "cmdAnnulla"));
    });

    const OpzioniRicerca tabelle = OpzioniRicerca::Tabelle(QStringLiteral("Tabelle"));
    QString codice;
    dialoghi.gestisci([&](QDialog &dd) {
        auto &d = static_cast<frmRicerca &>(dd);
        EXPECT_FALSE(d.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(c<QPushButton>(d, "cmdAnnulla")->text(), QStringLiteral("Annulla"));
        scrivi(d, QStringLiteral("VERDI"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
        cliccaRiga(c<QListWidget>(d, "lstCerca"), 0);
    });
    {
        // Kind, table and database path must be set before the dialog runs. The identifier is
        // copied out because this dialog is destroyed at the end of the block, before the second
        // one is built.
        frmRicerca d(tabelle);
        d.setClienti_Fornitori(1);
        d.setNomeTabella(QStringLiteral("Clien"));
        d.setPercorsoDatabase(contesto.PercorsoDatabase);
        Dialoghi::esegui(d);
        codice = d.IdRecordTesto();
    }
    EXPECT_EQ(codice, QStringLiteral("40"));

    // The same kind of search in CodiceNonTrovato gives no message and leaves the flag false; with
    // the options for the tables, code 77 gives the message and sets the flag.
    messaggi.attendi(NonTrovata);
    dialoghi.gestisci([&](QDialog &dd) {
        auto &d = static_cast<frmRicerca &>(dd);
        clicca(c<QRadioButton>(d, "optCodice"));
        scrivi(d, QStringLiteral("77"));
        clicca(c<QPushButton>(d, "cmdRicerca"));
    });
    frmRicerca d(tabelle);
    d.setClienti_Fornitori(1);
    d.setNomeTabella(QStringLiteral("Clien"));
    d.setPercorsoDatabase(contesto.PercorsoDatabase);
    Dialoghi::esegui(d);
    EXPECT_EQ(d.IdRecordTesto(), QString());
    EXPECT_TRUE(d.NonTrovataOccorrenza());
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Tabelle"));
}

} // namespace
