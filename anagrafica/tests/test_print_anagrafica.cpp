/*
 * Runs the registry print dialog from opening to the finished job, with the print service captured
 * so that the text of a report can be read. The fixture seeds clients, suppliers, a consignee and
 * towns, and opens the dialog by kind: 1 clients, 2 suppliers, 3 consignees. The tests then pick a
 * selection, press print and check the job, the messages and whether the dialog is still there.
 * Others follow the keyboard focus through the province and code boxes, where leaving a box starts
 * its check.
 */
#include "aiuto_anagrafica.h"
#include "CatturaStampe.h"
#include "DialoghiAttesi.h"
#include "IniSettings.h"
#include "frmPrintAnagrafica.h"

#include <QCheckBox>
#include <QDate>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>

using namespace anagrafica;
using namespace ProvaUi;

namespace {

const QString NessunaRiga = QStringLiteral("Non ci sono clienti residenti in questa provincia.");

// Three clients entered out of name order, two suppliers, one consignee; Milan a
// capital, Monza (province MB) not.
struct StampaAnagrafica : ProvaAnagrafica {
    CatturaStampe cattura;
    DialoghiAttesi dialoghi;

    void SetUp() override
    {
        // Name order is 12, 13, 11, so a report in order of code or of entry fails the order
        // check. Two clients are in MI and one in TO, which gives the province selection something
        // to leave out.
        conn.esegui(QStringLiteral(
            "INSERT INTO clien (Codice, RagioneSociale, Indirizzo, Localita, Provincia, Iva, clTlf, clFax, Email) VALUES "
            "(11, 'ZETA TRASPORTI', 'VIA ROMA 1', 'MILANO', 'MI', '01234567890', '02-111', '02-112', 'zeta@prova.it'), "
            "(12, 'ALFA SPEDIZIONI', 'VIA PO 2', 'TORINO', 'TO', '09876543210', '011-221', '011-222', 'alfa@prova.it'), "
            "(13, 'EMME LOGISTICA', 'VIA ADDA 3', 'MILANO', 'MI', '05555555555', '02-331', '02-332', 'emme@prova.it')"));
        conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale, Localita, Provincia, Telefono, Fax) VALUES "
                                   "(21, 'VETTORE UNO', 'BARI', 'BA', '080-1', '080-2'), "
                                   "(22, 'VETTORE DUE', 'LECCE', 'LE', '0832-1', '0832-2')"));
        conn.esegui(QStringLiteral("INSERT INTO destinatari (RagioneSociale, DEINDI, Localita, Provincia, DETLF, DEFAX) "
                                   "VALUES ('DEPOSITO NORD', 'VIALE DEI MILLE 9', 'COMO', 'CO', '031-77', '031-78')"));
        // LOCAPO marks the capital: MILANO is offered by the province lookup, while MONZA makes MB
        // a province that has a town but no capital.
        conn.esegui(QStringLiteral("INSERT INTO local00f (LONOME, LOCAP, LOPROV, LOCAPO) VALUES "
                                   "('MILANO', '20100', 'MI', 1), ('MONZA', '20900', 'MB', 0)"));
        // The report heading comes from this setting, so it has to be written before a report is
        // run.
        IniSettings::scrivi(ditta.contesto.PercorsoFileIni, QStringLiteral("Report"), QStringLiteral("Intestazione"),
                            QStringLiteral("AUTOTRASPORTI PROVA SRL"));
    }

    // Goes through the library's entry point, then asks the library for the window it made. It
    // throws when there is none, because a gtest ASSERT cannot be used in a function that returns
    // a value.
    frmPrintAnagrafica *apri(int tipo)
    {
        anagrafica->StampaAnagrafica(tipo);
        frmPrintAnagrafica *f = libreriaAnagrafica().finestra<frmPrintAnagrafica>();
        if (!f)
            throw std::runtime_error("finestra non aperta");
        ProvaUi::apri(f);
        return f;
    }
    // No job and two jobs both throw, so a report sent twice is caught too. The reference points
    // into the captured list: finish with it before emptying the list.
    const CatturaStampe::Lavoro &unicoLavoro()
    {
        if (cattura.lavori().size() != 1)
            throw std::runtime_error("atteso un lavoro di stampa");
        return cattura.lavori()[0];
    }
};

// "Tutti" clients printed to a queue: heading, title, one line per client in name
// order with telephone, fax and e-mail, page and date footer; the dialog closes.
TEST_F(StampaAnagrafica, TuttiIClientiSullaStampante)
{
    frmPrintAnagrafica *f = apri(1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa anagrafica clienti..."));
    // Option1 counts from 0: entry 0 is a single party, 1 a province, 2 everybody. With everybody
    // chosen, the code and province boxes stay disabled.
    EXPECT_TRUE(f->Option1[2]->isChecked());
    EXPECT_TRUE(f->chkAnteprima->isChecked());
    EXPECT_FALSE(f->txtStampante->isEnabled());
    EXPECT_FALSE(f->txtCodCli->isEnabled());
    EXPECT_FALSE(f->txtProvincia->isEnabled());

    // Turning the preview off is what makes the printer name editable.
    clicca(f->chkAnteprima);
    EXPECT_TRUE(f->txtStampante->isEnabled());
    f->txtStampante->setText(QStringLiteral("PDF"));
    clicca(f->cmdStampa);

    const CatturaStampe::Lavoro &lavoro = unicoLavoro();
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_EQ(lavoro.dati.stampanteRichiesta, QStringLiteral("PDF"));
    EXPECT_EQ(lavoro.documento.orientamento, QPageLayout::Landscape);
    const QString testo = lavoro.testo();
    for (const char *atteso : {"AUTOTRASPORTI PROVA SRL", "Stampa Anagrafica Clienti", "Ragione Sociale", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // The pattern accepts one or more spaces before the date, so the check does not hang on the
    // footer's spacing.
    EXPECT_TRUE(testo.contains(QRegularExpression(
        QStringLiteral("Stampato il +") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))))
        << testo.toStdString();
    const qsizetype alfa = testo.indexOf(QStringLiteral("ALFA SPEDIZIONI"));
    const qsizetype emme = testo.indexOf(QStringLiteral("EMME LOGISTICA"));
    const qsizetype zeta = testo.indexOf(QStringLiteral("ZETA TRASPORTI"));
    // indexOf gives -1 for a missing name. Without the first test a missing ALFA would pass as
    // coming before EMME; a missing EMME or ZETA fails the comparisons by itself.
    EXPECT_TRUE(alfa >= 0 && alfa < emme && emme < zeta) << testo.toStdString();
    for (const char *valore : {"011-221", "011-222", "alfa@prova.it", "02-331", "02-332", "emme@prova.it", "02-111",
                               "02-112", "zeta@prova.it", "VIA PO 2", "09876543210"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(valore))) << valore;
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fini, 1);
}

// The titles and columns of each kind and selection, previewed; the dialog is
// back after the preview.
TEST_F(StampaAnagrafica, TitoliEColonnePerTipo)
{
    // One row is one report: selezione counts from 1, codice is used with selection 1 and
    // provincia with selection 2. The texts in assenti belong to seeded parties that the selection
    // must leave out.
    const struct {
        int tipo;
        int selezione;
        const char *codice;
        const char *provincia;
        const char *titolo;
        const char *didascalia;
        QStringList valori;
        QStringList assenti;
    } casi[] = {
        {2, 1, "21", "", "Stampa Anagrafica Fornitore", "Stampa singolo fornitore", {"VETTORE UNO", "080-1", "080-2"},
         {"VETTORE DUE"}},
        {2, 3, "", "", "Stampa Anagrafica Fornitori", "Stampa singolo fornitore",
         {"VETTORE DUE", "0832-1", "VETTORE UNO"}, {}},
        {1, 2, "", "MI", "Stampa Anagrafica Clienti per Provincia", "Stampa singolo cliente",
         {"EMME LOGISTICA", "ZETA TRASPORTI"}, {"ALFA SPEDIZIONI"}},
        {3, 3, "", "", "Stampa Anagrafica Destinatari", "Stampa singolo destinatario",
         {"DEPOSITO NORD", "VIALE DEI MILLE 9", "031-77", "031-78"}, {}},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.titolo);
        // The capture lasts for the whole test; with the job of the round before still in it,
        // unicoLavoro would throw.
        cattura.svuota();
        frmPrintAnagrafica *f = apri(caso.tipo);
        // The caption follows the kind and not the selection, so it is checked before an option is
        // clicked.
        EXPECT_EQ(f->Option1[0]->text(), QString::fromUtf8(caso.didascalia));
        // Selection 3 clicks Option1[2].
        clicca(f->Option1[caso.selezione - 1]);
        if (caso.selezione == 1)
            f->txtCodCli->setText(QString::fromLatin1(caso.codice));
        if (caso.selezione == 2)
            f->txtProvincia->setText(QString::fromLatin1(caso.provincia));
        clicca(f->cmdStampa);
        const CatturaStampe::Lavoro &lavoro = unicoLavoro();
        EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Anteprima);
        const QString testo = lavoro.testo();
        // A line break or a space must follow the title, so it cannot match as the beginning of a
        // longer word.
        EXPECT_TRUE(testo.contains(QString::fromUtf8(caso.titolo) + u'\n') ||
                    testo.contains(QString::fromUtf8(caso.titolo) + u' '))
            << testo.toStdString();
        for (const QString &v : caso.valori)
            EXPECT_TRUE(testo.contains(v)) << v.toStdString();
        for (const QString &v : caso.assenti)
            EXPECT_FALSE(testo.contains(v)) << v.toStdString();
        EXPECT_TRUE(f->isVisible());
        f->close();
        // Qt holds deleteLater back until control returns to the event loop, which does not happen
        // inside this loop. Sending those events now removes a closed window before the next round
        // looks for its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Whether the dialog was on screen when each job reached the print service.
struct VisibilitaAlLavoro : ServizioStampa::Intercettatore {
    // Not owned; it has to outlive this object, because ricevi asks it for its visibility.
    QWidget *finestra;
    ServizioStampa::Intercettatore *precedente;
    QList<bool> visibile;
    // Installing returns the interceptor in place until then, which the destructor puts back.
    explicit VisibilitaAlLavoro(QWidget *f) : finestra(f), precedente(ServizioStampa::installa(this)) {}
    ~VisibilitaAlLavoro() override { ServizioStampa::installa(precedente); }
    // Jobs are not passed on to the earlier interceptor, so they must be judged by this list.
    void ricevi(const Pagine::Documento &, const ServizioStampa::Lavoro &) override { visibile << finestra->isVisible(); }
};

// The dialog hides while the report runs: back after a preview, which can be
// followed by another one.
TEST_F(StampaAnagrafica, NascostaDuranteIlReport)
{
    frmPrintAnagrafica *f = apri(3);
    // Being local, it is destroyed before the fixture's members, so the earlier interceptor is
    // back by the time they go.
    VisibilitaAlLavoro vista(f);
    clicca(f->cmdStampa);
    EXPECT_TRUE(f->isVisible());
    clicca(f->cmdStampa);
    // Hidden at both jobs, yet visible after both clicks: the two checks together show that the
    // dialog went away and came back.
    EXPECT_EQ(vista.visibile, (QList<bool>{false, false}));
    EXPECT_TRUE(f->isVisible());
}

// A list without rows says so and leaves the dialog open; so does one code while the
// code box is empty.
TEST_F(StampaAnagrafica, ElencoVuoto)
{
    frmPrintAnagrafica *f = apri(1);
    clicca(f->Option1[1]);
    // No seeded client lives in RM.
    f->txtProvincia->setText(QStringLiteral("RM"));
    messaggi.attendi(NessunaRiga);
    clicca(f->cmdStampa);
    // The code box was never filled; this selection gives the same message, although its wording
    // speaks of a province.
    clicca(f->Option1[0]);
    messaggi.attendi(NessunaRiga);
    clicca(f->cmdStampa);
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(messaggi.conteggio(), 2);
}

// F12 in the province box fills code and name from the capitals and skips the
// next leave-check; a province without a capital is refused on leaving with the
// focus kept; a right one shows its name; a code is checked the same way.
TEST_F(StampaAnagrafica, ControlliDiProvinciaECodice)
{
    frmPrintAnagrafica *f = apri(1);
    clicca(f->Option1[1]);
    // A Qt widget has the keyboard focus only in the active window, so the focus checks below
    // would mean nothing without this.
    ASSERT_EQ(QApplication::activeWindow(), f);
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona Provincia"));
        auto *griglia = controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        // One row, MILANO: MONZA is not a capital and is left out.
        ASSERT_EQ(griglia->model()->rowCount(), 1);
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    fuoco(f->txtProvincia);
    premi(Qt::Key_F12);
    ProvaUi::apri(f);
    EXPECT_EQ(f->txtProvincia->text(), QStringLiteral("MI"));
    EXPECT_EQ(f->lblProv->text(), QStringLiteral("MILANO"));

    // The first leaving after the lookup is not checked.
    sostituisci(QStringLiteral("MB"), f->txtProvincia);
    // MB would be refused if it were checked. The old name stays and no message comes, since the
    // lookup has used up this one check.
    fuoco(f->chkAnteprima);
    EXPECT_EQ(f->lblProv->text(), QStringLiteral("MILANO"));
    // Coming back and leaving again does run the check, now with a refusal.
    fuoco(f->txtProvincia);
    messaggi.attendi(QStringLiteral("Sigla provincia inesistente, premere F12 ed effettuare la ricerca."));
    fuoco(f->chkAnteprima);
    EXPECT_TRUE(f->txtProvincia->hasFocus());
    // The refused text is selected, ready to be typed over.
    EXPECT_EQ(f->txtProvincia->selectedText(), QStringLiteral("MB"));

    // No box is named here: the text goes to the one with the focus, which the refusal has just
    // kept there.
    sostituisci(QStringLiteral("MI"));
    // Cleared first, so that MILANO can come from the check alone and not from the lookup before.
    f->lblProv->clear();
    fuoco(f->chkAnteprima);
    EXPECT_EQ(f->lblProv->text(), QStringLiteral("MILANO"));

    clicca(f->Option1[0]);
    fuoco(f->txtCodCli);
    // The seeded clients have codes 11 to 13.
    sostituisci(QStringLiteral("99"));
    messaggi.attendi(QStringLiteral("Codice inesistente, premere F12 ed effettuare la ricerca."));
    fuoco(f->chkAnteprima);
    EXPECT_TRUE(f->txtCodCli->hasFocus());
    sostituisci(QStringLiteral("12"));
    fuoco(f->chkAnteprima);
    EXPECT_EQ(f->LblCliente->text(), QStringLiteral("ALFA SPEDIZIONI"));
    // One refusal for MB and one for 99; the unchecked first leaving added none.
    EXPECT_EQ(messaggi.conteggio(), 2);
}

// A code taken from the party search is not looked up again when the box is left.
TEST_F(StampaAnagrafica, CodiceDallaRicerca)
{
    frmPrintAnagrafica *f = apri(2);
    clicca(f->Option1[0]);
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [&](QDialog &d) {
        clicca(c<QRadioButton>(&d, "optLocalita"));
        fuoco(c(&d, "txtCerca"));
        // LE matches LECCE and not BARI, which leaves supplier 22 as the one row.
        sostituisci(QStringLiteral("LE"));
        premi(Qt::Key_Return);
        auto *lista = c<QListWidget>(&d, "lstCerca");
        ASSERT_EQ(lista->count(), 1);
        doppioClicRiga(lista, 0);
    });
    fuoco(f->txtCodCli);
    premi(Qt::Key_F12, Qt::NoModifier, f->txtCodCli);
    ProvaUi::apri(f);
    EXPECT_EQ(f->txtCodCli->text(), QStringLiteral("22"));
    EXPECT_EQ(f->LblCliente->text(), QStringLiteral("VETTORE DUE"));
    // The party is gone, but the box is not checked again.
    conn.esegui(QStringLiteral("DELETE FROM forni WHERE Codice = 22"));
    // A new lookup would now find nothing and raise a message, so the unchanged name and the count
    // of 0 show that none was made.
    fuoco(f->txtCodCli);
    fuoco(f->chkAnteprima);
    EXPECT_EQ(f->LblCliente->text(), QStringLiteral("VETTORE DUE"));
    EXPECT_EQ(messaggi.conteggio(), 0);
}

} // namespace
