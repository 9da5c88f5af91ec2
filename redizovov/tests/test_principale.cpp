#include "Avvio.h"
#include "ui/Brunvek.h"
#include "ui/DefaultPrinterSwitch.h"
#include "ui/FinestraOccupata.h"
#include "DialoghiAttesi.h"
#include "IniSettings.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/VerticalMenu.h"
#include "aiuto_programma.h"
#include "db/TempiAttesa.h"
#include "frmImpIva.h"
#include "frmMenu.h"
#include "mdiMenu.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace redizovov {

using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;
using namespace ProvaUi;

namespace {

class Principale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.programma.UtenteCorrente = QStringLiteral("mario");
        avvio.mostraPrincipale();
        m = avvio.principale();
        apri(m);
    }
    QMenu *menu(const QString &nome) const { return controllo<QMenu>(m, nome); }
    QAction *azione(const QString &nome) const { return controllo<QAction>(m, nome); }
    QString formMostrato() const { return m->menuForm() ? m->menuForm()->objectName() : QString(); }
    int formAperti() const { return int(m->findChildren<frmMenu *>().size()); }

    ProgrammaDiProva p;
    Avvio avvio{p.programma};
    mdiMenu *m = nullptr;
};

// The window reads the connection string on loading, with the waits of the settings
// file (here their defaults), and shows the master-data menu form.
TEST_F(Principale, Caricamento)
{
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Rivireriv"));
    EXPECT_EQ(p.programma.StringaConnessione, TempiAttesa().applica(p.db.stringaConnessione()));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuAnagrafica"));
    EXPECT_EQ(m->TagMenu(), QStringLiteral("1"));
    EXPECT_EQ(m->property("Tag").toString(), QStringLiteral("0"));
}

// The top menus stand in their order with their captions; every entry is visible.
TEST_F(Principale, BarraDeiMenu)
{
    QStringList titoli;
    for (QAction *a : m->menuBar()->actions())
        titoli << a->text();
    EXPECT_EQ(titoli, (QStringList{"Anagrafiche", "Tabelle", "Spedizioni", "Borderò", "Giacenze", "Fatturazione",
                                   "Gestione Incassi", "Carichi Completi", "Stampe", "Impostazioni", "Esci"}));
    QStringList voci;
    for (QAction *a : menu(QStringLiteral("mnuImposta"))->actions())
        voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(voci, (QStringList{"Imposta Ditta", "Imposta imponibile IVA", "-", "Imposta Stampante Predefinita"}));
    EXPECT_EQ(azione(QStringLiteral("mnuTabelleLocalita"))->text(), QStringLiteral("Tabella Località"));
    EXPECT_EQ(azione(QStringLiteral("mnuBorderoRifMitt"))->text(), QStringLiteral("Borderò  Rif.Mitt. / LDV"));
    EXPECT_EQ(menu(QStringLiteral("mnuTabelle"))->actions().size(), 19);
    for (QAction *a : m->findChildren<QAction *>())
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
}

// The entries of the installed libraries, the settings entries and "Esci" work.
TEST_F(Principale, VociAbilitate)
{
    for (const char *nome : {"mnuAnagraficiClienti", "mnuAnagraficiFornitori", "mnuAnagraficiDestinatari",
                             "mnuAnagraficiPrintClienti", "mnuanAgraficiPrintForni", "mnuAnagraficiPrintDest",
                             "mnuTabelleGen", "mnuImpostaDitta", "mnuImpostaIva", "mnuImpostaStampante", "MnuEsci",
                             "mnuGiacenzaRiconsegna", "mnuGiacenzaReso",
                             "mnuGiacenzeInserisci", "mnuGiacenzaRicerca", "mnuStampeTariffeCli", "mnuStampeTariffeFor",
                             "mnuTabelleTarClie", "mnuTabelleTarFor", "mnuTabelleValute", "mnuTabellePgm",
                             "mnuCarichiFoglio", "mnuIncassiControllo", "mnuIncassiRimessa",
                             "mnuBorderoRifMitt", "mnuFatturazioneCarichiInt", "mnuFatturazioneRicons",
                             "mnuFatturazioneSoste", "mnuFatturazioneSosteRicons"})
        EXPECT_TRUE(azione(QString::fromLatin1(nome))->isEnabled()) << nome;
}

// The tool bar offers its thirteen keys with their tips.
TEST_F(Principale, BarraStrumenti)
{
    auto *barra = controllo<QToolBar>(m, QStringLiteral("Toolbar"));
    QStringList chiavi, suggerimenti;
    for (QAction *a : barra->actions()) {
        chiavi << a->data().toString();
        suggerimenti << a->toolTip();
    }
    EXPECT_EQ(chiavi, (QStringList{"Anagrafica", "Tabelle", "Spedizioni", "Fatturazione", "Bordero", "Giacenze",
                                   "Incassi", "Carichi", "Impostazioni", "Stampante", "IVA", "StampaTariffe",
                                   "Uscita"}));
    EXPECT_EQ(suggerimenti.at(4), QStringLiteral("Borderò"));
    EXPECT_EQ(suggerimenti.at(12), QStringLiteral("Uscita dal Programma"));
}

// A tool-bar key shows its menu form only when it matches exactly; the button itself works too.
TEST_F(Principale, ChiaviDellaBarra)
{
    m->Toolbar_ButtonClick(QStringLiteral("spedizioni"));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuAnagrafica"));
    m->Toolbar_ButtonClick(QStringLiteral("Spedizioni"));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuSpedizioni"));
    EXPECT_EQ(m->TagMenu(), QStringLiteral("3"));
    azione(QStringLiteral("StampaTariffe"))->trigger();
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuStampeTariffe"));
    azione(QStringLiteral("Bordero"))->trigger();
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuBordero"));
    EXPECT_EQ(formAperti(), 1);
}

// Menu-form names are matched without regard to case; a name of no form closes the last one and shows nothing.
TEST_F(Principale, MostraMenuForm)
{
    m->MostraMenuForm(QStringLiteral("FRMMENUTABELLE"));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuTabelle"));
    EXPECT_EQ(m->TagMenu(), QStringLiteral("2"));
    EXPECT_EQ(formAperti(), 1);
    m->MostraMenuForm(QStringLiteral("frmMenuInesistente"));
    EXPECT_EQ(formAperti(), 0);
    const QStringList nomi{"frmMenuAnagrafica",   "frmMenuTabelle", "frmMenuSpedizioni",
                           "frmMenuFatturazione", "frmMenuStampeTariffe", "frmMenuBordero",
                           "frmMenuGiacenza",     "frmMenuIncassi", "frmMenuCarichi"};
    for (int i = 0; i < nomi.size(); ++i) {
        m->MostraMenuForm(nomi.at(i));
        EXPECT_EQ(formMostrato(), nomi.at(i));
        EXPECT_EQ(m->TagMenu(), QString::number(i + 1));
        EXPECT_EQ(formAperti(), 1);
    }
}

// The side bar passes group and item: each shows its menu form or runs its command; other numbers do nothing.
TEST_F(Principale, BarraLaterale)
{
    VerticalMenu *v = m->vMenu();
    ASSERT_EQ(v->numeroGruppi(), 4);
    EXPECT_EQ(v->numeroVoci(1), 8);
    EXPECT_EQ(v->numeroVoci(2), 3);
    EXPECT_EQ(v->voce(1, 4)->text(), QStringLiteral("Borderò"));
    clicca(v->voce(1, 7));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuIncassi"));
    v->apriGruppo(3);
    clicca(v->voce(3, 1));
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuStampeTariffe"));
    m->vMenu_MenuItemClick(1, 9);
    m->vMenu_MenuItemClick(5, 1);
    m->vMenu_MenuItemClick(0, 0);
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuStampeTariffe"));
    v->apriGruppo(2);
    clicca(v->voce(2, 3));
    ASSERT_TRUE(m->impIva());
    EXPECT_TRUE(m->impIva()->isVisible());
}

// The side bar fills its area less 50 twips of height; an area of no height gives it none.
TEST_F(Principale, RidimensionamentoAreaLaterale)
{
    QWidget *area = m->picPrincipal();
    area->setEnabled(true);
    area->resize(150, 400);
    EXPECT_EQ(m->vMenu()->geometry(), QRect(0, 0, 150, 397));
    area->resize(150, 0);
    EXPECT_EQ(m->vMenu()->height(), 0);
}

// The status bar has six panels: free text, caps lock, num lock, insert, date and time.
TEST_F(Principale, BarraDiStato)
{
    QStringList testi;
    for (int i = 1; i <= 6; ++i)
        testi << controllo<QLabel>(m->statusBar(), QStringLiteral("Panel%1").arg(i))->text();
    EXPECT_EQ(testi.mid(0, 4), (QStringList{QString(), "BLOC MAIUSC", "BLOC NUM", "INS"}));
    EXPECT_EQ(testi.at(4), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(QTime::fromString(testi.at(5), QStringLiteral("HH:mm")).isValid());
    EXPECT_EQ(m->statusBar()->objectName(), QStringLiteral("StatusBar"));
}

// Design size on a 1024 x 768 screen, 60% of it (height, then width) on any other.
TEST(Risoluzione, DimensioneDellaFinestra)
{
    EXPECT_FALSE(mdiMenu::ControllaRisoluzione(QSize(1024, 768)));
    EXPECT_TRUE(mdiMenu::ControllaRisoluzione(QSize(1280, 1024)));
    EXPECT_TRUE(mdiMenu::ControllaRisoluzione(QSize(768, 1024)));
    EXPECT_EQ(mdiMenu::dimensioneProgetto(QSize(1024, 768)), QSize(1012, 714));
    EXPECT_EQ(mdiMenu::dimensioneProgetto(QSize(1920, 1080)), QSize(607, 428));
}

// The navigation switch turns off the tool bar, the side bar, eight top menus and the
// calling form; "Gestione Incassi", "Carichi Completi" and "Esci" stay usable.
TEST_F(Principale, InterruttoreNavigazione)
{
    QWidget *form = m->menuForm();
    const QStringList commutati{"mnuAnagrafici", "mnuBordero", "mnuFatturazione", "mnuGiacenze",
                                "mnuImposta",    "mnuSpedizione", "mnuStampe", "mnuTabelle"};
    m->DisabilitaMenu(form);
    EXPECT_FALSE(controllo<QToolBar>(m, QStringLiteral("Toolbar"))->isEnabled());
    EXPECT_FALSE(m->picPrincipal()->isEnabled());
    EXPECT_FALSE(m->vMenu()->isEnabled());
    EXPECT_FALSE(form->isEnabled());
    for (const QString &n : commutati)
        EXPECT_FALSE(menu(n)->menuAction()->isEnabled()) << n.toStdString();
    for (const char *n : {"mnuIncassi", "mnuCarichi"})
        EXPECT_TRUE(menu(QString::fromLatin1(n))->menuAction()->isEnabled()) << n;
    EXPECT_TRUE(azione(QStringLiteral("MnuEsci"))->isEnabled());

    m->AbilitaMenu(form);
    EXPECT_TRUE(controllo<QToolBar>(m, QStringLiteral("Toolbar"))->isEnabled());
    EXPECT_TRUE(m->vMenu()->isEnabled());
    EXPECT_TRUE(form->isEnabled());
    for (const QString &n : commutati)
        EXPECT_TRUE(menu(n)->menuAction()->isEnabled()) << n.toStdString();
}

// Each activation tests the database; when it does not answer the window says so and the program ends.
TEST_F(Principale, DatabaseNonAvviato)
{
    p.programma.StringaConnessione = ProgrammaDiProva::stringaSenzaServer();
    EXPECT_FALSE(m->ControlloDatabase());
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Il Database risulta essere non avviato, prima di lanciare il programma "
                                    "avviare il database,la procedura viene interrotta."));
    auto *altra = new QWidget;
    apri(altra);
    delete altra;
    m->activateWindow();
    attendi(100);
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Rivireriv"));
    EXPECT_EQ(p.terminazioni, 1);
    EXPECT_FALSE(m->isVisible());
}

// An activation while a command's work runs (a save waiting for the server)
// tests the database once the work has ended: the program never ends in the
// middle of it.
TEST_F(Principale, DatabaseNonAvviatoDuranteUnLavoro)
{
    p.programma.StringaConnessione = ProgrammaDiProva::stringaSenzaServer();
    MessaggiAttesi messaggi;
    auto *altra = new QWidget;
    apri(altra);
    std::atomic<bool> finito = false;
    int terminazioniDurante = -1;
    int messaggiDurante = -1;
    bool visibileDurante = false;
    // Runs on the GUI thread while the work runs on its own.
    QTimer::singleShot(0, m, [&] {
        delete altra;
        m->activateWindow();
        attendi(100);
        terminazioniDurante = p.terminazioni;
        messaggiDurante = messaggi.conteggio();
        visibileDurante = m->isVisible();
        finito = true;
    });
    FinestraOccupata::esegui(m, [&] {
        while (!finito)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    EXPECT_EQ(terminazioniDurante, 0);
    EXPECT_EQ(messaggiDurante, 0);
    EXPECT_TRUE(visibileDurante);

    messaggi.attendi(QStringLiteral("Il Database risulta essere non avviato, prima di lanciare il programma "
                                    "avviare il database,la procedura viene interrotta."));
    attendi(100);
    EXPECT_EQ(p.terminazioni, 1);
    EXPECT_FALSE(m->isVisible());
}

// An empty connection string fails the test as well.
TEST_F(Principale, StringaVuota)
{
    EXPECT_TRUE(m->ControlloDatabase());
    p.programma.StringaConnessione.clear();
    EXPECT_FALSE(m->ControlloDatabase());
}

// Closing asks; No keeps the program with the master-data menu form, Yes ends it.
TEST_F(Principale, UscitaNoPoiSi)
{
    m->MostraMenuForm(QStringLiteral("frmMenuGiacenza"));
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Uscire da KolvoPc?"), Risposta::No);
    azione(QStringLiteral("MnuEsci"))->trigger();
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Domanda);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(formMostrato(), QStringLiteral("frmMenuAnagrafica"));
    EXPECT_EQ(p.terminazioni, 0);

    messaggi.attendi(QStringLiteral("Uscire da KolvoPc?"), Risposta::Si);
    m->Toolbar_ButtonClick(QStringLiteral("Uscita"));
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(formAperti(), 0);
    EXPECT_EQ(p.terminazioni, 1);
}

// The settings program starts without waiting; when it is not installed nothing happens.
TEST_F(Principale, ProgrammaImpostazione)
{
    MessaggiAttesi messaggi;
    azione(QStringLiteral("mnuImpostaDitta"))->trigger();
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_TRUE(p.avviati.isEmpty());

    p.programma.programmaImpostazione = QStringLiteral("/opt/kolvopc/impostazione");
    azione(QStringLiteral("mnuImpostaDitta"))->trigger();
    m->Toolbar_ButtonClick(QStringLiteral("Impostazioni"));
    m->vMenu_MenuItemClick(2, 1);
    m->EseguiVoceMenu(QStringLiteral("MNUIMPOSTADITTA"));
    m->EseguiVoceMenu(QStringLiteral("mnuImpostaIva"));
    EXPECT_EQ(p.avviati, QStringList(4, QStringLiteral("/opt/kolvopc/impostazione")));
    EXPECT_FALSE(m->impIva());
}

// The link opens the maker's web page with the system's handler.
TEST_F(Principale, CollegamentoInternet)
{
    clicca(controllo(m, QStringLiteral("lblInternet")));
    ASSERT_EQ(p.indirizzi.size(), 1);
    EXPECT_EQ(p.indirizzi.first(), QUrl(mdiMenu::indirizzoInternet()));
}

// The VAT-rate change opens once, from the menu and the tool bar alike.
TEST_F(Principale, AliquotaIvaUnaSolaFinestra)
{
    azione(QStringLiteral("mnuImpostaIva"))->trigger();
    frmImpIva *prima = m->impIva();
    ASSERT_TRUE(prima);
    m->Toolbar_ButtonClick(QStringLiteral("IVA"));
    EXPECT_EQ(m->impIva(), prima);
    EXPECT_EQ(prima->windowTitle(), QStringLiteral("Imposta Aliquota IVA"));
}

// Keeping "(Predefinita)" changes nothing.
TEST_F(Principale, StampantePredefinitaTenuta)
{
    const QByteArray prima = qgetenv("LPDEST");
    DialoghiAttesi dialoghi;
    dialoghi.gestisci(QStringLiteral("Brunvek"), [](QDialog &d) {
        auto &b = static_cast<Brunvek &>(d);
        EXPECT_EQ(b.selezionata(), QStringLiteral("(Predefinita)"));
        clicca(controllo(&d, QStringLiteral("cmdOK")));
    });
    azione(QStringLiteral("mnuImpostaStampante"))->trigger();
    EXPECT_EQ(qgetenv("LPDEST"), prima);
    EXPECT_TRUE(IniSettings::leggi(p.programma.percorsoFileIni(), QStringLiteral("Stampa"),
                                   QStringLiteral("StampantePredefinita"))
                    .isEmpty());
}

// Restores LPDEST as the test found it.
class RipristinoLpdest
{
public:
    RipristinoLpdest() : m_prima(qgetenv("LPDEST")) {}
    ~RipristinoLpdest()
    {
        if (m_prima.isNull())
            qunsetenv("LPDEST");
        else
            qputenv("LPDEST", m_prima);
    }

private:
    QByteArray m_prima;
};

void scegliStampante(DialoghiAttesi &dialoghi, const QString &scelta)
{
    dialoghi.gestisci(QStringLiteral("Brunvek"), [scelta](QDialog &d) {
        EXPECT_TRUE(static_cast<Brunvek &>(d).seleziona(scelta));
        clicca(controllo(&d, QStringLiteral("cmdOK")));
    });
}

// A printer chosen becomes the suite's default for this program's jobs and for
// the next start; the system's default is not touched.
TEST_F(Principale, StampanteScelta)
{
    const QStringList stampanti = QPrinterInfo::availablePrinterNames();
    if (stampanti.isEmpty())
        GTEST_SKIP() << "nessuna stampante su questa postazione";
    const QString scelta = stampanti.first();
    RipristinoLpdest ripristino;
    // A default that is not the printer chosen, whatever the system's default.
    qputenv("LPDEST", "kolvex-nessuna-stampante");
    ASSERT_NE(QPrinterInfo::defaultPrinterName(), scelta);
    DialoghiAttesi dialoghi;
    scegliStampante(dialoghi, scelta);
    m->vMenu_MenuItemClick(2, 2);
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), scelta);
    EXPECT_EQ(p.programma.StampanteCorrente, scelta);
    EXPECT_EQ(IniSettings::leggi(p.programma.percorsoFileIni(), QStringLiteral("Stampa"),
                                 QStringLiteral("StampantePredefinita")),
              scelta);

    // The next start takes the printer back from the settings file.
    qputenv("LPDEST", "kolvex-nessuna-stampante");
    DefaultPrinterSwitch(p.programma.percorsoFileIni()).ripristina();
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), scelta);
}

// Choosing the printer that is already the default changes nothing.
TEST_F(Principale, StampanteGiaPredefinita)
{
    const QStringList stampanti = QPrinterInfo::availablePrinterNames();
    if (stampanti.isEmpty())
        GTEST_SKIP() << "nessuna stampante su questa postazione";
    RipristinoLpdest ripristino;
    qputenv("LPDEST", stampanti.first().toLocal8Bit());
    DialoghiAttesi dialoghi;
    scegliStampante(dialoghi, stampanti.first());
    m->Toolbar_ButtonClick(QStringLiteral("Stampante"));
    EXPECT_EQ(p.programma.StampanteCorrente, stampanti.first());
    EXPECT_TRUE(IniSettings::leggi(p.programma.percorsoFileIni(), QStringLiteral("Stampa"),
                                   QStringLiteral("StampantePredefinita"))
                    .isEmpty());
}

// A printer that no longer exists is not taken back at start-up, and cannot be made the default.
TEST(StampantePredefinita, StampanteInesistente)
{
    QTemporaryDir cartella;
    const QString imp = QDir(cartella.path()).filePath(QStringLiteral("imp"));
    IniSettings::scrivi(imp, QStringLiteral("Stampa"), QStringLiteral("StampantePredefinita"),
                        QStringLiteral("kolvex-tolta"));
    RipristinoLpdest ripristino;
    qputenv("LPDEST", "prima");
    DefaultPrinterSwitch commutatore(imp);
    commutatore.ripristina();
    EXPECT_EQ(qgetenv("LPDEST"), QByteArray("prima"));
    EXPECT_FALSE(commutatore.ImpostaPredefinita(QStringLiteral("kolvex-tolta")));
    EXPECT_EQ(qgetenv("LPDEST"), QByteArray("prima"));
}

} // namespace

} // namespace redizovov
