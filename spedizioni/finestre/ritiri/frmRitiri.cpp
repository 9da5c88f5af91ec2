#include "ritiri/frmRitiri.h"

#include "frmDestinatari.h"
#include "ritiri/StatoRitiri.h"
#include "ritiri/frmRicercaRitiro.h"

#include "Sistema.h"
#include "TabellaLavoro.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "ritiri/SalvataggioRitiro.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/ModuloPrincipaleFinestre.h"
#include "ui/frmCalendario.h"
#include "ui/frmRicerca.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusBar>

namespace spedizioni {

using StatoBollettazione::Azione;
using StatoBollettazione::Stato;

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");

// Sizes in the legacy twips, 15 to a pixel.
constexpr int pixel(int twips) { return twips / 15; }

} // namespace

frmRitiri::frmRitiri(Libreria &libreria, QWidget *parent)
    : QDialog(parent),
      m_libreria(libreria),
      m_contesto(libreria.contesto()),
      m_tabellaLavoro(std::make_unique<TabellaPostazioneLdv>(m_contesto, TabellaLavoro::ritiri(m_contesto.PercorsoFileIni))),
      m_modello(m_contesto)
{
    setObjectName(QStringLiteral("frmRitiri"));
    setWindowTitle(QStringLiteral("Immissione Ritiri"));
    ConfineErrori::di(this).impostaTitolo(TitoloApplicazione);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    m_controlli = new ControlloCampi(this);
    m_controlli->escSenzaControllo();
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 0);
    colonna->setSpacing(4);
    CampiFinestra::costruisci(*this, riquadri(), campi(), *colonna, *m_controlli, this);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    colonna->addWidget(StatusBar);
    chkStampa->setChecked(true);
    collegaComandi();
    setFixedSize(pixel(12015), pixel(10080));
}

frmRitiri::~frmRitiri() = default;

void frmRitiri::collegaComandi()
{
    using Titolo = ConfineErrori::Titolo;
    ConfineErrori &confine = ConfineErrori::di(this);
    confine.collega(cmdCercaCliente, &QPushButton::clicked, this, &frmRitiri::cmdCercaCliente_Click);
    confine.collega(cmdData, &QPushButton::clicked, this, &frmRitiri::cmdData_Click);
    confine.collega(cmdCercaDest, &QPushButton::clicked, this, &frmRitiri::cmdCercaDest_Click);
    confine.collega(cmdSalvaAnagraf, &QPushButton::clicked, this, &frmRitiri::cmdSalvaAnagraf_Click);
    // Issuing reports its errors under the caption and the error's source.
    confine.collega(cmdEsegui, &QPushButton::clicked, this, &frmRitiri::cmdEsegui_Click, Titolo::FinestraEOrigine);
    confine.collega(cmdResetta, &QPushButton::clicked, this, &frmRitiri::cmdResetta_Click);
    confine.collega(cmdRicercaSped, &QPushButton::clicked, this, &frmRitiri::cmdRicercaSped_Click,
                    Titolo::FinestraEOrigine);
    confine.collega(cmdEsci, &QPushButton::clicked, this, &frmRitiri::close);

    confine.collega(txtCodiceCli, &QLineEdit::textChanged, this, &frmRitiri::txtCodiceCli_Change);
    confine.collega(txtDestinatario, &QLineEdit::textChanged, this, &frmRitiri::txtDestinatario_Change);
    confine.collega(txtLineaCli, &QLineEdit::textChanged, this, &frmRitiri::txtLineaCli_Change);
    confine.collega(txtVettore, &QLineEdit::textChanged, this, &frmRitiri::txtVettore_Change);
}

void frmRitiri::apri()
{
    CaricaListaNatura();
    mostraDataLavoro();
    m_modello.leggiCodiceFiliale();
    AggiornaStato();
    m_tabellaLavoro->prepara();
    CaricaPorti();
    if (cmbPorto->count() > 0)
        cmbPorto->setCurrentIndex(0);
    RitiriDaStampare(false);
}

QString frmRitiri::NomeTabellaLavoro() const
{
    return m_tabellaLavoro->nome();
}

void frmRitiri::mostraDataLavoro()
{
    lblDataLav->setText(m_modello.testoDataLavoro());
}

void frmRitiri::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (m_chiusa)
        return;
    m_chiusa = true;
    RitiriDaStampare(true);
    emit Uscita();
}

void frmRitiri::reject()
{
    // Escape closes the window as "&Esci".
    close();
}

bool frmRitiri::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (CampiFinestra::importo(*this, campi(), oggetto))
            CampiFinestra::formattaImporto(*static_cast<QLineEdit *>(oggetto));
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    if (const auto azione = CampiFinestra::azioneTasto(*this, campi(), oggetto, tasto->key(), tasto->modifiers())) {
        ConfineErrori::di(this).esegui(azione);
        return true;
    }
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    // Enter, or Tab while the frames are closed, leaves the client code for
    // "&Cerca": the code's check runs, and a client it accepts opens the frames.
    if (oggetto == txtCodiceCli && cmdCercaCliente->isEnabled() &&
        (invio || (tasto->key() == Qt::Key_Tab && !fraDestinatario->isEnabled()))) {
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// --- modes ---------------------------------------------------------------------------

void frmRitiri::AggiornaStato()
{
    StatoRitiri::AggiornaStato(m_modello.stato(), *this);
}

QString frmRitiri::testoCodiceCliente() const
{
    return txtCodiceCli->text();
}

void frmRitiri::impostaTestoCodiceCliente(const QString &testo)
{
    txtCodiceCli->setText(testo);
}

void frmRitiri::abilitaRiquadri(bool acceso)
{
    fraMittente->setEnabled(acceso);
    fraDestinatario->setEnabled(acceso);
    fraBollettazione->setEnabled(acceso);
}

void frmRitiri::abilitaRicercaSped(bool acceso)
{
    cmdRicercaSped->setEnabled(acceso);
}

void frmRitiri::abilitaEmetti(bool acceso)
{
    cmdEsegui->setEnabled(acceso);
}

void frmRitiri::abilitaCerca(bool acceso)
{
    cmdCercaCliente->setEnabled(acceso);
}

void frmRitiri::abilitaCambia(bool acceso)
{
    cmdData->setEnabled(acceso);
}

void frmRitiri::fuocoSuInizio()
{
    cmdCercaCliente->setFocus(Qt::OtherFocusReason);
}

void frmRitiri::ResettaSchermo()
{
    m_modello.resetta();
    m_trovato = {};
    // A field left pending is not checked against a cleared screen.
    m_controlli->dimentica();
    CampiFinestra::azzera(*this, campi());
    txtCodiceCli->setReadOnly(false);
    mostraDataLavoro();
}

// --- commands ------------------------------------------------------------------------

void frmRitiri::cmdResetta_Click()
{
    m_modello.stato().statoMaschera = Stato::VariazioneLdv;
    m_modello.stato().azioneMaschera = Azione::Resetta;
    AggiornaStato();
}

void frmRitiri::CaricaListaNatura()
{
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

void frmRitiri::aggiungiNaturaMerce()
{
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    CaricaListaNatura();
}

void frmRitiri::cmdCercaCliente_Click()
{
    if (!m_modello.apriRicercaCliente())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 1, QStringLiteral("Clien"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof()) {
        m_modello.ricercaClienteAnnullata();
        return;
    }
    const Recordset &r = *scelto;
    const LettureBollettazione::Cliente cliente{
        r[QStringLiteral("Codice")].testo(),    r[QStringLiteral("RagioneSociale")].testo(), 0,
        r[QStringLiteral("Indirizzo")].testo(), r[QStringLiteral("CLCAP")].testo(),          r[QStringLiteral("Localita")].testo(),
        r[QStringLiteral("Provincia")].testo(), r[QStringLiteral("Iva")].testo()};
    m_modello.clienteScelto(cliente.codice, 0);
    ConfermaCliente(cliente);
}

void frmRitiri::cmdCercaDest_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    const auto scelto = ModuloPrincipale::CercaAnagrafica(m_contesto, 3, QStringLiteral("destinatari"),
                                                          OpzioniRicerca::Spedizioni(), this);
    if (!scelto || scelto->eof() || scelto->bof())
        return;
    m_modello.destinatarioDaAnagrafica();
    MostraDestinatario(*scelto);
    cmdSalvaAnagraf->setEnabled(false);
}

void frmRitiri::cmdSalvaAnagraf_Click()
{
    if (!m_modello.destinatarioModificabile())
        return;
    const ContestoLibreria &contesto = m_contesto;
    auto *destinatari = m_libreria.apri<frmDestinatari>([&contesto] { return new frmDestinatari(contesto); });
    const NuovoRitiro v = ValoriSchermo();
    destinatari->InserisciValori(v.destinatario, v.indDestinatario, v.capDestinatario, v.localitaDest, v.provDest,
                                 v.pivaDest);
}

void frmRitiri::cmdData_Click()
{
    frmCalendario calendario(OpzioniCalendario::Spedizioni(), this);
    calendario.setDataAttuale(m_modello.dataLavoro());
    Dialoghi::esegui(calendario);
    m_modello.impostaDataLavoro(calendario.DataAttuale());
    mostraDataLavoro();
}

void frmRitiri::cmdRicercaSped_Click()
{
    m_modello.stato().azioneMaschera = Azione::Resetta;
    m_modello.dataLavoroOggi();
    mostraDataLavoro();
    if (!m_modello.ricercaSpedizioniAmmessa())
        return;
    frmRicercaRitiro ricerca(m_contesto, this);
    ricerca.setCodiceCliente(m_modello.codiceClienteCorrente());
    ricerca.setDataLavoro(m_modello.testoDataLavoro());
    ricerca.setRagioneSocialeCliente(barCliente->Caption());
    Dialoghi::esegui(ricerca);
    const QString numero = ricerca.NumLetVett();
    if (numero.isEmpty())
        return;
    const ChiaveLdv chiave{ricerca.FilialeLdv(), numero.toLongLong(), ricerca.AnnoLdv()};
    const bool caricato = CaricaRitiroDaNumero(chiave);
    m_modello.ldvCaricata(caricato);
    m_trovato = caricato ? chiave : ChiaveLdv{};
}

} // namespace spedizioni
