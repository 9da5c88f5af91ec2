// A shipment added to a saved travel sheet from its editor: the dialog driven
// offscreen by object name, the movement observed from a second connection.

#include "aiuto_finestre_carichi.h"

#include "Contatori.h"
#include "frmInsSpedizioni.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/Pellinor.h"
#include "ui/frmDestinatari.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

const QString Rifmitt = QStringLiteral("Inserire il riferimento del mittente.");
const QString Destinatario = QStringLiteral("Inserire il destinatario e la località di destinazione.");
const QString Linea1 = QStringLiteral("Il codice linea indicato non esiste nella tabella delle zone.");

struct InsSpedizioni : FinestreCarichi {
    void SetUp() override
    {
        FinestreCarichi::SetUp();
        conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltNrMovFoglio = 300"));
        conn.esegui(QStringLiteral("INSERT INTO clien (idclien, Codice, RagioneSociale) VALUES (5, 5, 'ALFA SRL')"));
        // Rome: the chief town of RM, postal code 100, no kilometres of its own; line RM 600 km.
        conn.esegui(QStringLiteral("UPDATE local00f SET LOCAP = '100', LOKILO = 0 WHERE LONOME = 'ROMA'"));
        conn.esegui(QStringLiteral("UPDATE codicizona SET Km = 600 WHERE Codice = 'RM'"));
    }

    qint64 contatore() { return Contatori::leggi(conn, Contatori::Contatore::MovimentoFoglio); }
    qint64 movimento301() { return conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 301")); }

    // The dialog "+" opens, handed to `azione` while it is shown.
    void aggiungi(const std::function<void(frmInsSpedizioni &)> &azione)
    {
        dialoghi.gestisci(QStringLiteral("frmInsSpedizioni"),
                          [azione](QDialog &d) { azione(static_cast<frmInsSpedizioni &>(d)); });
        clicca(editor(), "cmdInserisciSped");
        ProvaUi::attendi();
    }

    static void attiva(QWidget *d)
    {
        if (QApplication::activeWindow() != d) {
            QApplication::setActiveWindow(d);
            ProvaUi::apri(d);
        }
    }
    static void digita(QWidget *d, const char *nome, const QString &testo)
    {
        attiva(d);
        QWidget *w = c<QWidget>(d, nome);
        ProvaUi::fuoco(w);
        ProvaUi::attendi();
        if (testo.isEmpty()) {
            if (auto *casella = qobject_cast<QLineEdit *>(w))
                casella->selectAll();
            ProvaUi::premi(Qt::Key_Delete, Qt::NoModifier, w);
        } else {
            ProvaUi::sostituisci(testo, w);
        }
    }
    // Leaves the focused box for another one, which runs its check.
    static void esci(QWidget *d, const char *verso)
    {
        attiva(d);
        ProvaUi::fuoco(c<QWidget>(d, verso));
        ProvaUi::attendi();
    }
    static QString testo(QWidget *d, const char *nome) { return c<QLineEdit>(d, nome)->text(); }
    static QString barra(QWidget *d, const char *nome) { return c<AdvancedBar>(d, nome)->Caption(); }

    // The acceptance's shipment: client 5, "rossi & figli" in Rome, weight
    // "1200,5", pallets "due", the delivery date never entered.
    static void compila(QWidget *d)
    {
        digita(d, "txtCodiceCli", QStringLiteral("5"));
        digita(d, "txtDati_0", QStringLiteral("rossi & figli"));
        digita(d, "txtDati_1", QStringLiteral("via dell'orso 4"));
        digita(d, "txtDati_3", QStringLiteral("roma"));
        digita(d, "txtDati_15", QStringLiteral("magazzino nord"));
        digita(d, "txtDati_18", QStringLiteral("milano"));
        digita(d, "txtDati_7", QStringLiteral("DDT 7"));
        digita(d, "txtDataRifMitt", QStringLiteral("10012025"));
        digita(d, "txtDati_27", QStringLiteral("ORD-55"));
        digita(d, "txtDati_10", QStringLiteral("1200,5"));
        digita(d, "txtDati_11", QStringLiteral("3"));
        digita(d, "txtDati_20", QStringLiteral("due"));
        esci(d, "txtNote");
    }
};

} // namespace

// The dialog as it opens: branch, goods nature, the first freight terms locked,
// the focus in the client code.
TEST_F(InsSpedizioni, Apertura)
{
    ASSERT_NE(apriEditore(), nullptr);
    EXPECT_TRUE(c<QPushButton>(editor(), "cmdInserisciSped")->isEnabled());
    aggiungi([](frmInsSpedizioni &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Aggiungi Spedizione"));
        EXPECT_EQ(barra(&d, "barfiliale"), QStringLiteral("01 - SEDE DI MILANO"));
        auto *natura = c<QComboBox>(&d, "cmbNaturaMerce");
        EXPECT_EQ(natura->currentText(), QStringLiteral("VEDI DDT"));
        auto *porto = c<QComboBox>(&d, "cmbPorto");
        EXPECT_EQ(porto->count(), 3);
        EXPECT_EQ(porto->currentText(), QStringLiteral("1 - FRANCO"));
        EXPECT_FALSE(porto->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(&d, "txtCodiceCli"));
        digita(&d, "txtSer1", QStringLiteral("ABC"));
        EXPECT_EQ(testo(&d, "txtSer1"), QStringLiteral("AB"));
        clicca(&d, "cmdAnnulla");
    });
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503"}));
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
}

// The acceptance's shipment: the fields fill from the locality; Save takes
// 301, lists the row with the client's name; the movement stays in the
// editor's transaction until its Save, which stores it with its link.
TEST_F(InsSpedizioni, SalvataggioNelFoglio)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([this](frmInsSpedizioni &d) {
        compila(&d);
        EXPECT_EQ(barra(&d, "barCliente"), QStringLiteral("ALFA SRL"));
        EXPECT_EQ(testo(&d, "txtDati_0"), QStringLiteral("ROSSI & FIGLI"));
        EXPECT_EQ(testo(&d, "txtDati_1"), QStringLiteral("VIA DELL'ORSO 4"));
        EXPECT_EQ(testo(&d, "txtDati_3"), QStringLiteral("ROMA"));
        EXPECT_EQ(testo(&d, "txtDati_2"), QStringLiteral("00100"));
        EXPECT_EQ(testo(&d, "txtDati_4"), QStringLiteral("RM"));
        EXPECT_EQ(testo(&d, "txtDati_5"), QStringLiteral("RM"));
        EXPECT_EQ(barra(&d, "barLineaCli"), QStringLiteral("ROMA CITTA"));
        EXPECT_EQ(testo(&d, "txtDati_26"), QStringLiteral("600"));
        EXPECT_EQ(testo(&d, "txtDati_15"), QStringLiteral("MAGAZZINO NORD"));
        EXPECT_TRUE(c<CampoData>(&d, "txtDataCons")->vuoto());
        clicca(&d, "cmdSalva");
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.DatiVari().toStringList(),
                  QStringList({"301", "5 - ALFA SRL", "ROSSI & FIGLI", "03/02/2025", "1200,5", "3", "0", "RM"}));
    });
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503", "301"}));
    EXPECT_EQ(colonna("ListView", 1).last(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(colonna("ListView", 6).last(), QStringLiteral("0"));
    EXPECT_TRUE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
    // The number is taken at once; the movement waits for the editor.
    EXPECT_EQ(contatore(), 301);
    EXPECT_EQ(movimento301(), 0);

    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    const Recordset m = conn.interroga(QStringLiteral(
        "SELECT LEFILI, LEANLV, LECODI, LEDTLV, LEDEST, LEINDD, LECAPD, LELOCD, LEPROD, LELIN1, LENATU, LERIFE, "
        "LERIFD, LEPORT, LECOLL, LEPESO, LEPALL, LEDTCO, LEDESO, LELOCO, LECDS1, LEIMS1, Km, DocCommittente "
        "FROM movfviaggio WHERE LENRLV = 301"));
    ASSERT_FALSE(m.vuoto());
    const std::pair<const char *, const char *> attesi[] = {
        {"LEFILI", "01"},         {"LEANLV", "2025"},        {"LECODI", "5"},     {"LEDEST", "ROSSI & FIGLI"},
        {"LEINDD", "VIA DELL'ORSO 4"}, {"LECAPD", "00100"},  {"LELOCD", "ROMA"},  {"LEPROD", "RM"},
        {"LELIN1", "RM"},         {"LENATU", "VEDI DDT"},    {"LERIFE", "DDT 7"}, {"LEPORT", "1"},
        {"LECOLL", "3"},          {"LEPALL", "0"},           {"LEDESO", "MAGAZZINO NORD"},
        {"LELOCO", "MILANO"},     {"LECDS1", ""},            {"Km", "600"},       {"DocCommittente", "ORD-55"},
    };
    for (const auto &[colonna, valore] : attesi)
        EXPECT_EQ(m[QString::fromLatin1(colonna)].testo(), QString::fromUtf8(valore)) << colonna;
    EXPECT_EQ(m[QStringLiteral("LEPESO")].decimale(), *Decimale::daTesto(u"1200.5"));
    EXPECT_EQ(m[QStringLiteral("LEIMS1")].decimale(), Decimale(0));
    EXPECT_EQ(m[QStringLiteral("LEDTLV")].data(), QDate(2025, 2, 3));
    EXPECT_EQ(m[QStringLiteral("LERIFD")].data(), QDate(2025, 1, 10));
    EXPECT_TRUE(m[QStringLiteral("LEDTCO")].nullo());
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ? AND ldv = 301 "
                                         "AND anno = 2025"),
                    {foglio.id}),
              1);
    EXPECT_EQ(contatore(), 301);
}

// Closing the editor unsaved takes the movement back; the number stays taken,
// and the next shipment gets the next one.
TEST_F(InsSpedizioni, EditorChiusoSenzaSalvare)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([](frmInsSpedizioni &d) {
        compila(&d);
        clicca(&d, "cmdSalva");
    });
    ASSERT_EQ(colonna("ListView", 0).last(), QStringLiteral("301"));
    clicca(editor(), "cmdEsci");
    ProvaUi::attendi();
    EXPECT_EQ(movimento301(), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE ldv = 301")), 0);
    EXPECT_EQ(contatore(), 301);

    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([](frmInsSpedizioni &d) {
        compila(&d);
        clicca(&d, "cmdSalva");
    });
    EXPECT_EQ(colonna("ListView", 0).last(), QStringLiteral("302"));
    EXPECT_EQ(contatore(), 302);
}

// Save's checks, each on a shipment otherwise complete: the first failing
// field's message, the dialog open with what was typed, no number taken.
// A client code that is no number is refused before the number too.
TEST_F(InsSpedizioni, ControlliDelSalvataggio)
{
    struct Caso {
        const char *campo;
        const char *valore;
        QString messaggio;
        const char *fuoco;
    };
    const Caso casi[] = {
        {"txtDati_0", "", Destinatario, "txtDati_0"},
        {"txtDati_7", "", Rifmitt, "txtDati_7"},
        {"txtDati_10", "12,x", QStringLiteral("Inserire un peso e un numero di colli validi."), "txtDati_10"},
        {"txtDati_5", "R", Linea1, "txtDati_5"},
        {"txtDati_15", "", QStringLiteral("Luogo Carico assente."), nullptr},
        {"txtCodiceCli", "5a", QStringLiteral("Codice cliente assente o errato"), "txtCodiceCli"},
    };
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([&](frmInsSpedizioni &d) {
        compila(&d);
        for (const Caso &caso : casi) {
            auto *campo = c<QLineEdit>(&d, caso.campo);
            const QString prima = campo->text();
            // Written past the field's own check, as a paste would leave it.
            campo->setText(QString::fromLatin1(caso.valore));
            messaggi.attendi(caso.messaggio);
            clicca(&d, "cmdSalva");
            EXPECT_TRUE(d.isVisible()) << caso.campo;
            if (caso.fuoco)
                EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(&d, caso.fuoco)) << caso.campo;
            EXPECT_EQ(campo->text(), QString::fromLatin1(caso.valore)) << caso.campo;
            EXPECT_EQ(testo(&d, "txtDati_3"), QStringLiteral("ROMA")) << caso.campo;
            EXPECT_EQ(contatore(), 300) << caso.campo;
            campo->setText(prima);
        }
        // Annulla after all of it adds nothing.
        clicca(&d, "cmdAnnulla");
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.DatiVari().isValid());
    });
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503"}));
    EXPECT_EQ(contatore(), 300);
}

// Leaving fields: an emptied name keeps the focus and Annulla does not cancel
// until it is filled; a place missing from the localities only warns; a line
// that does not exist is told while typing; a client code with a letter warns;
// an unknown client is told; an emptied delivery date takes the sheet's.
TEST_F(InsSpedizioni, ControlliDeiCampi)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([this](frmInsSpedizioni &d) {
        digita(&d, "txtDati_0", QStringLiteral("bianchi"));
        messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
        digita(&d, "txtCodiceCli", QStringLiteral("5a"));
        esci(&d, "txtDati_1");
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        EXPECT_EQ(barra(&d, "barCliente"), QString());
        messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
        digita(&d, "txtCodiceCli", QStringLiteral("77"));
        esci(&d, "txtDati_1");
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
        EXPECT_EQ(testo(&d, "txtDati_0"), QStringLiteral("BIANCHI"));

        messaggi.attendi(QStringLiteral("Località inesistente, inserirla nella tabella località"));
        digita(&d, "txtDati_3", QStringLiteral("atlantide"));
        esci(&d, "txtDati_4");
        EXPECT_EQ(testo(&d, "txtDati_3"), QStringLiteral("ATLANTIDE"));
        EXPECT_EQ(testo(&d, "txtDati_5"), QString());

        messaggi.attendi(Linea1);
        digita(&d, "txtDati_5", QStringLiteral("ZZ"));
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Carico Completo"));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
        digita(&d, "txtDati_5", QStringLiteral("RM"));
        EXPECT_EQ(barra(&d, "barLineaCli"), QStringLiteral("ROMA CITTA"));

        digita(&d, "txtDataCons", QString());
        esci(&d, "txtNote");
        EXPECT_EQ(c<CampoData>(&d, "txtDataCons")->testo(), QStringLiteral("03/02/2025"));

        // The emptied name: its message at Annulla, which then does nothing.
        digita(&d, "txtDati_0", QString());
        messaggi.attendi(Destinatario);
        clicca(&d, "cmdAnnulla");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(&d, "txtDati_0"));
        digita(&d, "txtDati_0", QStringLiteral("verdi"));
        clicca(&d, "cmdAnnulla");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503"}));
}

// F12 in the locality lists the places from the typed one on and fills name,
// province and postal code; F12 in the service fills code and description,
// and the client's price for it.
TEST_F(InsSpedizioni, RicercheF12)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([this](frmInsSpedizioni &d) {
        digita(&d, "txtCodiceCli", QStringLiteral("1"));
        digita(&d, "txtDati_0", QStringLiteral("rossi"));
        digita(&d, "txtDati_3", QStringLiteral("R"));
        dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Ricerca Località"));
            auto *griglia = c<QTableView>(&p, "grdElenco");
            QStringList righe;
            for (int r = 0; r < griglia->model()->rowCount(); ++r)
                righe << griglia->model()->index(r, 0).data().toString();
            EXPECT_EQ(righe, QStringList({"ROMA", "SESTO SAN GIOVANNI", "TORINO"}));
            griglia->setCurrentIndex(griglia->model()->index(0, 0));
            clicca(&p, "cmdOK");
        });
        ProvaUi::premi(Qt::Key_F12);
        ProvaUi::attendi();
        EXPECT_EQ(testo(&d, "txtDati_3"), QStringLiteral("ROMA"));
        EXPECT_EQ(testo(&d, "txtDati_4"), QStringLiteral("RM"));
        EXPECT_EQ(testo(&d, "txtDati_2"), QStringLiteral("100"));
        digita(&d, "txtDati_11", QStringLiteral("2"));
        digita(&d, "txtDati_10", QStringLiteral("80"));
        esci(&d, "txtSer1");
        EXPECT_EQ(testo(&d, "txtDati_5"), QStringLiteral("RM"));
        dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Ricerca Spese Aggiuntive"));
            auto *griglia = c<QTableView>(&p, "grdElenco");
            griglia->setCurrentIndex(griglia->model()->index(1, 0));
            clicca(&p, "cmdOK");
        });
        ProvaUi::premi(Qt::Key_F12);
        ProvaUi::attendi();
        EXPECT_EQ(testo(&d, "txtSer1"), QStringLiteral("CON"));
        EXPECT_EQ(barra(&d, "barServ1"), QStringLiteral("CONSEGNA AL PIANO"));
        EXPECT_EQ(testo(&d, "txtValServ1"), QStringLiteral("3,5"));
        clicca(&d, "cmdAnnulla");
    });
}

// A link the table refuses (the same link stored meanwhile by another
// workstation): the error titled with the dialog and its source, the dialog
// closed adding nothing, no movement left behind; a movement edited before in
// the same editor is stored by its Save.
TEST_F(InsSpedizioni, LegameRifiutatoTornaAlPuntoDiRipristino)
{
    ASSERT_NE(apriEditore(), nullptr);
    modificaMovimento();
    conn.esegui(QStringLiteral("INSERT INTO coll_foglio_movimenti (foglio, ldv, anno) VALUES (?, 301, 2025)"),
                {foglio.id});
    aggiungi([this](frmInsSpedizioni &d) {
        compila(&d);
        messaggi.rispondi();
        clicca(&d, "cmdSalva");
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.DatiVari().isValid());
    });
    EXPECT_TRUE(messaggi.ultimo().titolo.startsWith(QStringLiteral("Aggiungi Spedizione ("))) << messaggi.ultimo().titolo.toStdString();
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503"}));
    EXPECT_TRUE(modifica()->viva());
    EXPECT_EQ(contatore(), 301);

    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(movimento301(), 0);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT LEPESO FROM movfviaggio WHERE LENRLV = 502")).decimale(),
              *Decimale::daTesto(u"1250.5"));
}

// The sheet deleted by another workstation while the dialog is open: the link
// is refused, the dialog closes with the error titled with its caption and
// source, no movement is left behind, and the movement edited before in the
// same editor is stored by its Save.
TEST_F(InsSpedizioni, FoglioEliminatoNelFrattempo)
{
    ASSERT_NE(apriEditore(), nullptr);
    modificaMovimento();
    aggiungi([this](frmInsSpedizioni &d) {
        compila(&d);
        conn.esegui(QStringLiteral("DELETE FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id});
        messaggi.rispondi();
        clicca(&d, "cmdSalva");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(messaggi.ultimo().titolo.startsWith(QStringLiteral("Aggiungi Spedizione ("))) << messaggi.ultimo().titolo.toStdString();
    EXPECT_EQ(colonna("ListView", 0), QStringList({"501", "502", "503"}));
    EXPECT_TRUE(modifica()->viva());

    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(movimento301(), 0);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT LEPESO FROM movfviaggio WHERE LENRLV = 502")).decimale(),
              *Decimale::daTesto(u"1250.5"));
}

// A consignee chosen in the register fills the unloading place, then its
// locality's data, and switches the register button off; the unloading place
// typed by hand goes to the consignee form, shown over the dialog, which
// stores it.
TEST_F(InsSpedizioni, DestinatarioERegistro)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([this](frmInsSpedizioni &d) {
        dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &r) {
            ProvaUi::clicca(c<QRadioButton>(&r, "optCodice"));
            ProvaUi::fuoco(c<QLineEdit>(&r, "txtCerca"));
            ProvaUi::sostituisci(QStringLiteral("1"));
            clicca(&r, "cmdRicerca");
        });
        clicca(&d, "cmdCercaDest");
        ProvaUi::attendi();
        EXPECT_EQ(testo(&d, "txtDati_0"), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
        EXPECT_EQ(testo(&d, "txtDati_1"), QStringLiteral("VIA TIBURTINA 500"));
        EXPECT_EQ(testo(&d, "txtDati_2"), QStringLiteral("00100"));
        EXPECT_EQ(testo(&d, "txtDati_5"), QStringLiteral("RM"));
        EXPECT_EQ(testo(&d, "txtDati_26"), QStringLiteral("600"));
        EXPECT_FALSE(c<QPushButton>(&d, "cmdSalvaAnagraf")->isEnabled());
        clicca(&d, "cmdAnnulla");
    });

    const qint64 prima = conta(conn, QStringLiteral("SELECT COUNT(*) FROM destinatari"));
    aggiungi([this, prima](frmInsSpedizioni &d) {
        compila(&d);
        clicca(&d, "cmdSalvaAnagraf");
        ProvaUi::attendi();
        auto *form = d.findChild<frmDestinatari *>();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        const std::pair<int, const char *> attesi[] = {
            {1, "ROSSI & FIGLI"}, {2, "VIA DELL'ORSO 4"}, {5, "00100"}, {3, "ROMA"}, {4, "RM"}, {6, ""},
        };
        for (const auto &[i, valore] : attesi)
            EXPECT_EQ(form->txtFields(i)->text(), QString::fromLatin1(valore)) << i;
        clicca(form, "cmdUpdate");
        ProvaUi::attendi();
        EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM destinatari")), prima + 1);
        EXPECT_EQ(conn.scalare(QStringLiteral("SELECT DECAP FROM destinatari WHERE RagioneSociale = 'ROSSI & FIGLI'"))
                      .testo(),
                  QStringLiteral("00100"));
        // The dialog's fields stay as they were.
        EXPECT_EQ(testo(&d, "txtDati_0"), QStringLiteral("ROSSI & FIGLI"));
        EXPECT_TRUE(d.isVisible());
        clicca(&d, "cmdAnnulla");
    });
}

// F11 in the goods nature keeps its text in listbox.dat, upper-cased, and the
// list shows it in order; the text typed stays in the box.
TEST_F(InsSpedizioni, NaturaMerceNellaLista)
{
    ASSERT_NE(apriEditore(), nullptr);
    aggiungi([](frmInsSpedizioni &d) {
        digita(&d, "cmbNaturaMerce", QStringLiteral("bancali"));
        ProvaUi::premi(Qt::Key_F11);
        ProvaUi::attendi();
        auto *natura = c<QComboBox>(&d, "cmbNaturaMerce");
        QStringList voci;
        for (int i = 0; i < natura->count(); ++i)
            voci << natura->itemText(i);
        EXPECT_EQ(voci, QStringList({"BANCALI", "VEDI DDT"}));
        EXPECT_EQ(natura->currentText(), QStringLiteral("bancali"));
        clicca(&d, "cmdAnnulla");
    });
    QFile lista(ditta.percorso(QStringLiteral("listbox.dat")));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(lista.readAll()).contains(QStringLiteral("BANCALI")));
}
