// Field checks of the pickup window: the note-entry window's rules, each run
// when the focus is about to leave its field; a check that returns false keeps
// the focus there. What a check decides is the model's; here it is applied.

#include "ritiri/frmRitiri.h"

#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ControlloCampi.h"
#include "ui/Messaggi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace spedizioni {

using C = CampoBollettazione;

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");

// A text a check rewrites is shown from its beginning, as one the window wrote.
void riscrivi(QLineEdit *campo, const QString &testo)
{
    campo->setText(testo);
    campo->setCursorPosition(0);
}

void maiuscolo(QLineEdit *campo)
{
    const QString m = campo->text().toUpper();
    if (m != campo->text())
        riscrivi(campo, m);
}

Messaggi::Icona icona(Avviso::Icona i)
{
    switch (i) {
    case Avviso::Icona::Critica:
        return Messaggi::Icona::Critica;
    case Avviso::Icona::Domanda:
        return Messaggi::Icona::Domanda;
    case Avviso::Icona::Esclamazione:
        return Messaggi::Icona::Esclamazione;
    case Avviso::Icona::Informazione:
        return Messaggi::Icona::Informazione;
    case Avviso::Icona::Nessuna:
        break;
    }
    return Messaggi::Icona::Nessuna;
}

} // namespace

Messaggi::Risposta frmRitiri::mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti)
{
    // The line and zone messages are titled as the note-entry window's.
    return Messaggi::mostra(this, m_modello.testo(avviso),
                            avviso.titoloFinestra ? QStringLiteral("Bollettazione") : TitoloApplicazione,
                            icona(avviso.icona), pulsanti);
}

bool frmRitiri::applica(QLineEdit *campo, const Controllo &controllo)
{
    AdvancedBar *barraCampo = CampiFinestra::barraDi(*this, campi(), campo);
    if (controllo.svuota)
        campo->clear();
    if (barraCampo && controllo.didascalia)
        barraCampo->setCaption(*controllo.didascalia);
    if (controllo.avviso)
        mostra(*controllo.avviso);
    if (controllo.maiuscolo)
        maiuscolo(campo);
    return controllo.valido;
}

bool frmRitiri::applica(QLineEdit *campo, CampoBollettazione regola)
{
    // A masked date box is read as the legacy box reads, empty mask included.
    const auto *data = qobject_cast<CampoData *>(campo);
    return applica(campo, m_modello.controlla(regola, data ? data->testo() : campo->text()));
}

bool frmRitiri::controllaCampo(CampoBollettazione campo)
{
    switch (campo) {
    case C::LocalitaDest:
        return txtLocalitaDest_Validate();
    case C::LineaCli:
        return txtLineaCli_Validate();
    case C::NaturaMerce:
        return cmbNaturaMerce_Validate();
    case C::Destinatario:
        return applica(txtDestinatario, campo);
    case C::RifMitt:
        return applica(txtRifMitt, campo);
    case C::DataRifMitt:
        return applica(txtDataRifMitt, campo);
    case C::PesoKg:
        return applica(txtPesoKg, campo);
    case C::Colli:
        return applica(txtColli, campo);
    default:
        return true;
    }
}

// --- client ---------------------------------------------------------------------

void frmRitiri::txtCodiceCli_Change()
{
    m_modello.codiceClienteCambiato(txtCodiceCli->text());
}

bool frmRitiri::txtCodiceCli_Validate()
{
    const auto esito = m_modello.controllaCodiceCliente(txtCodiceCli->text());
    if (esito.avviso)
        mostra(*esito.avviso);
    if (esito.cliente) {
        LettureBollettazione::Cliente cliente = *esito.cliente;
        cliente.codice = txtCodiceCli->text();
        ConfermaCliente(cliente);
    }
    return true;
}

void frmRitiri::ConfermaCliente(const LettureBollettazione::Cliente &cliente)
{
    if (txtCodiceCli->text() != cliente.codice)
        txtCodiceCli->setText(cliente.codice);
    // The sender is the client's premises, where the goods are collected.
    CampiFinestra::copia(*this, datiCliente(), cliente);
    txtCodiceCli->setReadOnly(true);
    cmdData->setEnabled(false);
    AggiornaStato();
    // The client box is locked now: the clerk goes on with the consignee.
    QTimer::singleShot(0, this, [this] {
        QWidget *f = focusWidget();
        if (fraDestinatario->isEnabled() && (!f || f == txtCodiceCli || !f->isEnabled()))
            txtDestinatario->setFocus(Qt::OtherFocusReason);
    });
}

// --- consignee ------------------------------------------------------------------

void frmRitiri::txtDestinatario_Change()
{
    const auto pulsanti = m_modello.destinatarioCambiato(txtDestinatario->text());
    if (pulsanti.cerca)
        cmdCercaDest->setEnabled(*pulsanti.cerca);
    if (pulsanti.salva)
        cmdSalvaAnagraf->setEnabled(*pulsanti.salva);
}

bool frmRitiri::txtLocalitaDest_Validate()
{
    const auto c = m_modello.controllaLocalita(txtLocalitaDest->text());
    if (!c)
        return true;
    if (c->controllo.avviso)
        mostra(*c->controllo.avviso);
    if (c->localita)
        CampiFinestra::copia(*this, datiLocalita(), *c->localita);
    if (c->vettore)
        CampiFinestra::copia(*this, datiVettore(), *c->vettore);
    if (c->controllo.maiuscolo)
        maiuscolo(txtLocalitaDest);
    // Filling the client line has run its check: the outcome reads its result.
    const auto esito = m_modello.esitoLocalita(c->controllo.valido);
    if (esito.controllo.avviso)
        mostra(*esito.controllo.avviso);
    if (esito.svuotaLinee)
        CampiFinestra::svuota(*this, campi(), {txtLineaReg, txtLineaVett, txtLineaCli});
    return esito.controllo.valido;
}

// --- VAT numbers ----------------------------------------------------------------

bool frmRitiri::ControllaPartitaIva(QLineEdit *campo)
{
    const auto domanda = ModelloBollettazione::controllaPartitaIva(campo->text());
    return !domanda || mostra(*domanda, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

bool frmRitiri::txtPivaDest_Validate()
{
    return ControllaPartitaIva(txtPivaDest);
}

bool frmRitiri::txtPivaMitt_Validate()
{
    return ControllaPartitaIva(txtPivaMitt);
}

// --- goods nature -------------------------------------------------------------------

bool frmRitiri::cmbNaturaMerce_Validate()
{
    const QString testo = cmbNaturaMerce->currentText();
    const Controllo controllo = m_modello.controlla(C::NaturaMerce, testo);
    if (controllo.avviso)
        mostra(*controllo.avviso);
    if (controllo.maiuscolo && testo.toUpper() != testo) {
        cmbNaturaMerce->setEditText(testo.toUpper());
        cmbNaturaMerce->lineEdit()->setCursorPosition(0);
    }
    return controllo.valido;
}

// --- lines, tariff, carrier -------------------------------------------------------

bool frmRitiri::txtCodTar_Validate()
{
    // The bar keeps the lookup's description, whatever the code.
    Controllo c = m_modello.controllaCodiceTariffa(txtCodTar->text(), txtLineaCli->text());
    c.didascalia.reset();
    return applica(txtCodTar, c);
}

void frmRitiri::txtLineaCli_Change()
{
    // The check runs as soon as the code is long enough, whoever wrote it.
    if (ModelloBollettazione::lineaDaControllareSubito(txtLineaCli->text()))
        txtLineaCli_Validate();
}

bool frmRitiri::txtLineaCli_Validate()
{
    const auto c = m_modello.controllaLinea(txtLineaCli->text());
    if (c.controllo.didascalia)
        BarLineaVett->setCaption(*c.controllo.didascalia);
    if (c.lineaVettore)
        txtLineaVett->setText(*c.lineaVettore);
    return applica(txtLineaCli, c.controllo);
}

bool frmRitiri::txtLineaReg_Validate()
{
    return applica(txtLineaReg, m_modello.controllaLineaRegione(txtLineaReg->text()));
}

void frmRitiri::txtVettore_Change()
{
    applica(txtVettore, ModelloBollettazione::vettoreCambiato(txtVettore->text()));
}

bool frmRitiri::txtVettore_Validate()
{
    return applica(txtVettore, m_modello.controllaVettore(txtVettore->text()));
}

// --- before storing a new pickup ---------------------------------------------------

bool frmRitiri::ControllaCampi()
{
    // The first field missing runs its own check, which shows its message.
    const auto manca = ModelloBollettazione::primoObbligatorioMancante(ValoriSchermo());
    if (!manca)
        return true;
    controllaCampo(*manca);
    return false;
}

} // namespace spedizioni
