#include "Avvio.h"
#include <QApplication>
#include "MenuForms.h"
#include "MessaggiAttesi.h"
#include "RegistroClassi.h"
#include "cGiacenza.h"
#include "frmIncassi.h"
#include "frmRimessa.h"
#include "LibreriaIncassi.h"
#include "ProvaFinestre.h"
#include "aiuto_programma.h"
#include "bollettazione/frmBollCarichi.h"
#include "cSpedizioni.h"
#include "db/TempiAttesa.h"
#include "frmMenu.h"
#include "frmMezzi.h"
#include "frmPrintAnagrafica.h"
#include "LibreriaCarichi.h"
#include "LibreriaAnagrafica.h"
#include "IFatturazione.h"
#include "IStampe.h"
#include "LibreriaFatturazione.h"
#include "FinestreCorsa.h"
#include "LibreriaStampe.h"
#include "frmTariffeClienti.h"
#include "mdiMenu.h"
#include "ui/AdvancedBar.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace redizovov {

using namespace spedizioni;

using Messaggi::Risposta;
using namespace ProvaUi;

namespace {

class MenuForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.programma.UtenteCorrente = QStringLiteral("MARIO");
        avvio.mostraPrincipale();
        m = avvio.principale();
        apri(m);
    }

    frmMenu *spedizioni()
    {
        m->MostraMenuForm(QStringLiteral("frmMenuSpedizioni"));
        return m->menuForm();
    }
    // The shipments library object the form holds now, or null.
    static cSpedizioni *oggettoSpedizioni(const frmMenu *f) { return dynamic_cast<cSpedizioni *>(f->oggettoLibreria()); }
    static frmBollCarichi *bollettazione() { return libreriaSpedizioni().finestra<frmBollCarichi>(); }
    bool navigazioneAttiva() const
    {
        return controllo<QToolBar>(m, QStringLiteral("Toolbar"))->isEnabled() && m->picPrincipal()->isEnabled()
               && controllo<QMenu>(m, QStringLiteral("mnuSpedizione"))->menuAction()->isEnabled();
    }
    bool navigazioneSpenta() const
    {
        return !controllo<QToolBar>(m, QStringLiteral("Toolbar"))->isEnabled() && !m->picPrincipal()->isEnabled()
               && !controllo<QMenu>(m, QStringLiteral("mnuSpedizione"))->menuAction()->isEnabled()
               && controllo<QMenu>(m, QStringLiteral("mnuIncassi"))->menuAction()->isEnabled();
    }

    ProgrammaDiProva p{true};
    MessaggiAttesi messaggi;
    Avvio avvio{p.programma};
    mdiMenu *m = nullptr;
};

// Buttons and caption bars follow the design: hidden, disabled, spare; an
// operation whose window this installation does not have yet is greyed.
TEST_F(MenuForm, PulsantiDelMenuSpedizioni)
{
    frmMenu *f = spedizioni();
    EXPECT_EQ(controllo(f, QStringLiteral("Label1"))->property("text").toString(), QStringLiteral("Gestione Spedizioni "));
    EXPECT_FALSE(f->pulsante(0)->isVisibleTo(f));
    EXPECT_FALSE(f->barra(0)->isVisibleTo(f));
    EXPECT_FALSE(f->pulsante(3)->isVisibleTo(f));
    EXPECT_TRUE(f->pulsante(4)->isVisibleTo(f));
    EXPECT_FALSE(f->pulsante(4)->isEnabled());
    EXPECT_FALSE(f->pulsante(5)->isEnabled());
    EXPECT_TRUE(f->pulsante(1)->isEnabled());
    EXPECT_EQ(f->barra(1)->Caption(), QStringLiteral("Bollettazione "));
    EXPECT_TRUE(f->pulsante(2)->isEnabled());
    EXPECT_EQ(f->barra(2)->Caption(), QStringLiteral("Ric./ variazione Rimessa giro Spedizioni"));
    EXPECT_TRUE(f->pulsante(6)->isEnabled());
    EXPECT_EQ(f->barra(6)->Caption(), QStringLiteral("Immissione Ritiri"));
    EXPECT_TRUE(f->pulsante(7)->isVisibleTo(f));
    EXPECT_TRUE(f->pulsante(7)->isEnabled());
    EXPECT_EQ(f->pulsante(1)->size(), QSize(25, 25));
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuSpedizioneCarichi"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuSpedizioneRicVarBoll"))->isEnabled());
}

// The tables menu has sixteen buttons of its own name, every one enabled with its menu-bar entries; an
// entry whose window this installation lacks (another form's) does nothing.
TEST_F(MenuForm, PulsantiDelMenuTabelle)
{
    m->MostraMenuForm(QStringLiteral("frmMenuTabelle"));
    frmMenu *f = m->menuForm();
        for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(f->pulsante(i)) << i;
        EXPECT_EQ(f->pulsante(i)->objectName(), QStringLiteral("cmdTabelle_%1").arg(i));
        EXPECT_TRUE(f->pulsante(i)->isEnabled()) << i;
    }
    EXPECT_EQ(f->barra(13)->Caption(), QStringLiteral("Tabella Località"));
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleFatClie"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleFatFor"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleLocalita"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleCodZona"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleValute"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleTarClie"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabelleTarFor"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuTabellePgm"))->isEnabled());
    // An operation that cannot run changes nothing.
    frmMenu::Descrizione d = *MenuForms::cerca(QStringLiteral("frmMenuAnagrafica"));
    d.pulsanti[6] = {6, QStringLiteral("Anagrafica mezzi"), frmMenu::Stato::Visibile, frmMenu::Membro::Assente};
    auto *assente = new frmMenu(*m, d, m);
    ASSERT_FALSE(assente->pulsante(6)->isEnabled());
    assente->ChiamaDll(6);
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_FALSE(assente->oggettoLibreria());
    EXPECT_FALSE(assente->oggettoLibreria(QStringLiteral("Vandrel.cVandrel")));
    delete assente;
}

// An entry that names its own class creates only that class's object, not the form's; the end of its
// window releases that object alone.
TEST_F(MenuForm, VoceConClasseDiverseDalForm)
{
    frmMenu::Descrizione d = *MenuForms::cerca(QStringLiteral("frmMenuTabelle"));
    d.pulsanti[0].classe = QStringLiteral("Spedizioni.cSpedizioni");
    d.pulsanti[0].azione = MenuForms::chiama(&ISpedizioni::MostraFrmBollettazione);
    auto *f = new frmMenu(*m, d, m);
    f->ChiamaDll(0);
    attendi();
    EXPECT_TRUE(oggettoSpedizioni(f) == nullptr);
    EXPECT_TRUE(dynamic_cast<cSpedizioni *>(f->oggettoLibreria(QStringLiteral("Spedizioni.cSpedizioni"))));
    EXPECT_FALSE(f->oggettoLibreria());
    ASSERT_TRUE(bollettazione());
    EXPECT_TRUE(navigazioneSpenta());
    bollettazione()->close();
    attendi();
    EXPECT_FALSE(f->oggettoLibreria(QStringLiteral("Spedizioni.cSpedizioni")));
    EXPECT_TRUE(navigazioneAttiva());
    delete f;
}

// "Anagrafica mezzi" drives the full-loads library's class, not the form's: the vehicle register opens, the
// navigation off while it is open, and its end releases that object.
TEST_F(MenuForm, AnagraficaMezzi)
{
    m->MostraMenuForm(QStringLiteral("frmMenuAnagrafica"));
    frmMenu *f = m->menuForm();
    ASSERT_TRUE(f->pulsante(6)->isEnabled());
    f->ChiamaDll(6);
    attendi();
    EXPECT_TRUE(f->oggettoLibreria(QStringLiteral("Vandrel.cVandrel")));
    EXPECT_FALSE(f->oggettoLibreria());
    QPointer<carichi::frmMezzi> registro = carichi::libreriaCarichi().finestra<carichi::frmMezzi>();
    ASSERT_TRUE(registro);
    EXPECT_TRUE(navigazioneSpenta());
    registro->close();
    attendi();
    EXPECT_FALSE(f->oggettoLibreria(QStringLiteral("Vandrel.cVandrel")));
    EXPECT_TRUE(navigazioneAttiva());
}

// A button without an operation changes nothing: no object, no window, the navigation stays.
TEST_F(MenuForm, PulsanteSenzaOperazione)
{
    frmMenu *f = spedizioni();
    clicca(f->pulsante(7));
    f->ChiamaDll(4);
    f->ChiamaDll(99);
    EXPECT_FALSE(f->oggettoLibreria());
    EXPECT_FALSE(bollettazione());
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_TRUE(f->isEnabled());
}

// The entry window opened from the menu switches the navigation off; its end
// releases the library object and switches the navigation on again.
TEST_F(MenuForm, ProtocolloDellaLibreria)
{
    frmMenu *f = spedizioni();
    clicca(f->pulsante(1));
    attendi();
    QPointer<cSpedizioni> oggetto = oggettoSpedizioni(f);
    ASSERT_TRUE(oggetto);
    EXPECT_EQ(oggetto->PercorsoDatabase(), TempiAttesa().applica(p.db.stringaConnessione()));
    EXPECT_EQ(oggetto->PercorsoFileIni(), p.programma.percorsoFileIni());
    EXPECT_EQ(oggetto->PercorsoLogoIntestazione(), p.programma.percorsoLogo());
    EXPECT_EQ(oggetto->NomeSessione(), QStringLiteral("MARIO"));
    QPointer<frmBollCarichi> finestra = bollettazione();
    ASSERT_TRUE(finestra);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(navigazioneSpenta());
    EXPECT_FALSE(f->isEnabled());

    finestra->close();
    attendi();
    EXPECT_FALSE(f->oggettoLibreria());
    EXPECT_FALSE(oggetto);
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_TRUE(f->isEnabled());

    // The next call creates a fresh object and sets its values again.
    f->ChiamaDll(1);
    attendi();
    ASSERT_TRUE(oggettoSpedizioni(f));
    EXPECT_EQ(oggettoSpedizioni(f)->NomeSessione(), QStringLiteral("MARIO"));
    EXPECT_TRUE(navigazioneSpenta());
    bollettazione()->close();
    attendi();
    EXPECT_TRUE(navigazioneAttiva());
}

// The invoicing, tariff-print and bordereau forms leave the navigation on: a
// second press while the window is open calls the member again on the same
// object; the window's end releases the object and the navigation stays on.
TEST_F(MenuForm, FormCheLascianoLaNavigazione)
{
    for (const char *nome : {"frmMenuFatturazione", "frmMenuStampeTariffe", "frmMenuBordero"})
        EXPECT_FALSE(MenuForms::cerca(QString::fromLatin1(nome))->spegneNavigazione) << nome;
    for (const char *nome : {"frmMenuAnagrafica", "frmMenuTabelle", "frmMenuSpedizioni", "frmMenuGiacenza",
                             "frmMenuIncassi", "frmMenuCarichi"})
        EXPECT_TRUE(MenuForms::cerca(QString::fromLatin1(nome))->spegneNavigazione) << nome;

    frmMenu::Descrizione d = *MenuForms::cerca(QStringLiteral("frmMenuSpedizioni"));
    d.spegneNavigazione = false;
    auto *f = new frmMenu(*m, d, m);
    f->ChiamaDll(1);
    attendi();
    QPointer<cSpedizioni> oggetto = oggettoSpedizioni(f);
    ASSERT_TRUE(oggetto);
    ASSERT_TRUE(bollettazione());
    EXPECT_TRUE(bollettazione()->isVisible());
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_TRUE(f->isEnabled());

    f->ChiamaDll(1);
    attendi();
    EXPECT_EQ(oggettoSpedizioni(f), oggetto.data());
    EXPECT_TRUE(navigazioneAttiva());

    bollettazione()->close();
    attendi();
    EXPECT_FALSE(f->oggettoLibreria());
    EXPECT_FALSE(oggetto);
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_TRUE(f->isEnabled());
    delete f;
}

// "Fatturazione Totale", from the menu bar and from the form's button, opens
// the one total-run window with the navigation on; the form keeps its
// invoicing object, which the program's paths reach; entry 4, which has no
// menu-bar action, opens the full-load run's window beside it.
TEST_F(MenuForm, FatturazioneTotale)
{
    const auto finestra = [] { return fatturazione::libreriaFatturazione().finestra<fatturazione::frmPricipale>(); };
    QAction *voce = controllo<QAction>(m, QStringLiteral("mnuFatturazioneCarichiInt"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    attendi();
    frmMenu *f = m->menuForm();
    ASSERT_EQ(f->objectName(), QStringLiteral("frmMenuFatturazione"));
    ASSERT_TRUE(finestra());
    EXPECT_TRUE(finestra()->isVisible());
    EXPECT_EQ(finestra()->windowTitle(), QStringLiteral("Fatturazione Totale"));
    EXPECT_TRUE(navigazioneAttiva());
    auto *oggetto = dynamic_cast<IFatturazione *>(f->oggettoLibreria());
    ASSERT_TRUE(oggetto);
    EXPECT_EQ(oggetto->PercorsoFileIni(), p.programma.percorsoFileIni());
    QPointer<QWidget> aperta = finestra();

    clicca(f->pulsante(0));
    attendi();
    EXPECT_EQ(finestra(), aperta.data());
    EXPECT_EQ(dynamic_cast<IFatturazione *>(f->oggettoLibreria()), oggetto);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(f->pulsante(i)->isEnabled()) << i;
    clicca(f->pulsante(4));
    attendi();
    QWidget *carichi = fatturazione::libreriaFatturazione().finestra<fatturazione::frmCarichiInt>();
    ASSERT_TRUE(carichi);
    EXPECT_TRUE(carichi->isVisible());
    EXPECT_EQ(carichi->windowTitle(), QStringLiteral("Fatturazione Carichi"));
    EXPECT_EQ(finestra(), aperta.data());
    fatturazione::libreriaFatturazione().chiudiTutte();
    attendi();
}

// The redelivery, storage and storage-and-redelivery runs: each menu-bar entry
// and its form button open that run's one window, captioned as the entry,
// beside the others.
TEST_F(MenuForm, AltreFatturazioni)
{
    struct Voce {
        const char *azione;
        int pulsante;
        const char *finestra;
        const char *titolo;
    };
    const Voce voci[] = {
        {"mnuFatturazioneRicons", 1, "frmFattRiconsegne", "Fatturazione Riconsegne"},
        {"mnuFatturazioneSoste", 2, "frmFattSoste", "Fatturazione Soste"},
        {"mnuFatturazioneSosteRicons", 3, "frmSosteRiconsegne", "Fatturazione Soste e Riconsegne"},
    };
    const auto aperta = [](const char *nome) -> QWidget * {
        for (QWidget *w : fatturazione::libreriaFatturazione().finestreAperte())
            if (w->objectName() == QLatin1String(nome) && w->isVisible())
                return w;
        return nullptr;
    };
    for (const Voce &v : voci) {
        QAction *voce = controllo<QAction>(m, QString::fromLatin1(v.azione));
        ASSERT_TRUE(voce->isEnabled()) << v.azione;
        voce->trigger();
        attendi();
        ASSERT_TRUE(aperta(v.finestra)) << v.azione;
        EXPECT_EQ(aperta(v.finestra)->windowTitle(), QString::fromUtf8(v.titolo));
        EXPECT_TRUE(navigazioneAttiva());
        QPointer<QWidget> prima = aperta(v.finestra);
        clicca(m->menuForm()->pulsante(v.pulsante));
        attendi();
        EXPECT_EQ(aperta(v.finestra), prima.data()) << v.azione;
    }
    EXPECT_EQ(fatturazione::libreriaFatturazione().finestreAperte().size(), 3);
    fatturazione::libreriaFatturazione().chiudiTutte();
    attendi();
}

// Both tariff-print entries (the buttons and the menu bar's) open the tariff
// dialog for clients or suppliers, branch "01", with the navigation on; the
// form keeps its object, whose kind a disabled entry leaves as it was.
TEST_F(MenuForm, StampeTariffe)
{
    const auto dialogo = [] { return stampe::libreriaStampe().finestra<stampe::frmTariffeClienti>(); };
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuStampeTariffeCli"))->isEnabled());
    EXPECT_TRUE(controllo<QAction>(m, QStringLiteral("mnuStampeTariffeFor"))->isEnabled());
    controllo<QAction>(m, QStringLiteral("mnuStampeTariffeFor"))->trigger();
    attendi();
    frmMenu *f = m->menuForm();
    ASSERT_EQ(f->objectName(), QStringLiteral("frmMenuStampeTariffe"));
    ASSERT_TRUE(dialogo());
    EXPECT_TRUE(dialogo()->isVisible());
    EXPECT_EQ(dialogo()->windowTitle(), QStringLiteral("Stampa Tariffe Fornitori"));
    EXPECT_TRUE(navigazioneAttiva());
    auto *oggetto = dynamic_cast<IStampe *>(f->oggettoLibreria());
    ASSERT_TRUE(oggetto);
    EXPECT_EQ(oggetto->Tipo(), 2);
    EXPECT_EQ(oggetto->Filiale(), QStringLiteral("01"));
    EXPECT_EQ(oggetto->PercorsoFileIni(), p.programma.percorsoFileIni());
    dialogo()->close();
    attendi();

    clicca(f->pulsante(0));
    attendi();
    ASSERT_TRUE(dialogo());
    EXPECT_EQ(dialogo()->windowTitle(), QStringLiteral("Stampa Tariffe Clienti"));
    EXPECT_EQ(dynamic_cast<IStampe *>(f->oggettoLibreria()), oggetto);
    dialogo()->close();
    attendi();
    f->ChiamaDll(1);
    attendi();
    EXPECT_EQ(oggetto->Tipo(), 1);
    ASSERT_TRUE(dialogo());
    EXPECT_TRUE(navigazioneAttiva());
    dialogo()->close();
    attendi();
    controllo<QAction>(m, QStringLiteral("mnuStampeTariffeCli"))->trigger();
    attendi();
    ASSERT_TRUE(dialogo());
    EXPECT_EQ(dialogo()->windowTitle(), QStringLiteral("Stampa Tariffe Clienti"));
    dialogo()->close();
}

// The three list-print entries of the menu bar open the list-print dialog of
// clients, suppliers and consignees.
TEST_F(MenuForm, StampeAnagrafiche)
{
    const struct {
        const char *azione;
        const char *titolo;
    } casi[] = {
        {"mnuAnagraficiPrintClienti", "Stampa anagrafica clienti..."},
        {"mnuanAgraficiPrintForni", "Stampa anagrafica Fornitori..."},
        {"mnuAnagraficiPrintDest", "Stampa anagrafica Destinatari..."},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.azione);
        controllo<QAction>(m, QString::fromLatin1(caso.azione))->trigger();
        attendi();
        QPointer<anagrafica::frmPrintAnagrafica> dialogo =
            anagrafica::libreriaAnagrafica().finestra<anagrafica::frmPrintAnagrafica>();
        ASSERT_TRUE(dialogo);
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(dialogo->windowTitle(), QString::fromLatin1(caso.titolo));
        dialogo->close();
        attendi();
        EXPECT_FALSE(dialogo);
    }
}

// "Spedizioni › Bollettazione Ldv" shows the shipments menu form and opens the entry window.
TEST_F(MenuForm, VoceDelMenuPrincipale)
{
    EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuAnagrafica"));
    controllo<QAction>(m, QStringLiteral("mnuSpedizioneCarichi"))->trigger();
    attendi();
    EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuSpedizioni"));
    ASSERT_TRUE(bollettazione());
    EXPECT_TRUE(bollettazione()->isVisible());
    EXPECT_TRUE(navigazioneSpenta());
    bollettazione()->close();
    attendi();
    EXPECT_TRUE(navigazioneAttiva());
}

// The held-goods entries of the menu bar open their windows through the
// held-goods form; each window's end gives the navigation back.
// "Conferma Borderò" of the bordereau form opens the follow-up window of the
// bordereau library.
TEST_F(MenuForm, ConfermaBordero)
{
    m->MostraMenuForm(QStringLiteral("frmMenuBordero"));
    frmMenu *f = m->menuForm();
    ASSERT_TRUE(f->pulsante(2)->isEnabled());
    EXPECT_EQ(f->barra(2)->Caption(), QStringLiteral("Conferma Borderò"));
    f->ChiamaDll(2);
    attendi();
    QPointer<QWidget> finestra;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmConfermaBorde") && w->isVisible())
            finestra = w;
    ASSERT_TRUE(finestra);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Conferma Borderau"));
    finestra->close();
    attendi();
    EXPECT_FALSE(finestra);
}

TEST_F(MenuForm, VociGiacenza)
{
    const struct {
        const char *azione, *finestra, *titolo;
    } voci[] = {
        {"mnuGiacenzeInserisci", "frmGiacenza", "Immissione Giacenze"},
        {"mnuGiacenzaRicerca", "frmGestGia", "Consultazione Giacenza"},
        {"mnuGiacenzaRiconsegna", "frmRiconsegna", "Riconsegna a Destinatario"},
        {"mnuGiacenzaReso", "frmRiconsegna", "Reso a Mittente"},
    };
    for (const auto &v : voci) {
        SCOPED_TRACE(v.azione);
        controllo<QAction>(m, QString::fromLatin1(v.azione))->trigger();
        attendi();
        EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuGiacenza"));
        QPointer<QWidget> finestra;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(v.finestra) && w->isVisible())
                finestra = w;
        ASSERT_TRUE(finestra);
        EXPECT_EQ(finestra->windowTitle(), QString::fromUtf8(v.titolo));
        EXPECT_TRUE(navigazioneSpenta());
        finestra->close();
        attendi();
        EXPECT_TRUE(navigazioneAttiva());
    }
}

// "Incasso / Controllo contrassegni" and "Rimessa Contrassegni" from the menu
// bar open the collection and remittance windows through the collections form,
// the navigation off while each is open and back when it closes.
TEST_F(MenuForm, IncassiERimessa)
{
    for (const char *voce : {"mnuIncassiControllo", "mnuIncassiRimessa"}) {
        controllo<QAction>(m, QString::fromLatin1(voce))->trigger();
        attendi();
        EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuIncassi"));
        QPointer<QWidget> finestra = voce == std::string_view("mnuIncassiControllo")
                                         ? static_cast<QWidget *>(incassi::libreriaIncassi().finestra<incassi::frmIncassi>())
                                         : incassi::libreriaIncassi().finestra<incassi::frmRimessa>();
        ASSERT_TRUE(finestra) << voce;
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_TRUE(navigazioneSpenta());
        finestra->close();
        attendi();
        EXPECT_TRUE(navigazioneAttiva());
    }
}

// A menu form closed while its library window is open (through the menus that
// stay usable) releases the object, closes the window and gives the navigation back.
TEST_F(MenuForm, CambioDiMenuConFinestraAperta)
{
    spedizioni()->ChiamaDll(1);
    attendi();
    QPointer<frmBollCarichi> finestra = bollettazione();
    ASSERT_TRUE(finestra);
    m->MostraMenuForm(QStringLiteral("frmMenuIncassi"));
    attendi();
    EXPECT_TRUE(!finestra || !finestra->isVisible());
    EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuIncassi"));
    EXPECT_TRUE(navigazioneAttiva());
}

// Closing the main window closes the library window first; No brings back the master-data menu form.
TEST_F(MenuForm, UscitaConFinestraAperta)
{
    spedizioni()->ChiamaDll(1);
    attendi();
    QPointer<frmBollCarichi> finestra = bollettazione();
    ASSERT_TRUE(finestra);
    messaggi.attendi(QStringLiteral("Uscire da KolvoPc?"), Risposta::No);
    controllo<QAction>(m, QStringLiteral("MnuEsci"))->trigger();
    attendi();
    EXPECT_TRUE(!finestra || !finestra->isVisible());
    EXPECT_EQ(m->menuForm()->objectName(), QStringLiteral("frmMenuAnagrafica"));
    EXPECT_TRUE(navigazioneAttiva());
    EXPECT_TRUE(m->isVisible());
}

// Every form whose buttons call a library names a class the program registers,
// with the interface the form drives.
TEST_F(MenuForm, ClassiDelleVociRegistrate)
{
    int conOperazioni = 0;
    for (const frmMenu::Descrizione &d : MenuForms::elenco()) {
        for (const frmMenu::Pulsante &p : d.pulsanti) {
            if (!p.azione)
                continue;
            ++conOperazioni;
            EXPECT_NE(RegistroClassi::crea<IClasseLibreria>(d.classeDi(p)), nullptr) << d.nome.toStdString();
        }
    }
    EXPECT_GE(conOperazioni, 1);
}

// An interface no library class has, for a button bound to the wrong one.
class IClasseEstranea : public IClasseLibreria
{
public:
    virtual void MostraFinestraEstranea() = 0;
};

// Every button's operation accepts the object the registry creates for its form's class. A button bound to a
// member of an interface the class lacks fails the same check, and its click says so (error 438 naming the
// class) under the program's title; no window opens and the navigation stays on.
TEST_F(MenuForm, OperazioniSullInterfacciaDellaClasse)
{
    int operazioni = 0;
    for (const frmMenu::Descrizione &d : MenuForms::elenco())
        for (const frmMenu::Pulsante &pulsante : d.pulsanti) {
            if (!pulsante.azione)
                continue;
            ++operazioni;
            const auto oggetto = RegistroClassi::crea<IClasseLibreria>(d.classeDi(pulsante));
            ASSERT_NE(oggetto, nullptr) << d.nome.toStdString();
            EXPECT_TRUE(pulsante.azione.accetta(*oggetto)) << d.nome.toStdString() << " " << pulsante.indice;
        }
    EXPECT_GE(operazioni, 1);

    frmMenu::Descrizione d = *MenuForms::cerca(QStringLiteral("frmMenuSpedizioni"));
    frmMenu::Pulsante *sbagliato = nullptr;
    for (frmMenu::Pulsante &pulsante : d.pulsanti)
        if (pulsante.indice == 1)
            sbagliato = &pulsante;
    ASSERT_NE(sbagliato, nullptr);
    sbagliato->azione = MenuForms::chiama(&IClasseEstranea::MostraFinestraEstranea);
    EXPECT_FALSE(sbagliato->azione.accetta(*RegistroClassi::crea<IClasseLibreria>(d.classe)));

    auto *f = new frmMenu(*m, d, m);
    messaggi.attendi(
        QStringLiteral("438 - Proprietà o metodo non supportati dall'oggetto \"Spedizioni.cSpedizioni\"."));
    f->ChiamaDll(1);
    attendi();
    EXPECT_EQ(messaggi.ultimo().titolo, Programma::titolo());
    EXPECT_FALSE(bollettazione());
    EXPECT_TRUE(navigazioneAttiva());
    delete f;
}

// A form whose library class is not installed says so (error 429 naming it)
// under the program's title; no object, the navigation stays on.
TEST_F(MenuForm, ClasseNonInstallata)
{
    frmMenu::Descrizione d = *MenuForms::cerca(QStringLiteral("frmMenuSpedizioni"));
    d.classe = QStringLiteral("Spedizioni.cAssente");
    auto *f = new frmMenu(*m, d, m);
    messaggi.attendi(QStringLiteral("429 - Il componente \"Spedizioni.cAssente\" non è disponibile."));
    f->ChiamaDll(1);
    EXPECT_EQ(messaggi.ultimo().titolo, Programma::titolo());
    EXPECT_FALSE(f->oggettoLibreria());
    EXPECT_FALSE(bollettazione());
    EXPECT_TRUE(navigazioneAttiva());
    delete f;
}

} // namespace

} // namespace redizovov
