#include "bollettazione/frmBollCarichi.h"

#include "ldv/LettureBollettazione.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "fogli/frmRicercaSpedizioni.h"
#include "frmDestinatari.h"

#include "ArchivioLdv.h"
#include "ColonneLdv.h"
#include "FormatoNumero.h"
#include "Sistema.h"
#include "ldv/SalvataggioLdv.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Disposizione.h"
#include "ui/LimiteDigitazione.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace spedizioni {

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");
const QString SuggerimentoF12 = QStringLiteral("F12 - Ricerca");
const QString SuggerimentoF11 =
    QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce");

// Sizes in the legacy twips, 15 to a pixel.
constexpr int pixel(int twips) { return twips / 15; }

QLineEdit *casella(QWidget *padre, const char *nome, int massimo = 0)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nome));
    if (massimo > 0)
        LimitaDigitazione(c, massimo);
    return c;
}

AdvancedBar *barra(QWidget *padre, const char *nome)
{
    auto *b = new AdvancedBar(padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    // Enter on a focused button presses that button; elsewhere "&Emetti documento".
    p->setAutoDefault(true);
    return p;
}

QLabel *etichetta(const QString &testo, QWidget *campo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setBuddy(campo);
    return l;
}

} // namespace

frmBollCarichi::frmBollCarichi(Libreria &libreria, QWidget *parent)
    : QDialog(parent),
      m_libreria(libreria),
      m_contesto(libreria.contesto()),
      m_tabellaLavoro(std::make_unique<TabellaPostazioneLdv>(m_contesto)),
      m_modello(m_contesto)
{
    setObjectName(QStringLiteral("frmBollCarichi"));
    setWindowTitle(QStringLiteral("Bollettazione"));
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    creaControlli();
    disponiControlli();
    impostaOrdineTab();
    collegaComandi();
    registraControlli();
    setFixedSize(pixel(12015), pixel(9480));

    apertura();
}

frmBollCarichi::~frmBollCarichi() = default;

void frmBollCarichi::creaControlli()
{
    // Frame "Anagrafica Cliente :"
    Frame1 = new QGroupBox(QStringLiteral("Anagrafica Cliente :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblDataLav = new QLabel(Frame1);
    lblDataLav->setObjectName(QStringLiteral("lblDataLav"));
    cmdData = pulsante(Frame1, "cmdData", QStringLiteral("Cambia"));
    txtCodiceCli = casella(Frame1, "txtCodiceCli");
    barCliente = barra(Frame1, "barCliente");
    cmdCercaCliente = pulsante(Frame1, "cmdCercaCliente", QStringLiteral("&Cerca"));
    txtCarico = casella(Frame1, "txtCarico");
    txtCarico->setReadOnly(true);
    txtDataCarico = casella(Frame1, "txtDataCarico");
    txtDataCarico->setReadOnly(true);

    // Frame "Destinatario :"
    fraDestinatario = new QGroupBox(QStringLiteral("Destinatario :"), this);
    fraDestinatario->setObjectName(QStringLiteral("fraDestinatario"));
    txtDestinatario = casella(fraDestinatario, "txtDestinatario");
    txtIndDestinatario = casella(fraDestinatario, "txtIndDestinatario");
    txtCapDestinatario = casella(fraDestinatario, "txtCapDestinatario");
    txtLocalitaDest = casella(fraDestinatario, "txtLocalitaDest");
    txtLocalitaDest->setToolTip(SuggerimentoF12);
    txtProvDest = casella(fraDestinatario, "txtProvDest");
    txtPivaDest = casella(fraDestinatario, "txtPivaDest", 11);
    cmdCercaDest = pulsante(fraDestinatario, "cmdCercaDest", QStringLiteral("Cerca"));
    cmdSalvaAnagraf = pulsante(fraDestinatario, "cmdSalvaAnagraf", QStringLiteral("Salva Anagrafica"));

    // Frame "Dati Bollettazione :"
    fraBollettazione = new QGroupBox(QStringLiteral("Dati Bollettazione :"), this);
    fraBollettazione->setObjectName(QStringLiteral("fraBollettazione"));
    QWidget *f = fraBollettazione;
    txtVettore = casella(f, "txtVettore");
    txtVettore->setToolTip(SuggerimentoF12);
    barVettore = barra(f, "barVettore");
    txtLineaReg = casella(f, "txtLineaReg");
    txtLineaReg->setToolTip(SuggerimentoF12);
    barLineaReg = barra(f, "barLineaReg");
    txtLineaCli = casella(f, "txtLineaCli");
    barLineaCli = barra(f, "barLineaCli");
    txtLineaVett = casella(f, "txtLineaVett");
    txtLineaVett->setReadOnly(true);
    BarLineaVett = barra(f, "BarLineaVett");
    txtRifMitt = casella(f, "txtRifMitt");
    txtDataRifMitt = new CampoData(f);
    txtDataRifMitt->setObjectName(QStringLiteral("txtDataRifMitt"));
    cmbPorto = new QComboBox(f);
    cmbPorto->setObjectName(QStringLiteral("cmbPorto"));
    cmbNaturaMerce = new QComboBox(f);
    cmbNaturaMerce->setObjectName(QStringLiteral("cmbNaturaMerce"));
    cmbNaturaMerce->setEditable(true);
    cmbNaturaMerce->setInsertPolicy(QComboBox::NoInsert);
    cmbNaturaMerce->setEditText(ModelloBollettazione::NaturaPredefinita);
    cmbNaturaMerce->setToolTip(SuggerimentoF11);
    barSegnacolloDa = barra(f, "barSegnacolloDa");
    barSegnacolloAl = barra(f, "barSegnacolloAl");
    chkPrintEtich = new QCheckBox(QStringLiteral("Stampa segnacolli"), f);
    chkPrintEtich->setObjectName(QStringLiteral("chkPrintEtich"));
    chkPrintEtich->setChecked(true);
    txtColli = casella(f, "txtColli");
    txtPesoKg = casella(f, "txtPesoKg");
    txtVolume = casella(f, "txtVolume", 8);
    txtVolume->setToolTip(QStringLiteral("F12 - Calcola Volume"));
    txtPallett = casella(f, "txtPallett");
    txtCapiApp = casella(f, "txtCapiApp", 10);
    txtCapiDist = casella(f, "txtCapiDist");
    txtPaia = casella(f, "txtPaia", 8);
    txtContrassegno = casella(f, "txtContrassegno");
    txtCodTar = casella(f, "txtCodTar", 2);
    txtCodTar->setToolTip(SuggerimentoF12);
    barCodTar = barra(f, "barCodTar");
    txtDataCons = new CampoData(f);
    txtDataCons->setObjectName(QStringLiteral("txtDataCons"));
    txtMittente = casella(f, "txtMittente");
    txtIndMitt = casella(f, "txtIndMitt");
    txtCapMitt = casella(f, "txtCapMitt", 5);
    txtLocMitt = casella(f, "txtLocMitt");
    txtProvMitt = casella(f, "txtProvMitt", 2);
    txtPivaMitt = casella(f, "txtPivaMitt", 11);
    txtCosto = casella(f, "txtCosto", 9);
    txtNote = new QPlainTextEdit(f);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNote->setTabChangesFocus(true);
    // The extra-service codes of the table have three characters.
    txtSer1 = casella(f, "txtSer1", 3);
    txtSer1->setToolTip(QStringLiteral("F12 -Ricerca"));
    barServ1 = barra(f, "barServ1");
    txtValServ1 = casella(f, "txtValServ1");
    txtValMerce = casella(f, "txtValMerce");
    // The text boxes without a limit of their own take at most what their
    // column of the note holds (the number boxes are checked as numbers).
    const std::pair<QLineEdit *, QLatin1StringView> colonne[] = {
        {txtDestinatario, QLatin1StringView("LEDEST")}, {txtIndDestinatario, QLatin1StringView("LEINDD")},
        {txtCapDestinatario, QLatin1StringView("LECAPD")}, {txtLocalitaDest, QLatin1StringView("LELOCD")},
        {txtProvDest, QLatin1StringView("LEPROD")},     {txtLineaReg, QLatin1StringView("LEREGI")},
        {txtLineaCli, QLatin1StringView("LELIN1")},     {txtRifMitt, QLatin1StringView("LERIFE")},
        {txtMittente, QLatin1StringView("LEDESO")},     {txtIndMitt, QLatin1StringView("LEINDO")},
        {txtLocMitt, QLatin1StringView("LELOCO")},
    };
    for (const auto &[campo, colonna] : colonne)
        LimitaDigitazione(campo, ColonneLdv::larghezza(colonna));
    LimitaDigitazione(cmbNaturaMerce, ColonneLdv::larghezza(QStringLiteral("LENATU")));
    LimitaDigitazione(txtNote, ColonneLdv::larghezza(QStringLiteral("LENOTE")));

    // Commands.
    cmdEsegui = pulsante(this, "cmdEsegui", QStringLiteral("&Emetti documento"));
    cmdEsegui->setDefault(true);
    cmdResetta = pulsante(this, "cmdResetta", QStringLiteral("Rese&tta"));
    cmdRicercaSped = pulsante(this, "cmdRicercaSped", QStringLiteral("&Ricerca Sped."));
    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("&Esci"));

    // Status bar: print mode, caps lock, num lock, insert, date, time.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    const int larghezze[6] = {0, pixel(2028), pixel(1587), pixel(706), pixel(1764), pixel(1058)};
    const char *testi[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "", ""};
    // The widest text each panel shows (date and time: their digits).
    const char *campioni[6] = {"", "BLOC MAIUSC", "BLOC NUM", "INS", "00/00/0000", "00:00"};
    for (int i = 0; i < 6; ++i) {
        m_pannelli[i] = new QLabel(QString::fromLatin1(testi[i]), StatusBar);
        m_pannelli[i]->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        m_pannelli[i]->setFrameShape(QFrame::Panel);
        m_pannelli[i]->setFrameShadow(QFrame::Sunken);
        if (i == 0) {
            // The first panel takes what the others leave, whatever its text.
            m_pannelli[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            StatusBar->addWidget(m_pannelli[i], 1);
        } else {
            // As wide as its text needs, never wider than the legacy panel, so
            // that the first panel's text fits.
            const int testo = m_pannelli[i]->fontMetrics().horizontalAdvance(QString::fromLatin1(campioni[i]));
            m_pannelli[i]->setFixedWidth(std::min(larghezze[i], testo + 2 * m_pannelli[i]->frameWidth() + 12));
            m_pannelli[i]->setAlignment(Qt::AlignCenter);
            StatusBar->addPermanentWidget(m_pannelli[i]);
        }
    }
    // The keyboard states are not readable here: the panels keep their captions
    // greyed, as a lamp that is off.
    m_pannelli[1]->setEnabled(false);
    m_pannelli[2]->setEnabled(false);
    aggiornaOrologio();
    auto *orologio = new QTimer(this);
    ConfineErrori::di(this).collega(orologio, &QTimer::timeout, this, &frmBollCarichi::aggiornaOrologio);
    orologio->start(1000);
}

void frmBollCarichi::disponiControlli()
{
    auto *g1 = new QGridLayout(Frame1);
    g1->addWidget(new QLabel(QStringLiteral("Data Lavoro :"), Frame1), 0, 0);
    g1->addWidget(lblDataLav, 0, 1);
    g1->addWidget(cmdData, 0, 2);
    g1->addWidget(etichetta(QStringLiteral("Carico :"), txtCarico, Frame1), 0, 4);
    g1->addWidget(txtCarico, 0, 5);
    g1->addWidget(etichetta(QStringLiteral("Del :"), txtDataCarico, Frame1), 0, 6);
    g1->addWidget(txtDataCarico, 0, 7);
    g1->addWidget(etichetta(QStringLiteral("Cliente :"), txtCodiceCli, Frame1), 1, 0);
    g1->addWidget(txtCodiceCli, 1, 1);
    g1->addWidget(barCliente, 1, 2, 1, 5);
    g1->addWidget(cmdCercaCliente, 1, 7);
    g1->setColumnStretch(3, 1);

    auto *g2 = new QGridLayout(fraDestinatario);
    g2->addWidget(etichetta(QStringLiteral("Ragione Sociale :"), txtDestinatario, fraDestinatario), 0, 0);
    g2->addWidget(txtDestinatario, 0, 1, 1, 3);
    g2->addWidget(etichetta(QStringLiteral("Indirizzo :"), txtIndDestinatario, fraDestinatario), 0, 4);
    g2->addWidget(txtIndDestinatario, 0, 5, 1, 3);
    g2->addWidget(etichetta(QStringLiteral("CAP :"), txtCapDestinatario, fraDestinatario), 1, 0);
    g2->addWidget(txtCapDestinatario, 1, 1);
    g2->addWidget(etichetta(QStringLiteral("Località :"), txtLocalitaDest, fraDestinatario), 1, 2);
    g2->addWidget(txtLocalitaDest, 1, 3);
    g2->addWidget(etichetta(QStringLiteral("Provincia : "), txtProvDest, fraDestinatario), 1, 4);
    g2->addWidget(txtProvDest, 1, 5);
    g2->addWidget(etichetta(QStringLiteral("P. Iva :"), txtPivaDest, fraDestinatario), 1, 6);
    g2->addWidget(txtPivaDest, 1, 7);
    auto *pulsantiDest = new QHBoxLayout;
    pulsantiDest->addStretch();
    pulsantiDest->addWidget(cmdCercaDest);
    pulsantiDest->addWidget(cmdSalvaAnagraf);
    g2->addLayout(pulsantiDest, 2, 0, 1, 8);

    QWidget *f = fraBollettazione;
    auto *g3 = new QGridLayout(f);
    int r = 0;
    auto campoConBarra = [&](int riga, int colonna, const QString &testo, QWidget *campo, QWidget *barraCampo) {
        g3->addWidget(etichetta(testo, campo, f), riga, colonna);
        g3->addWidget(campo, riga, colonna + 1);
        g3->addWidget(barraCampo, riga, colonna + 2, 1, 2);
    };
    campoConBarra(r, 0, QStringLiteral("Vettore :"), txtVettore, barVettore);
    campoConBarra(r++, 4, QStringLiteral("Linea regione :"), txtLineaReg, barLineaReg);
    campoConBarra(r, 0, QStringLiteral("Linea cliente :"), txtLineaCli, barLineaCli);
    campoConBarra(r++, 4, QStringLiteral("Linea vettore :"), txtLineaVett, BarLineaVett);
    // The two longest captions take the code column too, so that the caption
    // column stays narrow and the caption bars get the room.
    g3->addWidget(etichetta(QStringLiteral("Riferimento mittente :"), txtRifMitt, f), r, 0, 1, 2);
    g3->addWidget(txtRifMitt, r, 2, 1, 2);
    g3->addWidget(etichetta(QStringLiteral("Data Rif.mittente :"), txtDataRifMitt, f), r, 4);
    g3->addWidget(txtDataRifMitt, r, 5);
    g3->addWidget(etichetta(QStringLiteral("Porto :"), cmbPorto, f), r, 6);
    g3->addWidget(cmbPorto, r++, 7);
    auto *lblNatura = etichetta(QStringLiteral("Natura Merce :"), cmbNaturaMerce, f);
    auto *lblSegnaDa = new QLabel(QStringLiteral("Segnacollo dal :"), f);
    auto *lblSegnaAl = new QLabel(QStringLiteral("Al :"), f);
    for (QLabel *l : {lblNatura, lblSegnaDa, lblSegnaAl})
        l->setToolTip(SuggerimentoF11);
    g3->addWidget(lblNatura, r, 0);
    auto *natura = new QHBoxLayout;
    natura->addWidget(cmbNaturaMerce, 1);
    natura->addWidget(chkPrintEtich);
    g3->addLayout(natura, r, 1, 1, 3);
    g3->addWidget(lblSegnaDa, r, 4);
    g3->addWidget(barSegnacolloDa, r, 5);
    g3->addWidget(lblSegnaAl, r, 6, Qt::AlignRight);
    g3->addWidget(barSegnacolloAl, r++, 7);
    auto quattro = [&](int riga, std::initializer_list<std::pair<QString, QWidget *>> campi) {
        int c = 0;
        for (const auto &[testo, campo] : campi) {
            g3->addWidget(etichetta(testo, campo, f), riga, c++);
            g3->addWidget(campo, riga, c++);
        }
    };
    quattro(r++, {{QStringLiteral("Colli :"), txtColli},
                  {QStringLiteral("Peso in Kg :"), txtPesoKg},
                  {QStringLiteral("Volume :"), txtVolume},
                  {QStringLiteral("Pallett :"), txtPallett}});
    quattro(r++, {{QStringLiteral("Capi Appesi :"), txtCapiApp},
                  {QStringLiteral("Capi distesi :"), txtCapiDist},
                  {QStringLiteral("Paia :"), txtPaia},
                  {QStringLiteral("Contrassegno:"), txtContrassegno}});
    campoConBarra(r, 0, QStringLiteral("Cod. Tariffa :"), txtCodTar, barCodTar);
    g3->addWidget(etichetta(QStringLiteral("Data Consegna :"), txtDataCons, f), r, 4);
    g3->addWidget(txtDataCons, r++, 5);
    g3->addWidget(etichetta(QStringLiteral("Mittente :"), txtMittente, f), r, 0);
    g3->addWidget(txtMittente, r, 1, 1, 3);
    g3->addWidget(etichetta(QStringLiteral("Indirizzo :"), txtIndMitt, f), r, 4);
    g3->addWidget(txtIndMitt, r++, 5, 1, 3);
    quattro(r++, {{QStringLiteral("CAP :"), txtCapMitt},
                  {QStringLiteral("Località :"), txtLocMitt},
                  {QStringLiteral("Provincia : "), txtProvMitt},
                  {QStringLiteral("P. Iva :"), txtPivaMitt}});
    g3->addWidget(etichetta(QStringLiteral("Costo :"), txtCosto, f), r, 0);
    g3->addWidget(txtCosto, r, 1);
    g3->addWidget(etichetta(QStringLiteral("Note :"), txtNote, f), r, 2);
    g3->addWidget(txtNote, r++, 3, 1, 5);
    g3->addWidget(etichetta(QStringLiteral("Servizio Aggiuntivo :"), txtSer1, f), r, 0, 1, 2);
    auto *servizio = new QHBoxLayout;
    servizio->addWidget(txtSer1);
    servizio->addWidget(barServ1, 1);
    servizio->addWidget(txtValServ1);
    g3->addLayout(servizio, r, 2, 1, 4);
    g3->addWidget(etichetta(QStringLiteral("Valore Merce :"), txtValMerce, f), r, 6);
    g3->addWidget(txtValMerce, r++, 7);
    // The height left is shared by the rows of fields, not by the reminder's.
    auto *promemoria = new QLabel(SuggerimentoF12, f);
    promemoria->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    g3->addWidget(promemoria, r, 6, 1, 2, Qt::AlignRight);
    txtNote->setMaximumHeight(pixel(600));
    // The code and amount columns are as wide as their widest content (an
    // amount of ten characters; a date); the caption bars and the longer boxes
    // take the space left.
    const int colonnaCodici = Disposizione::LarghezzaPerTesto(*txtCapiApp, QStringLiteral("999.999,99"));
    for (QWidget *w : std::initializer_list<QWidget *>{txtVettore, txtLineaCli, txtColli, txtCapiApp, txtCodTar,
                                                        txtCapMitt, txtCosto})
        w->setFixedWidth(colonnaCodici);
    txtSer1->setFixedWidth(Disposizione::LarghezzaPerTesto(*txtSer1, QStringLiteral("WWW")));
    txtValServ1->setFixedWidth(colonnaCodici);
    const int colonnaDate = txtDataCons->sizeHint().width();
    for (QWidget *w : std::initializer_list<QWidget *>{txtLineaReg, txtLineaVett, txtDataRifMitt, barSegnacolloDa,
                                                        txtVolume, txtPaia, txtDataCons, txtProvMitt})
        w->setFixedWidth(colonnaDate);
    g3->setColumnStretch(3, 1);
    g3->setColumnStretch(7, 1);

    auto *comandi = new QHBoxLayout;
    for (QPushButton *p : {cmdEsegui, cmdResetta, cmdRicercaSped, cmdEsci})
        comandi->addWidget(p);

    // The legacy window is dense: tight rows keep every control inside its fixed size.
    for (QGridLayout *g : {g1, g2, g3}) {
        g->setVerticalSpacing(2);
        g->setHorizontalSpacing(4);
        g->setContentsMargins(6, 2, 6, 2);
    }

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 0);
    l->setSpacing(4);
    l->addWidget(Frame1);
    l->addWidget(fraDestinatario);
    l->addWidget(fraBollettazione, 1);
    l->addLayout(comandi);
    l->addWidget(StatusBar);
}

void frmBollCarichi::impostaOrdineTab()
{
    const QList<QWidget *> ordine = {
        // "&Cerca" follows the client code: leaving the code for it confirms the client.
        txtCodiceCli,   cmdCercaCliente, txtDestinatario, txtIndDestinatario, txtCapDestinatario, txtLocalitaDest, txtProvDest,
        txtPivaDest,    txtVettore,      txtLineaReg,        txtLineaCli,        txtLineaVett,    txtRifMitt,
        txtDataRifMitt, cmbPorto,        cmbNaturaMerce,     chkPrintEtich,      txtColli,        txtPesoKg,
        txtVolume,      txtPallett,      txtCapiApp,         txtCapiDist,        txtPaia,         txtContrassegno,
        txtCodTar,      txtDataCons,     txtMittente,        txtIndMitt,         txtCapMitt,      txtLocMitt,
        txtProvMitt,    txtPivaMitt,     txtCosto,           txtNote,            txtSer1,         txtValServ1,
        txtValMerce,    cmdEsegui,       cmdResetta,         cmdRicercaSped,     cmdEsci,         cmdData,
        cmdCercaDest,   cmdSalvaAnagraf,
    };
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

void frmBollCarichi::collegaComandi()
{
    using Titolo = ConfineErrori::Titolo;
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmBollCarichi::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmBollCarichi::cmdData_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &frmBollCarichi::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &frmBollCarichi::cmdSalvaAnagraf_Click);
    // Issuing a note reports its errors under the caption and the error's source.
    confine.collega(cmdEsegui, &QPushButton::clicked, this, &frmBollCarichi::cmdEsegui_Click, Titolo::FinestraEOrigine);
    confine.collega(cmdResetta, &QPushButton::clicked, this, &frmBollCarichi::cmdResetta_Click);
    confine.collega(cmdRicercaSped, &QPushButton::clicked, this, &frmBollCarichi::cmdRicercaSped_Click,
                    Titolo::FinestraEOrigine);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmBollCarichi::close);

    confine.collega(txtCodiceCli, &QLineEdit::textChanged, this, &frmBollCarichi::txtCodiceCli_Change);
    confine.collega(txtDestinatario, &QLineEdit::textChanged, this, &frmBollCarichi::txtDestinatario_Change);
    confine.collega(txtLineaCli, &QLineEdit::textChanged, this, &frmBollCarichi::txtLineaCli_Change);
    confine.collega(txtVettore, &QLineEdit::textChanged, this, &frmBollCarichi::txtVettore_Change);

    for (QWidget *w : {static_cast<QWidget *>(txtCodiceCli), static_cast<QWidget *>(txtLocalitaDest),
                       static_cast<QWidget *>(txtVettore), static_cast<QWidget *>(txtSer1),
                       static_cast<QWidget *>(txtCodTar), static_cast<QWidget *>(txtLineaReg),
                       static_cast<QWidget *>(txtVolume), static_cast<QWidget *>(txtNote),
                       static_cast<QWidget *>(txtCapiApp), static_cast<QWidget *>(txtPaia),
                       static_cast<QWidget *>(txtCosto)})
        w->installEventFilter(this);
    cmbNaturaMerce->installEventFilter(this);
    if (cmbNaturaMerce->lineEdit())
        cmbNaturaMerce->lineEdit()->installEventFilter(this);
}

void frmBollCarichi::apertura()
{
    // The model starts as the opening wants it: no client, state "note issued"
    // with the opening action, today as working date.
    CaricaListaNatura();
    mostraDataLavoro();
    m_modello.leggiCodiceFiliale();
    AggiornaStatoMaschera();
    m_tabellaLavoro->prepara();
    CaricaPorto();
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
    LdvDaStampare(false);
}

QString frmBollCarichi::NomeTabellaLavoro() const
{
    return m_tabellaLavoro->nome();
}

QString frmBollCarichi::TestoPannello(int pannello) const
{
    return (pannello >= 1 && pannello <= 6) ? m_pannelli[pannello - 1]->text() : QString();
}

void frmBollCarichi::aggiornaOrologio()
{
    const QDateTime adesso = QDateTime::currentDateTime();
    m_pannelli[4]->setText(Sistema::oggi().toString(QStringLiteral("dd/MM/yyyy")));
    m_pannelli[5]->setText(adesso.time().toString(QStringLiteral("HH:mm")));
}

void frmBollCarichi::mostraDataLavoro()
{
    lblDataLav->setText(m_modello.testoDataLavoro());
}

void frmBollCarichi::closeEvent(QCloseEvent *e)
{
    // The closing is never refused.
    e->accept();
    if (m_chiusa)
        return;
    m_chiusa = true;
    LdvDaStampare(true);
    emit Uscita();
}

void frmBollCarichi::reject()
{
    // Escape closes the window as "&Esci".
    close();
}

bool frmBollCarichi::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (auto *campo = qobject_cast<QLineEdit *>(oggetto);
            campo == txtVolume || campo == txtCapiApp || campo == txtPaia || campo == txtCosto)
            FormattaNumero(campo);
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;

    if (tasto->key() == Qt::Key_F12 && tasto->modifiers() == Qt::NoModifier) {
        if (oggetto == txtVolume) {
            ConfineErrori::di(this).esegui([this] { CalcolaVolume(); });
            return true;
        }
        const std::pair<QObject *, int> ricerche[] = {
            {txtLocalitaDest, 1}, {txtVettore, 2}, {txtSer1, 3}, {txtCodTar, 4}, {txtLineaReg, 5}};
        for (const auto &[campo, tipo] : ricerche)
            if (oggetto == campo) {
                ConfineErrori::di(this).esegui([this, tipo] {
                    ModuloPrincipale::FinestraInPrimoPiano(this, false);
                    GestioneRicerche(tipo);
                });
                return true;
            }
    }
    if (tasto->key() == Qt::Key_F11 && (oggetto == cmbNaturaMerce || oggetto == cmbNaturaMerce->lineEdit())) {
        ConfineErrori::di(this).esegui([this] { aggiungiNaturaMerce(); });
        return true;
    }
    if (invio && oggetto == txtCodiceCli && !cmdEsegui->isEnabled()) {
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    // In the notes Enter issues the note as everywhere else; Ctrl+Enter or
    // Shift+Enter starts a new line.
    if (invio && oggetto == txtNote) {
        if (tasto->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            txtNote->insertPlainText(QStringLiteral("\n"));
        else if (cmdEsegui->isEnabled())
            cmdEsegui->click();
        return true;
    }
    return false;
}

void frmBollCarichi::cmdResetta_Click()
{
    m_modello.stato().statoMaschera = StatoBollettazione::Stato::VariazioneLdv;
    m_modello.stato().azioneMaschera = StatoBollettazione::Azione::Resetta;
    AggiornaStatoMaschera();
}

void frmBollCarichi::cmdRicercaSped_Click()
{
    m_modello.stato().azioneMaschera = StatoBollettazione::Azione::Resetta;
    m_modello.dataLavoroOggi();
    mostraDataLavoro();
    if (!m_modello.ricercaSpedizioniAmmessa())
        return;
    m_tabellaLavoro->prepara();
    frmRicercaSpedizioni ricerca(m_contesto, this);
    ricerca.setNomeTabella(ArchivioLdv::Archivio);
    ricerca.setCodiceCliente(m_modello.codiceClienteCorrente());
    ricerca.setDataLavoro(m_modello.testoDataLavoro());
    // Only this branch's notes: the window addresses a note by branch, number and year.
    ricerca.setFiliale(m_modello.codiceFiliale());
    ricerca.setRagioneSocialeCliente(barCliente->Caption());
    Dialoghi::esegui(ricerca);
    const QString numero = ricerca.NumLetVett();
    if (numero.isEmpty())
        return;
    m_modello.ldvScelta(numero, ricerca.AnnoLdv());
    const bool caricata = CaricaLdvCliente(numero);
    m_modello.ldvCaricata(caricata, txtColli->text(), txtPallett->text());
}

void frmBollCarichi::CaricaListaNatura()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

void frmBollCarichi::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    CaricaListaNatura();
}

void frmBollCarichi::FormattaNumero(QLineEdit *campo)
{
    // The masked amount boxes show "#,##0.00" when the focus is elsewhere.
    if (campo->hasFocus())
        return;
    if (const auto numero = numeroDigitato(campo->text())) {
        const QString formattato = FormatoNumero::testo(*numero, QStringLiteral("#,##0.00"));
        if (formattato != campo->text())
            campo->setText(formattato);
    }
}

void frmBollCarichi::ImpostaNumero(QLineEdit *campo, const QString &testo)
{
    campo->setText(testo);
    FormattaNumero(campo);
}

void frmBollCarichi::cmdCercaCliente_Click()
{
    if (!m_modello.apriRicercaCliente())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof()) {
        m_modello.ricercaClienteAnnullata();
        return;
    }
    m_modello.clienteScelto(scelto->campo(1).testo(), int((*scelto)[QStringLiteral("CLSTAM")].intero()));
    ConfermaCliente((*scelto)[QStringLiteral("Codice")].testo(), (*scelto)[QStringLiteral("RagioneSociale")].testo());
    cmdData->setEnabled(false);
}

void frmBollCarichi::cmdCercaDest_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    m_modello.destinatarioDaAnagrafica();
    RiempiDatiDestinatario(*scelto);
    cmdSalvaAnagraf->setEnabled(false);
}

void frmBollCarichi::cmdSalvaAnagraf_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    // The library's consignee form, shown modeless.
    const ContestoLibreria &contesto = m_contesto;
    auto *destinatari = m_libreria.apri<frmDestinatari>([&contesto] { return new frmDestinatari(contesto); });
    destinatari->InserisciValori(txtDestinatario->text(), txtIndDestinatario->text(), txtCapDestinatario->text(),
                                 txtLocalitaDest->text(), txtProvDest->text(), txtPivaDest->text());
}

void frmBollCarichi::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(m_modello.dataLavoro());
    Dialoghi::esegui(calendario);
    m_modello.impostaDataLavoro(calendario.DataAttuale());
    mostraDataLavoro();
}

} // namespace spedizioni
