#include "ritiri/frmRitiri.h"

#include "ritiri/StatoRitiri.h"
#include "ritiri/frmRicercaRitiro.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "ritiri/LettureRitiri.h"
#include "ritiri/SalvataggioRitiro.h"
#include "ui/ControlloCampi.h"
#include "ui/Dialoghi.h"
#include "ui/Libreria.h"
#include "ui/TestoCampo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusBar>

namespace spedizioni {

frmRitiri::frmRitiri(Libreria &libreria, QWidget *parent)
    : FinestraBollettazione(libreria, StatoRitiri::tabella(), TabellaLavoro::ritiri(libreria.contesto().PercorsoFileIni),
                            parent)
{
    setObjectName(QStringLiteral("frmRitiri"));
    setWindowTitle(QStringLiteral("Immissione Ritiri"));
    QVBoxLayout &colonna = costruisci();
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    colonna.addWidget(StatusBar);
    chkStampa->setChecked(true);
    setFixedSize(pixel(12015), pixel(10080));
}

frmRitiri::~frmRitiri() = default;

void frmRitiri::apri()
{
    apriComune();
    RitiriDaStampare(false);
}

bool frmRitiri::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The amount boxes, the lookups (F12) and the goods-nature list (F11), by the table.
    if (CampiFinestra::filtraEvento(*this, campi(), oggetto, evento))
        return true;
    if (evento->type() != QEvent::KeyPress || oggetto != txtCodiceCli || !cmdCercaCliente->isEnabled())
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    // Enter, or Tab while the frames are closed, leaves the client code for
    // "&Cerca": the code's check runs, and a client it accepts opens the frames.
    if (invio || (tasto->key() == Qt::Key_Tab && !fraDestinatario->isEnabled())) {
        cmdCercaCliente->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// --- modes ---------------------------------------------------------------------------

void frmRitiri::abilitaRiquadri(bool acceso)
{
    fraMittente->setEnabled(acceso);
    fraDestinatario->setEnabled(acceso);
    fraBollettazione->setEnabled(acceso);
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

// --- the client, the pickup search -----------------------------------------------------

void frmRitiri::MostraCliente(const LettureBollettazione::Cliente &cliente)
{
    // The sender is the client's premises, where the goods are collected.
    CampiFinestra::copia(*this, datiCliente(), cliente);
}

void frmRitiri::cmdRicercaSped_Click()
{
    m_modello.stato().azioneMaschera = StatoBollettazione::Azione::Resetta;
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

bool frmRitiri::CaricaRitiroDaNumero(const ChiaveLdv &chiave)
{
    const auto cliente = numeroDigitato(m_modello.codiceClienteCorrente());
    if (!cliente)
        return false;
    Recordset ritiro;
    {
        Connessione conn = m_contesto.connessioni().apri();
        ritiro = LettureRitiri::ritiroCliente(conn, chiave, Valore(*cliente));
    }
    if (ritiro.vuoto())
        return false;
    // The freight terms of a stored pickup cannot be changed.
    cmbPorto->setEnabled(false);
    if (const Valore &data = ritiro[QStringLiteral("LEDTLV")]; !data.nullo()) {
        m_modello.impostaDataLavoro(data.data());
        mostraDataLavoro();
    }
    // Each box receives its column as the clerk would type it, so its change
    // reaction runs (the client line looks its zone up, a carrier "0" disappears).
    CampiFinestra::carica(*this, campi(), ritiro, &Campo::colonna, TestoCampo);
    return true;
}

} // namespace spedizioni
