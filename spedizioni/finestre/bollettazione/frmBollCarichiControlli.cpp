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

void maiuscolo(QLineEdit *campo)
{
    const QString m = campo->text().toUpper();
    if (m != campo->text())
        campo->setText(m);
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

void frmBollCarichi::registraControlli()
{
    using S = ControlloCampi::SeFallisce;
    m_controlli = new ControlloCampi(this);
    // Leaving the window or clearing it is never held up by a field, nor are
    // the searches that fill the screen from the register or from a saved note
    // (the consignee search is for an empty consignee).
    m_controlli->senzaControllo(cmdEsci);
    m_controlli->senzaControllo(cmdResetta);
    m_controlli->senzaControllo(cmdCercaDest);
    m_controlli->senzaControllo(cmdRicercaSped);
    m_controlli->escSenzaControllo();

    auto regola = [this](QLineEdit *campo, C r) { return [this, campo, r] { return applica(campo, r); }; };
    m_controlli->aggiungi(txtCodiceCli, [this] { return txtCodiceCli_Validate(); });
    m_controlli->aggiungi(txtMittente, regola(txtMittente, C::Mittente));
    m_controlli->aggiungi(txtIndMitt, regola(txtIndMitt, C::IndMitt));
    m_controlli->aggiungi(txtLocMitt, regola(txtLocMitt, C::LocMitt));
    m_controlli->aggiungi(txtProvMitt, regola(txtProvMitt, C::ProvMitt));
    m_controlli->aggiungi(txtPivaMitt, [this] { return txtPivaMitt_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtDestinatario, regola(txtDestinatario, C::Destinatario));
    m_controlli->aggiungi(txtIndDestinatario, regola(txtIndDestinatario, C::IndDestinatario));
    m_controlli->aggiungi(txtLocalitaDest, [this] { return txtLocalitaDest_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtProvDest, regola(txtProvDest, C::ProvDest));
    m_controlli->aggiungi(txtPivaDest, [this] { return txtPivaDest_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtRifMitt, regola(txtRifMitt, C::RifMitt));
    m_controlli->aggiungi(txtDataRifMitt, regola(txtDataRifMitt, C::DataRifMitt), S::SelezionaTesto);
    m_controlli->aggiungi(txtDataCons, regola(txtDataCons, C::DataCons), S::SelezionaTesto);
    m_controlli->aggiungi(txtPesoKg, regola(txtPesoKg, C::PesoKg), S::SelezionaTesto);
    m_controlli->aggiungi(txtColli, regola(txtColli, C::Colli), S::SelezionaTesto);
    m_controlli->aggiungi(txtCodTar, [this] { return txtCodTar_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtLineaCli, [this] { return txtLineaCli_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtLineaReg, [this] { return txtLineaReg_Validate(); });
    m_controlli->aggiungi(txtVettore, [this] { return txtVettore_Validate(); });
    m_controlli->aggiungi(cmbNaturaMerce, [this] { return cmbNaturaMerce_Validate(); });
}

Messaggi::Risposta frmBollCarichi::mostra(const Avviso &avviso, Messaggi::Pulsanti pulsanti)
{
    return Messaggi::mostra(this, m_modello.testo(avviso), avviso.titoloFinestra ? windowTitle() : TitoloApplicazione,
                            icona(avviso.icona), pulsanti);
}

bool frmBollCarichi::applica(QLineEdit *campo, const Controllo &controllo, AdvancedBar *barraCampo)
{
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
        RiempiDatiLocalita(*c->localita);
    if (c->vettore) {
        txtVettore->setText(c->vettore->codice);
        barVettore->setCaption(c->vettore->ragioneSociale);
    }
    if (c->controllo.maiuscolo)
        maiuscolo(txtLocalitaDest);
    // Filling the client line has run its check: the outcome reads its result.
    const auto esito = m_modello.esitoLocalita(c->controllo.valido);
    if (esito.controllo.avviso)
        mostra(*esito.controllo.avviso);
    if (esito.svuotaLinee) {
        for (QLineEdit *campo : {txtLineaReg, txtLineaVett, txtLineaCli, txtVettore})
            campo->clear();
        for (AdvancedBar *b : {barLineaReg, BarLineaVett, barLineaCli, barVettore})
            b->setCaption(QString());
    }
    return esito.controllo.valido;
}

void frmBollCarichi::RiempiDatiLocalita(const LettureBollettazione::Localita &localita)
{
    txtProvDest->setText(localita.provincia);
    txtLineaReg->setText(localita.regione);
    txtCapDestinatario->setText(localita.cap);
    barLineaReg->setCaption(localita.descrizioneRegione);
    txtLineaCli->setText(localita.linea());
    txtLineaVett->setText(localita.linea());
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
    if (controllo.maiuscolo && testo.toUpper() != testo)
        cmbNaturaMerce->setEditText(testo.toUpper());
    return controllo.valido;
}

// --- lines, tariff, carrier -------------------------------------------------------

bool frmBollCarichi::txtCodTar_Validate()
{
    return applica(txtCodTar, m_modello.controllaCodiceTariffa(txtCodTar->text(), txtLineaCli->text()), barCodTar);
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
    return applica(txtLineaCli, c.controllo, barLineaCli);
}

bool frmBollCarichi::txtLineaReg_Validate()
{
    return applica(txtLineaReg, m_modello.controllaLineaRegione(txtLineaReg->text()), barLineaReg);
}

void frmBollCarichi::txtVettore_Change()
{
    applica(txtVettore, ModelloBollettazione::vettoreCambiato(txtVettore->text()), barVettore);
}

bool frmBollCarichi::txtVettore_Validate()
{
    return applica(txtVettore, m_modello.controllaVettore(txtVettore->text()), barVettore);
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
