/*
 * Drives the zone tariff windows of clients and suppliers as a clerk would, by typing, tabbing and
 * clicking, then checks the outcome both on screen and in tabzo00f. The path is the same
 * throughout: the header key is typed, cmdVisualizza accepts or refuses it and shows the detail,
 * and cmdSalva inserts or updates the row. Expected messages and dialogs are registered before the
 * action that raises them. One test carries the saved tariff on to the invoice engine and checks
 * the price it works out.
 */
#include "CTabelleRedizovov.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "ErroriCampo.h"
#include "MessaggiAttesi.h"
#include "NomiPostazione.h"
#include "ProvaFinestre.h"
#include "frmTabTariffeLinee.h"
#include "importo/cImportoFattura.h"
#include "ui/AdvancedBar.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

// Owns the class that opens the windows, together with the database and the handlers for messages
// and dialogs, so each test starts with no window of its own open.
class TariffeLinee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        Connessione &c = *ditta.conn;
        // Client 502 gets no row in tabfatturazione, which makes it the party refused for lack of
        // invoicing terms. The identifiers 77 and 78 differ from the codes, so mixing up the two
        // would show.
        c.esegui(QStringLiteral("INSERT INTO clien (idclien, Codice, RagioneSociale) VALUES (77, 501, "
                                "'AUTOTRASPORTI ESTE SRL'), (78, 502, 'SENZA CONDIZIONI SRL')"));
        // An empty FACMPE is the key used when no custom table is typed; its description is what
        // the header shows for client 501.
        c.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FAARRO, FAPEMI, "
                                "FARAVO) VALUES ('C', 501, '', 'TARIFFA NORMALE', 'P', 0, 0, 0)"));
        // Region 003 is already in the test data; the window reaches its name through the zone.
        c.esegui(QStringLiteral("INSERT INTO codicizona (Codice, Descrizione, CodiceRegione, Provincia) "
                                "VALUES ('Z01', 'ZONA UNO', '003', 'PD')"));
        c.esegui(QStringLiteral("INSERT INTO filiali (Codice, Descrizione) VALUES ('02', 'FILIALE DI PADOVA')"));
    }

    // Calls the member, then takes the clients' window if there is one and the suppliers'
    // otherwise. While a clients' window is open the suppliers' is therefore not returned, so a
    // test that uses both has to close the first.
    frmTabTariffeLinee *apri(void (CTabelleRedizovov::*membro)())
    {
        (classe.*membro)();
        frmTabTariffeLinee *f = libreriaTabelle().finestra<frmTabTariffeLineeCli>();
        if (!f)
            f = libreriaTabelle().finestra<frmTabTariffeLineeFornitori>();
        // Qualified because the fixture's own apri hides the helper of the same name.
        ProvaUi::apri(f);
        return f;
    }
    frmTabTariffeLinee *clienti() { return apri(&CTabelleRedizovov::MostraTariffeLineeCli); }

    static QLineEdit *casella(QWidget *f, const QString &nome) { return controllo<QLineEdit>(f, nome); }
    // Band boxes are numbered from 0, so txtImporto_0 is the first band, stored in TZTAR1, and
    // txtImporto_9 the tenth, stored in TZTAR0.
    static QLineEdit *banda(QWidget *f, const char *nome, int i)
    {
        return casella(f, QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
    }
    static QPushButton *pulsante(QWidget *f, const char *nome) { return controllo<QPushButton>(f, QString::fromLatin1(nome)); }
    // isVisible is also false while the parent window is hidden, so this answers for the detail
    // only once the window has been opened.
    static bool dettaglio(QWidget *f) { return controllo<QGroupBox>(f, QStringLiteral("fraCozzo"))->isVisible(); }
    // A box typed over and left with Tab, as the clerk does.
    static void scrivi(QLineEdit *c, const QString &testo)
    {
        fuoco(c, Qt::TabFocusReason);
        c->selectAll();
        // With no text to type, Backspace removes the selection and so empties the box.
        if (testo.isEmpty())
            premi(Qt::Key_Backspace, Qt::NoModifier, c);
        else
            sostituisci(testo, c);
        // Leaving the box sets off its checks and formatting. A message expected from them has to
        // be registered before scrivi is called.
        tab();
    }
    // The key typed in the header: party, zone and page.
    static void chiave(QWidget *f, const QString &parte, const QString &zona, const QString &pagina)
    {
        // The party goes first because its box cannot be left empty. The branch is not typed, so
        // the one already in its box stays.
        scrivi(casella(f, QStringLiteral("txtCliente")), parte);
        scrivi(casella(f, QStringLiteral("txtZona")), zona);
        scrivi(casella(f, QStringLiteral("txtPagina")), pagina);
    }
    // Reads the row straight from the database, not from the window. The branch is returned but
    // not filtered on, so rows of two branches under the same key would both be counted.
    Recordset riga(const QString &tipo, qint64 codice, const QString &zona, int pagina)
    {
        return ditta.conn->interroga(QStringLiteral("SELECT TZFILI, TZPES1, TZTAR1, TZPES0, TZTAR0, TZARR1, TZFAS, "
                                                    "TZSFUS, TZGIOC, TZPART FROM tabzo00f WHERE TZTIPF = ? AND "
                                                    "TZCODI = ? AND TZZONA = ? AND TZPAGI = ? AND TZCMPE = ''"),
                                     {tipo, codice, zona, pagina});
    }

    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    CTabelleRedizovov classe;
};

// As a new user would: client 501, branch "01" proposed, zone "Z01", page 1 with bands 50 to 500 and
// page 2 with 800 at 40,00 and 99999 at 6,00; the engine then prices 600 kg at 40,00 and 1200 kg at
// 72,00, both from page 2. An amount typed "1234" shows "1.234,00" when the row is opened again and
// is saved back as 1234.00.
TEST_F(TariffeLinee, NuovaTariffaFinoAlMotore)
{
    frmTabTariffeLinee *f = clienti();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella Tariffe Linee Clienti"));
    // Before a key is accepted only the header can be used: detail and save button are hidden, and
    // the search for custom tables waits for a party.
    EXPECT_FALSE(dettaglio(f));
    EXPECT_FALSE(pulsante(f, "cmdSalva")->isVisible());
    EXPECT_FALSE(pulsante(f, "cmdCercaPersonalizzata")->isEnabled());
    EXPECT_EQ(casella(f, QStringLiteral("txtFiliale"))->text(), QStringLiteral("01"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("barFiliale"))->Caption(), QStringLiteral("SEDE DI MILANO"));
    EXPECT_EQ(QApplication::focusWidget(), casella(f, QStringLiteral("txtCliente")));

    // Leaving each box fills in its description. The region follows from the zone: Z01 has region
    // 003, shown as LOMBARDIA.
    chiave(f, QStringLiteral("501"), QStringLiteral("Z01"), QStringLiteral("1"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("barCliente"))->Caption(), QStringLiteral("AUTOTRASPORTI ESTE SRL"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("txtDescPersonalizzata"))->Caption(),
              QStringLiteral("TARIFFA NORMALE"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("barDescZona"))->Caption(), QStringLiteral("ZONA UNO"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("barDescReg"))->Caption(), QStringLiteral("LOMBARDIA"));
    EXPECT_TRUE(pulsante(f, "cmdCercaPersonalizzata")->isEnabled());
    clicca(pulsante(f, "cmdVisualizza"));
    ASSERT_TRUE(dettaglio(f));
    EXPECT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Salva"));
    EXPECT_FALSE(pulsante(f, "cmdVisualizza")->isVisible());
    // Fills the ten bands with weights 50, 100 up to 500 and amounts 10, 20 up to 100; the first
    // amount is then typed over with 1234.
    for (int i = 0; i < 10; ++i) {
        scrivi(banda(f, "txtScaglione", i), QString::number(50 * (i + 1)));
        scrivi(banda(f, "txtImporto", i), QString::number(10 * (i + 1)));
    }
    scrivi(banda(f, "txtImporto", 0), QStringLiteral("1234"));
    EXPECT_EQ(banda(f, "txtImporto", 0)->text(), QStringLiteral("1.234,00"));
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_FALSE(dettaglio(f));
    Recordset r = riga(QStringLiteral("C"), 501, QStringLiteral("Z01"), 1);
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("TZFILI")].testo(), QStringLiteral("01"));
    EXPECT_EQ(r[QStringLiteral("TZPES1")].intero(), 50);
    // The tenth band goes into the columns ending in 0: index 9 gives weight 50 * 10 = 500 and
    // amount 10 * 10 = 100.
    EXPECT_EQ(r[QStringLiteral("TZPES0")].intero(), 500);
    EXPECT_EQ(r[QStringLiteral("TZTAR1")].decimale(), Decimale(1234));
    EXPECT_EQ(r[QStringLiteral("TZTAR0")].decimale(), Decimale(100));
    // Cost boxes that were never touched are stored as 0, although these columns accept NULL.
    EXPECT_EQ(r[QStringLiteral("TZSFUS")].decimale(), Decimale(0));
    EXPECT_EQ(r[QStringLiteral("TZGIOC")].intero(), 0);
    // The key stays for the next page.
    EXPECT_EQ(casella(f, QStringLiteral("txtZona"))->text(), QStringLiteral("Z01"));

    // Only the page changes; party, branch and zone are still in the header from the first save.
    scrivi(casella(f, QStringLiteral("txtPagina")), QStringLiteral("2"));
    clicca(pulsante(f, "cmdVisualizza"));
    EXPECT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Salva"));
    scrivi(banda(f, "txtScaglione", 0), QStringLiteral("800"));
    scrivi(banda(f, "txtImporto", 0), QStringLiteral("40"));
    scrivi(banda(f, "txtScaglione", 1), QStringLiteral("99999"));
    scrivi(banda(f, "txtImporto", 1), QStringLiteral("6"));
    clicca(pulsante(f, "cmdSalva"));
    ASSERT_EQ(riga(QStringLiteral("C"), 501, QStringLiteral("Z01"), 2).conteggio(), 1);

    // Page 1 opened again shows the amount formatted, and a save writes it back as it was.
    scrivi(casella(f, QStringLiteral("txtPagina")), QStringLiteral("1"));
    clicca(pulsante(f, "cmdVisualizza"));
    // The button's caption tells the two cases apart: Salva for a key with no row yet, Aggiorna
    // for one that is stored.
    EXPECT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Aggiorna"));
    EXPECT_EQ(banda(f, "txtImporto", 0)->text(), QStringLiteral("1.234,00"));
    EXPECT_EQ(banda(f, "txtScaglione", 9)->text(), QStringLiteral("500"));
    EXPECT_EQ(casella(f, QStringLiteral("txtCostoBancale"))->text(), QStringLiteral("0"));
    // Nothing is typed before this save, so the formatted text itself has to be read back: the
    // point in 1.234,00 separates thousands, and taking it for a decimal point would store 1.234.
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_EQ(riga(QStringLiteral("C"), 501, QStringLiteral("Z01"), 1)[QStringLiteral("TZTAR1")].decimale(),
              Decimale(1234));

    // 600 kg is beyond 500, the last band of page 1, so page 2 is used, where the band up to 800
    // gives a flat 40. 1200 kg passes 800 and falls in the band up to 99999, whose 6 counts per
    // 100 kg: 12 * 6 = 72.
    const struct {
        const char *peso;
        const char *nolo;
    } casi[] = {{"600", "40"}, {"1200", "72"}};
    for (const auto &c : casi) {
        // A new engine for each weight, so no input or result carries over from the previous case.
        cImportoFattura motore(ditta.contesto);
        motore.setCodiceCliente(QStringLiteral("501"));
        motore.setLinea(QStringLiteral("Z01"));
        motore.setPeso(QString::fromLatin1(c.peso));
        motore.setVolume(QStringLiteral("0"));
        motore.setImpSpediz(QStringLiteral("0"));
        motore.setColli(QStringLiteral("1"));
        motore.GeneraImporto(cImportoFattura::Dati);
        // The engine leaves the tariff row it used in the workstation's table, and TZPagina tells
        // which page it came from. One row on the second pass too shows that the first result was
        // replaced, not added to.
        const Recordset righe = ditta.conn->interroga(
            QStringLiteral("SELECT TZPagina FROM %1").arg(NomiPostazione::NomeTabellaPostazione(QStringLiteral("Fat"))));
        ASSERT_EQ(righe.conteggio(), 1) << c.peso;
        EXPECT_EQ(righe[QStringLiteral("TZPagina")].intero(), 2) << c.peso;
        EXPECT_EQ(motore.OttieniValore().costo, *Decimale::daTesto(QString::fromLatin1(c.nolo))) << c.peso;
    }
}

// "Visualizza" refuses a key with a box empty or a party without invoicing terms, each with its
// message, and opens nothing; an empty party box and a zone of no zone cannot be left.
TEST_F(TariffeLinee, ControlliDellaChiave)
{
    frmTabTariffeLinee *f = clienti();
    // Registered before the key press, because the message comes up while tab() is still running.
    messaggi.attendi(QStringLiteral("Inserire un codice cliente valido"));
    tab();
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(QApplication::focusWidget(), casella(f, QStringLiteral("txtCliente")));

    scrivi(casella(f, QStringLiteral("txtCliente")), QStringLiteral("501"));
    messaggi.attendi(QStringLiteral("Codice zona inesistente. Inserirlo nella tabella:\n'Codici zona'"));
    scrivi(casella(f, QStringLiteral("txtZona")), QStringLiteral("ZZZ"));
    EXPECT_EQ(QApplication::focusWidget(), casella(f, QStringLiteral("txtZona")));
    // The refused text is left selected, so the single Backspace below clears all of it and the
    // box can be left again.
    EXPECT_EQ(casella(f, QStringLiteral("txtZona"))->selectedText(), QStringLiteral("ZZZ"));
    premi(Qt::Key_Backspace);

    // An empty zone may be left, unlike an unknown one, so it is refused only when the button is
    // pressed. The last case has a complete key and fails on the missing terms of client 502.
    const struct {
        const char *parte, *zona, *pagina, *messaggio;
    } casi[] = {
        {"501", "", "1", "Campo 'Zona' vuoto, controllare i parametri immessi"},
        {"501", "Z01", "", "Campo 'Pagina' vuoto, controllare i parametri immessi"},
        {"502", "Z01", "1", "Per il cliente codice 502 mancano i dati di fatturazione. Per procedere inserirli nella "
                            "relativa tabella'."},
    };
    for (const auto &c : casi) {
        chiave(f, QString::fromLatin1(c.parte), QString::fromLatin1(c.zona), QString::fromLatin1(c.pagina));
        messaggi.attendi(QString::fromUtf8(c.messaggio));
        clicca(pulsante(f, "cmdVisualizza"));
        // Refusals from the button carry the critical icon, while the party check on leaving the
        // box uses the exclamation.
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica) << c.messaggio;
        EXPECT_FALSE(dettaglio(f)) << c.messaggio;
    }
}

// The suppliers' window: a supplier without invoicing terms for a custom table, and one without any,
// each with its own text, under the exclamation icon.
TEST_F(TariffeLinee, FornitoreSenzaCondizioni)
{
    frmTabTariffeLinee *f = apri(&CTabelleRedizovov::MostraTariffeLineeForn);
    // Removes the supplier's terms for every tariff table, so the case with a custom table and the
    // one without both find nothing.
    ditta.conn->esegui(QStringLiteral("DELETE FROM tabfatturazione WHERE FALCOD = 'F' AND FACODI = 100"));
    const struct {
        const char *tabella, *messaggio;
    } casi[] = {
        {"", "Per il Fornitore codice 100 mancano i dati di fatturazione. Per procedere inserirli nella  relativa "
             "tabella."},
        {"X1", "Per il Fornitore codice 100 e la tabella personalizzata 'X1' mancano i dati di fatturazione. Per "
               "procedere inserirli nella relativa tabella."},
    };
    for (const auto &c : casi) {
        chiave(f, QStringLiteral("100"), QStringLiteral("001"), QStringLiteral("1"));
        scrivi(casella(f, QStringLiteral("txtPersonalizzata")), QString::fromLatin1(c.tabella));
        // Puts the focus on a known box other than the party's, so the check after the click can
        // tell whether the refusal moved it.
        fuoco(casella(f, QStringLiteral("txtPagina")), Qt::TabFocusReason);
        messaggi.attendi(QString::fromLatin1(c.messaggio));
        clicca(pulsante(f, "cmdVisualizza"));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        EXPECT_FALSE(dettaglio(f));
        // Unlike the clients' window, the focus does not go back to the party box.
        EXPECT_NE(QApplication::focusWidget(), casella(f, QStringLiteral("txtCliente")));
    }
}

// Letters in an amount box give the box's message: nothing is written and the values stay on
// screen; a key another workstation stored meanwhile gives the duplicate message.
TEST_F(TariffeLinee, SalvataggiRifiutati)
{
    frmTabTariffeLinee *f = clienti();
    chiave(f, QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1"));
    clicca(pulsante(f, "cmdVisualizza"));
    ASSERT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Aggiorna"));
    EXPECT_EQ(banda(f, "txtImporto", 0)->text(), QStringLiteral("10,00"));
    // A valid change made before the wrong amount: TZPES1 still at 50 after the refused save shows
    // that the row is not written in part.
    scrivi(banda(f, "txtScaglione", 0), QStringLiteral("60"));
    // Letters cannot be typed into an amount box: pasted.
    fuoco(banda(f, "txtImporto", 0), Qt::TabFocusReason);
    banda(f, "txtImporto", 0)->selectAll();
    // The text is the digit one followed by the letter O, not the number ten.
    QApplication::clipboard()->setText(QStringLiteral("1O"));
    premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(banda(f, "txtImporto", 0)->text(), QStringLiteral("1O"));
    messaggi.rispondi();
    clicca(pulsante(f, "cmdSalva"));
    // The message counts bands from 1, so the box with index 0 is called Importo 1.
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Importo 1"))) << messaggi.ultimo().testo.toStdString();
    EXPECT_TRUE(dettaglio(f));
    EXPECT_EQ(banda(f, "txtScaglione", 0)->text(), QStringLiteral("60"));
    Recordset r = riga(QStringLiteral("C"), 1, QStringLiteral("001"), 1);
    EXPECT_EQ(r[QStringLiteral("TZPES1")].intero(), 50);
    EXPECT_EQ(r[QStringLiteral("TZTAR1")].decimale(), Decimale(10));

    // Page 3 has no row yet, so the next save will be an insert. The values on screen carry over
    // from page 1, including the weight 60 typed above.
    scrivi(casella(f, QStringLiteral("txtPagina")), QStringLiteral("3"));
    clicca(pulsante(f, "cmdVisualizza"));
    ASSERT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Salva"));
    scrivi(banda(f, "txtImporto", 0), QStringLiteral("11"));
    // Stores the key after the window has found it free and before it saves, as a second
    // workstation could. Its weight of 70 differs from the 60 on screen, so the last check shows
    // whose row is in the table.
    ditta.conn->esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA, TZPAGI, TZCMPE, TZPES1) "
                                      "VALUES ('C', 1, '01', '001', 3, '', 70)"));
    messaggi.attendi(ErroriCampo::IndiceDuplicato);
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_TRUE(dettaglio(f));
    EXPECT_EQ(banda(f, "txtScaglione", 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(riga(QStringLiteral("C"), 1, QStringLiteral("001"), 3)[QStringLiteral("TZPES1")].intero(), 70);
}

// A branch picked in the look-up stays in its box after the look-up closes and the window is
// active again; its description follows.
TEST_F(TariffeLinee, FilialeDallaRicerca)
{
    frmTabTariffeLinee *f = clienti();
    scrivi(casella(f, QStringLiteral("txtCliente")), QStringLiteral("501"));
    // The handler is set before the click, because the look-up runs inside it and has to be
    // answered there.
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona la Filiale"));
        auto *elenco = controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        // Row 1 is the second in the list, the branch added in SetUp. A failed ASSERT leaves only
        // this handler, not the test around it.
        ASSERT_EQ(elenco->model()->index(1, 0).data().toString(), QStringLiteral("02"));
        doppioClicRiga(elenco, 1);
    });
    clicca(pulsante(f, "cmdCercaFiliale"));
    // Activating the window again and letting its events run checks that this does not put the
    // proposed branch 01 back over the chosen 02.
    f->activateWindow();
    attendi(50);
    EXPECT_EQ(casella(f, QStringLiteral("txtFiliale"))->text(), QStringLiteral("02"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("barFiliale"))->Caption(), QStringLiteral("FILIALE DI PADOVA"));
    // After the choice the focus is on the zone, the next part of the key to type.
    EXPECT_EQ(QApplication::focusWidget(), casella(f, QStringLiteral("txtZona")));
}

// Page 2 of a key whose page 1 is open: the clients' window starts from page 1's values, the
// suppliers' from empty boxes; the suppliers' window has its own caption and party.
TEST_F(TariffeLinee, NuovaPaginaDaUnaRigaAperta)
{
    // The field peso is the first weight expected on the new page: 50 where page 1's values are
    // kept, empty where the boxes are cleared.
    const struct {
        void (CTabelleRedizovov::*membro)();
        const char *titolo, *parte, *etichetta, *peso;
    } casi[] = {
        {&CTabelleRedizovov::MostraTariffeLineeCli, "Tabella Tariffe Linee Clienti", "1", "Cliente :", "50"},
        {&CTabelleRedizovov::MostraTariffeLineeForn, "Tariffe linee fornitori", "100", "Fornitore :", ""},
    };
    for (const auto &c : casi) {
        frmTabTariffeLinee *f = apri(c.membro);
        EXPECT_EQ(f->windowTitle(), QString::fromLatin1(c.titolo));
        EXPECT_EQ(controllo<QLabel>(f, QStringLiteral("lblParte"))->text(), QString::fromLatin1(c.etichetta));
        chiave(f, QString::fromLatin1(c.parte), QStringLiteral("001"), QStringLiteral("1"));
        clicca(pulsante(f, "cmdVisualizza"));
        ASSERT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Aggiorna")) << c.titolo;
        EXPECT_EQ(banda(f, "txtScaglione", 0)->text(), QStringLiteral("50")) << c.titolo;
        scrivi(casella(f, QStringLiteral("txtPagina")), QStringLiteral("2"));
        // Changing the page of an open row hides the detail, so the new key has to go through
        // cmdVisualizza before anything can be saved under it.
        EXPECT_FALSE(dettaglio(f)) << c.titolo;
        clicca(pulsante(f, "cmdVisualizza"));
        EXPECT_EQ(pulsante(f, "cmdSalva")->text(), QStringLiteral("&Salva")) << c.titolo;
        EXPECT_EQ(banda(f, "txtScaglione", 0)->text(), QString::fromLatin1(c.peso)) << c.titolo;
        // The window has to be gone before the next round: apri looks for the clients' window
        // first and would return this one in place of the suppliers'. attendi() lets the closing
        // finish.
        f->close();
        attendi();
    }
}

} // namespace

} // namespace tabelle
