/*
 * Builds the main window and routes its commands: menu bar, tool bar and side bar entries lead to
 * esegui, which shows a menu form, opens a dialog or closes the window. One menu form at a time
 * stands in m_areaMenu, and m_tagMenu tells which. A menu form calls back DisabilitaMenu and
 * AbilitaMenu around the windows it opens. Activating the window tests the database and ends the
 * program when the test fails. m_terminato marks an end already decided, so that closing asks
 * nothing and activation tests nothing.
 */
#include "mdiMenu.h"

#include "ui/Brunvek.h"
#include "ui/ConfineErrori.h"
#include "ui/DefaultPrinterSwitch.h"
#include "ui/FinestraOccupata.h"
#include "IndicatoriTastiera.h"
#include "IniSettings.h"
#include "MenuForms.h"
#include "Programma.h"
#include "ui/VerticalMenu.h"
#include "db/Connessione.h"
#include "db/TempiAttesa.h"
#include "frmImpIva.h"
#include "frmMenu.h"
#include "ui/Dialoghi.h"
#include "ui/Messaggi.h"
#include "db/FonteConnessioni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace redizovov {

namespace {

constexpr int px(int twips) { return twips / 15; }

// The top menus that the navigation switch turns off and on.
const QStringList menuCommutati{
    QStringLiteral("mnuAnagrafici"), QStringLiteral("mnuBordero"), QStringLiteral("mnuFatturazione"),
    QStringLiteral("mnuGiacenze"),   QStringLiteral("mnuImposta"), QStringLiteral("mnuSpedizione"),
    QStringLiteral("mnuStampe"),     QStringLiteral("mnuTabelle"),
};

// True when the menu form's entry runs a library of this installation.
bool voceEseguibile(const QString &form, int indice)
{
    const frmMenu::Descrizione *d = MenuForms::cerca(form);
    if (!d)
        return false;
    // The first entry with the index decides; an unknown form, an unknown index or an empty azione
    // all give false.
    for (const frmMenu::Pulsante &p : d->pulsanti)
        if (p.indice == indice)
            return bool(p.azione);
    return false;
}

// Shows the wait cursor for as long as an instance lives. The destructor restores it, so early
// returns and exceptions cannot leave it on.
class CursoreAttesa
{
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The order of the steps matters. The side panel must exist before costruisciLaterale puts the
// vertical menu in it, and that menu before the first resize event, since picPrincipal_Resize uses
// it. Form_Load comes last because it places a menu form in the layout of m_areaMenu.
mdiMenu::mdiMenu(Programma &programma, QWidget *parent) : QMainWindow(parent), m_programma(programma)
{
    setObjectName(QStringLiteral("mdiMenu"));
    setProperty("Tag", QStringLiteral("0"));
    setWindowTitle(QStringLiteral("Rivireriv"));
    ConfineErrori::di(this).impostaTitolo(Programma::titolo());

    costruisciMenu();
    costruisciBarra();

    auto *centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("areaPrincipale"));
    m_picPrincipal = new QWidget(centro);
    m_picPrincipal->setObjectName(QStringLiteral("picPrincipal"));
    m_picPrincipal->setFixedWidth(150);
    m_picPrincipal->installEventFilter(this);
    costruisciLaterale();

    m_areaMenu = new QWidget(centro);
    m_areaMenu->setObjectName(QStringLiteral("areaMenu"));
    m_areaMenu->setAutoFillBackground(true);
    QPalette sfondo = m_areaMenu->palette();
    sfondo.setColor(QPalette::Window, QColor(171, 171, 171));
    m_areaMenu->setPalette(sfondo);
    auto *areaLayout = new QVBoxLayout(m_areaMenu);
    areaLayout->setContentsMargins(0, 0, 0, 0);

    // The label drops the 8 characters of the scheme; the tooltip and the click use the full
    // address.
    m_lblInternet = new QLabel(indirizzoInternet().mid(QStringLiteral("https://").size()), centro);
    m_lblInternet->setObjectName(QStringLiteral("lblInternet"));
    m_lblInternet->setCursor(Qt::PointingHandCursor);
    m_lblInternet->setStyleSheet(QStringLiteral("color: #1a3f8b; text-decoration: underline;"));
    m_lblInternet->setToolTip(indirizzoInternet());
    m_lblInternet->installEventFilter(this);

    auto *destra = new QVBoxLayout;
    destra->setContentsMargins(0, 0, 0, 0);
    destra->addWidget(m_areaMenu, 1);
    destra->addWidget(m_lblInternet, 0, Qt::AlignRight);
    auto *l = new QHBoxLayout(centro);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(m_picPrincipal);
    l->addLayout(destra, 1);
    setCentralWidget(centro);

    costruisciStato();
    Form_Load();
}

mdiMenu::~mdiMenu()
{
    // Set first, so that an activation caused by the closing below starts no database test.
    m_terminato = true;
    // Done here rather than left to Qt's deletion of children: the form's destructor may call
    // AbilitaMenu, which needs this object's members still alive.
    ChiudiMenu();
}

void mdiMenu::Form_Load()
{
    // Must run before the first activation, because ControlloDatabase opens its connection with
    // the string stored here.
    const QString ini = m_programma.percorsoFileIni();
    m_programma.StringaConnessione = TempiAttesa::daImpostazioni(ini).applica(
        IniSettings::leggi(ini, QStringLiteral("DataBase"), QStringLiteral("Stringa")));
    MostraMenuForm(QStringLiteral("frmMenuAnagrafica"));
    // Sized with the menu form in place, so that the window is centred at the
    // size it shows.
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // Without a screen the fallback of 1024 x 768 selects the full design size.
    const QSize dimensione = dimensioneProgetto(schermo ? schermo->size() : QSize(1024, 768));
    // The reduced size can be too small for the contents: a menu form at least 766 pixels wide and
    // the side panel's 150 already need more than 607.
    resize(dimensione.expandedTo(minimumSizeHint()));
}

bool mdiMenu::ControllaRisoluzione(QSize schermo)
{
    // True for every size except exactly 1024 x 768, larger or smaller; dimensioneProgetto then
    // reduces the window.
    return schermo != QSize(1024, 768);
}

QSize mdiMenu::dimensioneProgetto(QSize schermo)
{
    // 1012 x 714 pixels. At 60 per cent, with the fractions cut off, that becomes 607 x 428.
    const QSize progetto(px(15180), px(10710));
    if (!ControllaRisoluzione(schermo))
        return progetto;
    // Height first, then width, as the window always did.
    QSize d = progetto;
    d.setHeight(progetto.height() * 60 / 100);
    d.setWidth(progetto.width() * 60 / 100);
    return d;
}

// ---- menu bar, tool bar, side bar, status bar ----------------------------------

void mdiMenu::costruisciMenu()
{
    for (const BarraMenu::Menu &m : BarraMenu::menuBarra()) {
        QMenu *menu = menuBar()->addMenu(m.testo);
        menu->setObjectName(m.nome);
        menu->menuAction()->setObjectName(m.nome);
        if (menuCommutati.contains(m.nome))
            m_menuCommutati << menu;
        for (const BarraMenu::Voce &v : m.voci) {
            // An entry without text stands for a separator, which keeps its name but gets no
            // command.
            if (v.testo.isEmpty()) {
                menu->addSeparator()->setObjectName(v.nome);
                continue;
            }
            QAction *a = menu->addAction(v.testo);
            a->setObjectName(v.nome);
            // Greyed once, here. DisabilitaMenu and AbilitaMenu switch the top menus and not their
            // entries, so this state survives them.
            if (v.comando == BarraMenu::Comando::MenuForm)
                a->setEnabled(voceEseguibile(v.form, v.indice));
            // These entries go by name through EseguiVoceMenu, which acts on one name and ignores
            // the others. The lambdas copy what they need because v ends with the loop.
            if (v.comando == BarraMenu::Comando::Impostazione)
                ConfineErrori::di(this).collega(a, &QAction::triggered, [this, nome = v.nome] { EseguiVoceMenu(nome); });
            else
                ConfineErrori::di(this).collega(a, &QAction::triggered, [this, v] { esegui(v.comando, v.form, v.indice); });
        }
    }
    // The exit entry sits directly on the bar and is not among the switched menus, so it stays
    // usable while the navigation is off. It calls close(), and so passes through the question in
    // closeEvent.
    const BarraMenu::Voce esci = BarraMenu::voceEsci();
    QAction *a = menuBar()->addAction(esci.testo);
    a->setObjectName(esci.nome);
    ConfineErrori::di(this).collega(a, &QAction::triggered, this, &QWidget::close);
}

void mdiMenu::costruisciBarra()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    for (const BarraMenu::Pulsante &p : BarraMenu::pulsantiBarra()) {
        QAction *a = m_toolbar->addAction(style()->standardIcon(p.icona), p.suggerimento);
        a->setObjectName(p.chiave);
        // The key travels with the action; Toolbar_ButtonClick looks the command up by it again.
        a->setData(p.chiave);
        a->setToolTip(p.suggerimento);
        ConfineErrori::di(this).collega(a, &QAction::triggered, [this, a] { Toolbar_ButtonClick(a->data().toString()); });
    }
}

void mdiMenu::costruisciLaterale()
{
    m_vMenu = new VerticalMenu(m_picPrincipal);
    m_vMenu->setObjectName(QStringLiteral("vMenu"));
    const auto &gruppi = BarraMenu::gruppiLaterali();
    for (const BarraMenu::Gruppo &g : gruppi) {
        // aggiungiVoce needs the number the menu gave the group. Groups and entries are added in
        // the order of gruppiLaterali, because a click comes back as positions in that list.
        const int numero = m_vMenu->aggiungiGruppo(g.testo);
        for (const BarraMenu::VoceLaterale &v : g.voci)
            m_vMenu->aggiungiVoce(numero, v.testo, style()->standardIcon(v.icona));
    }
    ConfineErrori::di(this).collega(m_vMenu, &VerticalMenu::MenuItemClick, this, &mdiMenu::vMenu_MenuItemClick);
}

void mdiMenu::costruisciStato()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar"));
    barra->setSizeGripEnabled(false);
    const QStringList testi{QString(), QStringLiteral("BLOC MAIUSC"), QStringLiteral("BLOC NUM"), QStringLiteral("INS"),
                            QString(), QString()};
    for (int i = 0; i < testi.size(); ++i) {
        auto *pannello = new QLabel(testi.at(i), barra);
        // Object names count from 1 while m_pannelli counts from 0: Panel5, the date, is
        // m_pannelli.at(4) in aggiornaStato.
        pannello->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pannello->setAlignment(Qt::AlignCenter);
        pannello->setMinimumWidth(i == 0 ? 0 : 90);
        // The first panel takes whatever width the others leave.
        if (i == 0)
            barra->addWidget(pannello, 1);
        else
            barra->addPermanentWidget(pannello);
        m_pannelli << pannello;
    }
    m_orologio = new QTimer(this);
    m_orologio->setInterval(1000);
    ConfineErrori::di(this).collega(m_orologio, &QTimer::timeout, this, &mdiMenu::aggiornaStato);
    m_orologio->start();
    // Fills the panels at once instead of leaving date and time blank for the first second. It has
    // to follow the loop, since it reads panels up to index 5.
    aggiornaStato();
}

void mdiMenu::aggiornaStato()
{
    // Date and time come from one reading, so they cannot disagree around midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    m_pannelli.at(4)->setText(adesso.date().toString(QStringLiteral("dd/MM/yyyy")));
    m_pannelli.at(5)->setText(adesso.time().toString(QStringLiteral("HH:mm")));
    // Greyed when off, or when the state of the keys cannot be read.
    const auto tasti = IndicatoriTastiera::leggi();
    m_pannelli.at(1)->setEnabled(tasti && tasti->maiuscole);
    m_pannelli.at(2)->setEnabled(tasti && tasti->numeri);
}

void mdiMenu::picPrincipal_Resize()
{
    const QRect interno = m_picPrincipal->contentsRect();
    // Leaves 3 pixels free at the bottom (50 / 15, cut off) and never goes negative: a height of 2
    // gives 0.
    const int altezza = interno.height() == 0 ? 0 : std::max(0, interno.height() - px(50));
    m_vMenu->setGeometry(0, 0, interno.width(), altezza);
    m_vMenu->Refresh();
}

// ---- menu forms --------------------------------------------------------------------

void mdiMenu::MostraMenuForm(const QString &name)
{
    // The old form goes before the name is looked up, so an unknown name leaves the area empty.
    // Asking for the form already shown builds it anew and drops the library objects it held.
    ChiudiMenu();
    const frmMenu::Descrizione *descrizione = MenuForms::cerca(name);
    if (!descrizione)
        return;
    auto *form = new frmMenu(*this, *descrizione);
    // menuForm and ChiudiMenu find the form by this tag, so it must be that of the form placed in
    // the area.
    m_tagMenu = form->Tag();
    form->setParent(m_areaMenu);
    m_areaMenu->layout()->addWidget(form);
    form->show();
}

void mdiMenu::ChiudiMenu()
{
    if (m_tagMenu.isEmpty())
        return;
    // Works on a list taken beforehand, so deleting inside the loop is sound. The tag is kept
    // afterwards; a second call then finds no form and does nothing.
    for (frmMenu *f : m_areaMenu->findChildren<frmMenu *>(Qt::FindDirectChildrenOnly))
        if (f->Tag() == m_tagMenu)
            delete f;
}

frmMenu *mdiMenu::menuForm() const
{
    for (frmMenu *f : m_areaMenu->findChildren<frmMenu *>(Qt::FindDirectChildrenOnly))
        if (f->Tag() == m_tagMenu)
            return f;
    return nullptr;
}

void mdiMenu::DisabilitaMenu(QWidget *frm)
{
    // The tool bar, the side panel and the listed menus go off together, since a command from them
    // could replace the form and destroy the object whose window is open.
    m_toolbar->setEnabled(false);
    m_picPrincipal->setEnabled(false);
    for (QMenu *m : m_menuCommutati)
        m->menuAction()->setEnabled(false);
    if (frm)
        frm->setEnabled(false);
}

void mdiMenu::AbilitaMenu(QWidget *frm)
{
    m_toolbar->setEnabled(true);
    m_picPrincipal->setEnabled(true);
    for (QMenu *m : m_menuCommutati)
        m->menuAction()->setEnabled(true);
    // Null when the form calls from its destructor; then just the shared navigation comes back.
    if (frm)
        frm->setEnabled(true);
}

// ---- commands ----------------------------------------------------------------------

void mdiMenu::Toolbar_ButtonClick(const QString &chiave)
{
    for (const BarraMenu::Pulsante &p : BarraMenu::pulsantiBarra())
        if (p.chiave == chiave) {
            // An index of -1 shows the form without running one of its buttons.
            esegui(p.comando, p.form, -1);
            return;
        }
}

void mdiMenu::vMenu_MenuItemClick(int gruppo, int voce)
{
    const auto &gruppi = BarraMenu::gruppiLaterali();
    // Positions count from 1: group 2, entry 1 is gruppi.at(1).voci.at(0). Values out of range are
    // ignored, here and for the entry below.
    if (gruppo < 1 || gruppo > gruppi.size())
        return;
    const auto &voci = gruppi.at(gruppo - 1).voci;
    if (voce < 1 || voce > voci.size())
        return;
    const BarraMenu::VoceLaterale &v = voci.at(voce - 1);
    esegui(v.comando, v.form, -1);
}

void mdiMenu::EseguiVoceMenu(const QString &chiave)
{
    // Compared in lower case, so the spelling of the name's capitals in the menu table does not
    // matter.
    if (chiave.toLower() == QStringLiteral("mnuimpostaditta"))
        AvviaImpostazione();
}

void mdiMenu::esegui(BarraMenu::Comando comando, const QString &form, int indice)
{
    switch (comando) {
    case BarraMenu::Comando::MenuForm:
        MostraMenuForm(form);
        // The form is looked up again after being shown, because an unknown name leaves none.
        // ChiamaDll then acts as if the form's own button had been clicked.
        if (indice >= 0)
            if (frmMenu *f = menuForm())
                f->ChiamaDll(indice);
        break;
    case BarraMenu::Comando::Impostazione: AvviaImpostazione(); break;
    case BarraMenu::Comando::AliquotaIva: MostraImpIva(); break;
    case BarraMenu::Comando::Stampante: ScegliStampante(); break;
    case BarraMenu::Comando::Esci: close(); break;
    }
}

void mdiMenu::AvviaImpostazione()
{
    // Not waited for; a program that is not there or does not start changes nothing.
    if (!m_programma.programmaImpostazione.isEmpty() && m_programma.avvia)
        m_programma.avvia(m_programma.programmaImpostazione);
}

frmImpIva *mdiMenu::impIva() const
{
    return m_impIva;
}

void mdiMenu::MostraImpIva()
{
    // Built at the first request; while m_impIva is set, later requests bring the same window to
    // the front.
    if (!m_impIva)
        m_impIva = new frmImpIva(m_programma, this);
    m_impIva->show();
    m_impIva->raise();
    m_impIva->activateWindow();
}

void mdiMenu::ScegliStampante()
{
    Brunvek scelta(this);
    // Connected before the dialog runs, because the choice is signalled while Dialoghi::esegui is
    // still under way.
    ConfineErrori::di(this).collega(&scelta, &Brunvek::StampanteSelezionata, this,
                                    &mdiMenu::StampPredef_StampanteSelezionata);
    Dialoghi::esegui(scelta);
}

void mdiMenu::StampPredef_StampanteSelezionata(const QString &VarStampanteSelezionata)
{
    // The default printer is read again at each choice, so the comparison below does not rest on
    // an older value.
    m_programma.StampanteCorrente = DefaultPrinterSwitch::predefinita();
    if (VarStampanteSelezionata == m_programma.StampanteCorrente || VarStampanteSelezionata == Brunvek::predefinita())
        return;
    DefaultPrinterSwitch commutatore(m_programma.percorsoFileIni());
    // The program's current printer follows the choice only if the switch succeeds; otherwise it
    // stays the default just read.
    if (commutatore.ImpostaPredefinita(VarStampanteSelezionata))
        m_programma.StampanteCorrente = VarStampanteSelezionata;
}

// ---- activation, database test, closing ---------------------------------------------

void mdiMenu::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    // The same event also arrives when the window loses activation, hence the second condition.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void mdiMenu::Form_Activate()
{
    // The message box below takes the activation and gives it back when it closes; without
    // m_controlloInCorso that return would start another test inside this one.
    if (m_terminato || m_controlloInCorso)
        return;
    // A command's work under way (a save waiting for the server) is waited for:
    // the program never ends in the middle of it.
    if (FinestraOccupata::inCorso()) {
        // Runs this method again when the work is over, so the test is put off and not dropped.
        FinestraOccupata::quandoLibera(this, [this] { Form_Activate(); });
        return;
    }
    m_controlloInCorso = true;
    const bool avviato = ControlloDatabase();
    if (!avviato) {
        Messaggi::mostra(this,
                         QStringLiteral("Il Database risulta essere non avviato, prima di lanciare il programma "
                                        "avviare il database,la procedura viene interrotta."),
                         windowTitle(), Messaggi::Icona::Critica);
        termina();
    }
    m_controlloInCorso = false;
}

bool mdiMenu::ControlloDatabase() const
{
    // Ends with this method, so the normal cursor is back before Form_Activate shows its message.
    CursoreAttesa attesa;
    try {
        // Success means that a connection could be opened; whatever is thrown on the way counts as
        // a database not started.
        FonteConnessioni(m_programma.StringaConnessione).conAttesa(30).apri();
        return true;
    } catch (...) {
        return false;
    }
}

void mdiMenu::closeEvent(QCloseEvent *evento)
{
    // The menu form and its library objects go before the question is asked. Answering no
    // therefore brings back a fresh frmMenuAnagrafica, not the form that was open.
    ChiudiMenu();
    // The end is already decided, by termina or by an earlier yes, so there is no question and no
    // second call to m_programma.termina from here.
    if (m_terminato) {
        evento->accept();
        return;
    }
    const auto risposta = Messaggi::mostra(this, QStringLiteral("Uscire da %1?").arg(Programma::titolo()),
                                           Programma::titolo(), Messaggi::Icona::Domanda, Messaggi::Pulsanti::SiNo);
    if (risposta == Messaggi::Risposta::Si) {
        m_terminato = true;
        evento->accept();
        if (m_programma.termina)
            m_programma.termina();
        return;
    }
    evento->ignore();
    MostraMenuForm(QStringLiteral("frmMenuAnagrafica"));
}

void mdiMenu::termina()
{
    // Must come before close(), so that closeEvent accepts without asking. That path does not end
    // the program, which is why m_programma.termina is called below.
    m_terminato = true;
    close();
    if (m_programma.termina)
        m_programma.termina();
}

bool mdiMenu::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_picPrincipal && evento->type() == QEvent::Resize)
        picPrincipal_Resize();
    if (oggetto == m_lblInternet && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton && m_programma.apriIndirizzo)
        m_programma.apriIndirizzo(QUrl(indirizzoInternet()));
    // Both cases above just observe: the event still goes on to the widget it was meant for.
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace redizovov
