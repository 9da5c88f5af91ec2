// Field checks of the entry window: each runs when the focus is about to leave
// its field; a check that returns false keeps the focus there. What a check
// decides is the model's; here it is applied to the controls.

#include "bollettazione/frmBollCarichi.h"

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

Messaggi::Risposta frmBollCarichi::mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti)
{
    return Messaggi::mostra(this, m_modello.testo(avviso), avviso.titoloFinestra ? windowTitle() : TitoloApplicazione,
                            icona(avviso.icona), pulsanti);
}

bool frmBollCarichi::applica(QLineEdit *campo, const Controllo &controllo)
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

bool frmBollCarichi::applica(QLineEdit *campo, CampoBollettazione regola)
{
    // A masked date box is read as the legacy box reads, empty mask included.
    const auto *data = qobject_cast<CampoData *>(campo);
    return applica(campo, m_modello.controlla(regola, data ? data->testo() : campo->text()));
}

bool frmBollCarichi::controllaCampo(CampoBollettazione campo)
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

void frmBollCarichi::txtCodiceCli_Change()
{
    m_modello.codiceClienteCambiato(txtCodiceCli->text());
}

bool frmBollCarichi::txtCodiceCli_Validate()
{
    const auto esito = m_modello.controllaCodiceCliente(txtCodiceCli->text());
    if (esito.avviso)
        mostra(*esito.avviso);
    if (esito.cliente)
        ConfermaCliente(txtCodiceCli->text(), esito.cliente->ragioneSociale);
    return true;
}

void frmBollCarichi::ConfermaCliente(const QString &codice, const QString &ragioneSociale)
{
    if (txtCodiceCli->text() != codice)
        txtCodiceCli->setText(codice);
    barCliente->setCaption(ragioneSociale);
    MostraModoStampa();
    txtCodiceCli->setReadOnly(true);
    AggiornaStatoMaschera();
    // The client box is locked now: the clerk goes on with the consignee.
    QTimer::singleShot(0, this, [this] {
        QWidget *f = focusWidget();
        if (fraDestinatario->isEnabled() && (!f || f == txtCodiceCli || !f->isEnabled()))
            txtDestinatario->setFocus(Qt::OtherFocusReason);
    });
}

void frmBollCarichi::MostraModoStampa()
{
    const QString testo = ModelloBollettazione::testoModoStampa(m_modello.modoStampa());
    if (!testo.isEmpty())
        m_pannelli[0]->setText(testo);
}

// --- consignee ------------------------------------------------------------------

void frmBollCarichi::txtDestinatario_Change()
{
    const auto pulsanti = m_modello.destinatarioCambiato(txtDestinatario->text());
    if (pulsanti.cerca)
        cmdCercaDest->setEnabled(*pulsanti.cerca);
    if (pulsanti.salva)
        cmdSalvaAnagraf->setEnabled(*pulsanti.salva);
}

bool frmBollCarichi::txtLocalitaDest_Validate()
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
        CampiFinestra::svuota(*this, campi(), {txtLineaReg, txtLineaVett, txtLineaCli, txtVettore});
    return esito.controllo.valido;
}

// --- VAT numbers ----------------------------------------------------------------

bool frmBollCarichi::ControllaPartitaIva(QLineEdit *campo)
{
    const auto domanda = ModelloBollettazione::controllaPartitaIva(campo->text());
    return !domanda || mostra(*domanda, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

bool frmBollCarichi::txtPivaDest_Validate()
{
    return ControllaPartitaIva(txtPivaDest);
}

bool frmBollCarichi::txtPivaMitt_Validate()
{
    return ControllaPartitaIva(txtPivaMitt);
}

// --- goods nature -------------------------------------------------------------------

bool frmBollCarichi::cmbNaturaMerce_Validate()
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

bool frmBollCarichi::txtCodTar_Validate()
{
    return applica(txtCodTar, m_modello.controllaCodiceTariffa(txtCodTar->text(), txtLineaCli->text()));
}

void frmBollCarichi::txtLineaCli_Change()
{
    // The check runs as soon as the code is long enough, whoever wrote it.
    if (ModelloBollettazione::lineaDaControllareSubito(txtLineaCli->text()))
        txtLineaCli_Validate();
}

bool frmBollCarichi::txtLineaCli_Validate()
{
    const auto c = m_modello.controllaLinea(txtLineaCli->text());
    if (c.controllo.didascalia)
        BarLineaVett->setCaption(*c.controllo.didascalia);
    if (c.lineaVettore)
        txtLineaVett->setText(*c.lineaVettore);
    return applica(txtLineaCli, c.controllo);
}

bool frmBollCarichi::txtLineaReg_Validate()
{
    return applica(txtLineaReg, m_modello.controllaLineaRegione(txtLineaReg->text()));
}

void frmBollCarichi::txtVettore_Change()
{
    applica(txtVettore, ModelloBollettazione::vettoreCambiato(txtVettore->text()));
}

bool frmBollCarichi::txtVettore_Validate()
{
    return applica(txtVettore, m_modello.controllaVettore(txtVettore->text()));
}

// --- before issuing a new note ------------------------------------------------------

bool frmBollCarichi::ControllaCampiObbligatori()
{
    // The first field missing runs its own check, which shows its message.
    const auto manca = ModelloBollettazione::primoObbligatorioMancante(ValoriSchermo());
    if (!manca)
        return true;
    controllaCampo(*manca);
    return false;
}

} // namespace spedizioni
