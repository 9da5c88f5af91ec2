// Field checks of the entry window: each runs when the focus is about to leave
// its field; a check that returns false keeps the focus there.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/LettureBollettazione.h"
#include "bollettazione/MessaggiCampo.h"

#include "FiscalCodeChecker.h"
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

using Messaggi::Icona;
using StatoBollettazione::Azione;
using StatoBollettazione::Stato;

namespace {

// The first title is what messaggioCampo falls back to; the second heads the line and tariff
// errors raised while a locality or client line is checked.
const QString TitoloApplicazione = QStringLiteral("Spedizioni");
const QString TitoloBollettazione = QStringLiteral("Bollettazione");

// The text is rewritten only when it differs, because setText moves the cursor to the end and
// drops the undo history. It also ends the loop with txtLineaCli_Change: the second pass finds
// capitals and writes nothing.
void maiuscolo(QLineEdit *campo)
{
    const QString m = campo->text().toUpper();
    if (m != campo->text())
        campo->setText(m);
}

} // namespace

// Ties each field to its check. Fields whose check can refuse are registered with their own
// function; those that only need capitals go through the wrapper below and always let the focus
// go.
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

    // Turns an action without a result into a check that returns true. The action is captured by
    // copy, since the wrapper outlives this call.
    auto sempre = [](auto azione) {
        return [azione] {
            azione();
            return true;
        };
    };
    m_controlli->aggiungi(txtCodiceCli, [this] { return txtCodiceCli_Validate(); });
    m_controlli->aggiungi(txtMittente, sempre([this] {
        if (!m_stato.saltaControlli && !txtMittente->text().isEmpty())
            maiuscolo(txtMittente);
    }));
    m_controlli->aggiungi(txtIndMitt, sempre([this] { maiuscolo(txtIndMitt); }));
    m_controlli->aggiungi(txtLocMitt, sempre([this] { maiuscolo(txtLocMitt); }));
    m_controlli->aggiungi(txtProvMitt, sempre([this] { maiuscolo(txtProvMitt); }));
    m_controlli->aggiungi(txtPivaMitt, [this] { return txtPivaMitt_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtDestinatario, [this] { return txtDestinatario_Validate(); });
    m_controlli->aggiungi(txtIndDestinatario, sempre([this] { maiuscolo(txtIndDestinatario); }));
    m_controlli->aggiungi(txtLocalitaDest, [this] { return txtLocalitaDest_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtProvDest, sempre([this] { maiuscolo(txtProvDest); }));
    m_controlli->aggiungi(txtPivaDest, [this] { return txtPivaDest_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtRifMitt, [this] { return txtRifMitt_Validate(); });
    m_controlli->aggiungi(txtDataRifMitt, [this] { return txtDataRifMitt_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtDataCons, [this] { return txtDataCons_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtPesoKg, [this] { return txtPesoKg_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtColli, [this] { return txtColli_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtCodTar, [this] { return txtCodTar_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtLineaCli, [this] { return txtLineaCli_Validate(); }, S::SelezionaTesto);
    m_controlli->aggiungi(txtLineaReg, [this] { return txtLineaReg_Validate(); });
    m_controlli->aggiungi(txtVettore, [this] { return txtVettore_Validate(); });
    m_controlli->aggiungi(cmbNaturaMerce, [this] { return cmbNaturaMerce_Validate(); });
}

QString frmBollCarichi::MessaggioCampo(int indice) const
{
    return MessaggiCampo::MessaggioCampo(m_contesto.PercorsoFileIni, indice);
}

// An empty title selects the application's own. The icon arrives as a plain number and is cast
// back, so callers must pass a value of Icona.
void frmBollCarichi::messaggioCampo(int indice, int icona, const QString &titolo)
{
    Messaggi::mostra(this, MessaggioCampo(indice), titolo.isEmpty() ? TitoloApplicazione : titolo,
                     static_cast<Icona>(icona));
}

// --- client ---------------------------------------------------------------------

void frmBollCarichi::txtCodiceCli_Change()
{
    m_codiceClienteDigitato = !txtCodiceCli->text().isEmpty();
}

// Returns true on every path: a missing or unknown code is reported but does not hold the focus.
// What tells success from failure is m_clienteConfermato, set by ConfermaCliente, and once it is
// set the code is not looked up again.
bool frmBollCarichi::txtCodiceCli_Validate()
{
    if (m_clienteConfermato)
        return true;
    // Stored before it is checked, so it also holds a code that turns out to be wrong.
    // TariffaZonaPresente reads it later to find the client's tariffs.
    m_codiceClienteCorrente = txtCodiceCli->text();
    if (!numeroDigitato(m_codiceClienteCorrente)) {
        Messaggi::mostra(this, QStringLiteral("Codice cliente assente o errato"), TitoloApplicazione,
                         Icona::Esclamazione);
        return true;
    }
    const auto cliente = letture().cliente(m_codiceClienteCorrente);
    if (!cliente) {
        Messaggi::mostra(this, QStringLiteral("Codice Cliente Inesistente"), TitoloApplicazione, Icona::Informazione);
        return true;
    }
    ConfermaCliente(txtCodiceCli->text(), cliente->ragioneSociale, cliente->modoStampa);
    return true;
}

// Locks the client in and moves the window to its next state. It leaves m_codiceClienteCorrente
// alone, so the caller must have set that field for the tariff checks to look at the same client.
void frmBollCarichi::ConfermaCliente(const QString &codice, const QString &ragioneSociale, int modoStampa)
{
    if (txtCodiceCli->text() != codice)
        txtCodiceCli->setText(codice);
    barCliente->setCaption(ragioneSociale);
    m_modoStampa = modoStampa;
    MostraModoStampa();
    m_clienteConfermato = true;
    txtCodiceCli->setReadOnly(true);
    m_stato.azioneMaschera = Azione::ClienteScelto;
    AggiornaStatoMaschera();
    // The client box is locked now: the clerk goes on with the consignee.
    QTimer::singleShot(0, this, [this] {
        // Deferred to the event loop so that the state change and the focus move in progress
        // finish first. The focus is moved only if no widget has it, the client box still has it,
        // or its holder is disabled; a field the clerk has already reached is left alone.
        QWidget *f = focusWidget();
        if (fraDestinatario->isEnabled() && (!f || f == txtCodiceCli || !f->isEnabled()))
            txtDestinatario->setFocus(Qt::OtherFocusReason);
    });
}

void frmBollCarichi::MostraModoStampa()
{
    // A mode outside 0 to 3 has no text, and the panel then keeps what it showed before.
    const QString testo = TestoModoStampa(m_modoStampa);
    if (!testo.isEmpty())
        m_pannelli[0]->setText(testo);
}

QString frmBollCarichi::TestoModoStampa(int modo)
{
    switch (modo) {
    case 0:
        return QStringLiteral("Modo stampa: Stampa Lettera di Vettura + Etichetta");
    case 1:
        return QStringLiteral("Modo stampa: Stampa solo Lettera di vettura");
    case 2:
        return QStringLiteral("Modo stampa: Stampa solo Etichetta");
    case 3:
        return QStringLiteral("Modo stampa: non Stampare");
    default:
        return {};
    }
}

// --- consignee ------------------------------------------------------------------

void frmBollCarichi::txtDestinatario_Change()
{
    // An empty box reopens the search and forgets that the name came from the register. A typed
    // name closes the search, unless m_destinatarioDaAnagrafica is set; code that fills the box
    // from the register must therefore set the flag before writing the text.
    if (txtDestinatario->text().isEmpty()) {
        cmdCercaDest->setEnabled(true);
        cmdSalvaAnagraf->setEnabled(true);
        m_destinatarioDaAnagrafica = false;
    } else if (!m_destinatarioDaAnagrafica) {
        cmdCercaDest->setEnabled(false);
    }
}

bool frmBollCarichi::txtDestinatario_Validate()
{
    if (m_stato.saltaControlli)
        return true;
    if (txtDestinatario->text().isEmpty()) {
        messaggioCampo(3);
        return false;
    }
    maiuscolo(txtDestinatario);
    return true;
}

// Looks up the locality, fills the fields that depend on it and then decides on the focus from two
// flags. Those flags are set by the client line and tariff checks, which run as a side effect of
// filling txtLineaCli.
bool frmBollCarichi::txtLocalitaDest_Validate()
{
    if (m_stato.saltaControlli)
        return true;
    bool tieni = false;
    const QString nome = txtLocalitaDest->text();
    if (nome.isEmpty()) {
        messaggioCampo(3);
        tieni = true;
    } else {
        // Writing the client line fires txtLineaCli_Change, so by the time this call returns the
        // line and its tariff have been checked. An unknown locality only gives a warning and does
        // not itself hold the focus.
        if (const auto l = letture().localita(nome))
            RiempiDatiLocalita(l->provincia, l->regione, l->capoluogo, l->cap, l->descrizioneRegione);
        else
            Messaggi::mostra(this, QStringLiteral("Località inesistente inserirla nella tabella località"),
                             TitoloApplicazione, Icona::Esclamazione);
        // The default carrier is proposed whether or not the locality was found, and it replaces a
        // carrier already typed.
        if (const auto v = letture().vettorePredefinito()) {
            txtVettore->setText(v->codice);
            barVettore->setCaption(v->ragioneSociale);
        }
        maiuscolo(txtLocalitaDest);
    }
    // This is where a tariff missing for the zone is reported, since txtLineaCli_Validate stays
    // silent about it.
    if (m_tariffaZonaAssente) {
        messaggioCampo(10, int(Icona::Critica), TitoloBollettazione);
        tieni = true;
    }
    // The message for an unknown line was already shown by txtLineaCli_Validate, so here the line
    // and carrier fields are just emptied. Clearing txtLineaCli does not start its check again, as
    // that needs two characters.
    if (m_lineaInesistente) {
        tieni = true;
        for (QLineEdit *c : {txtLineaReg, txtLineaVett, txtLineaCli, txtVettore})
            c->clear();
        for (AdvancedBar *b : {barLineaReg, BarLineaVett, barLineaCli, barVettore})
            b->setCaption(QString());
    }
    return !tieni;
}

void frmBollCarichi::RiempiDatiLocalita(const QString &provincia, const QString &regione, bool capoluogo,
                                        const QString &cap, const QString &descrizioneRegione)
{
    txtProvDest->setText(provincia);
    txtLineaReg->setText(regione);
    txtCapDestinatario->setText(cap);
    barLineaReg->setCaption(descrizioneRegione);
    // A provincial capital uses the province code as its line, other places add a P: with province
    // MI the line is MI for the capital and MIP elsewhere. Both have two characters or more,
    // enough to start the check of the client line.
    const QString linea = capoluogo ? provincia : provincia + u'P';
    txtLineaCli->setText(linea);
    txtLineaVett->setText(linea);
}

// --- VAT numbers ----------------------------------------------------------------

bool frmBollCarichi::ControllaPartitaIva(QLineEdit *campo)
{
    // The number is optional, so an empty box passes without a question.
    if (campo->text().isEmpty())
        return true;
    FiscalCodeChecker verifica;
    verifica.setPartitaIva(campo->text());
    if (verifica.partitaIvaValida())
        return true;
    // A number that fails the check can still be kept: the clerk's Yes releases the focus, any
    // other answer holds it.
    return Messaggi::mostra(this, QStringLiteral("Iva errata utilizzare il valore anche se errato?"),
                            TitoloApplicazione, Icona::Domanda, Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

bool frmBollCarichi::txtPivaDest_Validate()
{
    return ControllaPartitaIva(txtPivaDest);
}

bool frmBollCarichi::txtPivaMitt_Validate()
{
    return ControllaPartitaIva(txtPivaMitt);
}

// --- references, dates, quantities ------------------------------------------------

bool frmBollCarichi::txtRifMitt_Validate()
{
    if (m_stato.saltaControlli)
        return true;
    if (txtRifMitt->text().isEmpty()) {
        messaggioCampo(1);
        return false;
    }
    return true;
}

bool frmBollCarichi::txtDataRifMitt_Validate()
{
    // This date is required and is checked even while saltaControlli is set, unlike the reference
    // above.
    if (CampoData::DataValida(txtDataRifMitt->testo()))
        return true;
    messaggioCampo(2);
    return false;
}

bool frmBollCarichi::txtDataCons_Validate()
{
    // The delivery date may be left out, so an empty box is tested before the date itself.
    if (txtDataCons->vuoto() || CampoData::DataValida(txtDataCons->testo()))
        return true;
    Messaggi::mostra(this, QStringLiteral("Inserire una data valida."), TitoloApplicazione);
    return false;
}

bool frmBollCarichi::txtPesoKg_Validate()
{
    // The result is an optional, and the test asks whether there is a number, not whether it
    // differs from zero: a typed 0 passes. The same holds for the packages below.
    if (numeroDigitato(txtPesoKg->text()))
        return true;
    messaggioCampo(6);
    return false;
}

bool frmBollCarichi::txtColli_Validate()
{
    if (numeroDigitato(txtColli->text()))
        return true;
    messaggioCampo(7);
    return false;
}

bool frmBollCarichi::cmbNaturaMerce_Validate()
{
    if (m_stato.saltaControlli)
        return true;
    const QString testo = cmbNaturaMerce->currentText();
    if (testo.isEmpty()) {
        messaggioCampo(5);
        return false;
    }
    // The combo's edit text is rewritten only if capitals change it.
    if (testo.toUpper() != testo)
        cmbNaturaMerce->setEditText(testo.toUpper());
    return true;
}

// --- lines, tariff, carrier -------------------------------------------------------

bool frmBollCarichi::TariffaZonaPresente(bool soloZona)
{
    // With soloZona the query gets no tariff at all and asks about the zone alone. Otherwise it
    // gets the text of the tariff box, even when empty, which is a different question from passing
    // nothing.
    const bool presente = letture().tariffaZonaPresente(
        m_codiceClienteCorrente, txtLineaCli->text(),
        soloZona ? std::nullopt : std::optional<QString>(txtCodTar->text()));
    // The outcome is also kept in the field because txtLocalitaDest_Validate reads it after the
    // call that produced it has ended.
    m_tariffaZonaAssente = !presente;
    return presente;
}

bool frmBollCarichi::txtCodTar_Validate()
{
    // An empty code stands for the normal tariff, but it must still exist for the client and line,
    // so the check below runs in that case too.
    if (txtCodTar->text().isEmpty())
        barCodTar->setCaption(QStringLiteral("Tariffa Normale"));
    if (TariffaZonaPresente(false))
        return true;
    messaggioCampo(10);
    return false;
}

// The result is dropped here; callers that fill the box learn the outcome from m_lineaInesistente
// and m_tariffaZonaAssente. Typing MIP by hand runs the check twice, at MI and again at MIP.
void frmBollCarichi::txtLineaCli_Change()
{
    // The check runs as soon as the code has two characters, whoever wrote it.
    if (txtLineaCli->text().size() >= 2)
        txtLineaCli_Validate();
}

// An unknown line holds the focus, while a known line without a tariff passes and leaves only a
// flag behind. In both cases the carrier line takes the same code as the client line.
bool frmBollCarichi::txtLineaCli_Validate()
{
    if (m_stato.saltaControlli)
        return true;
    const QString linea = txtLineaCli->text();
    if (linea.isEmpty()) {
        messaggioCampo(8);
        return false;
    }
    const auto descrizione = letture().descrizioneZona(linea);
    if (!descrizione) {
        barLineaCli->setCaption(QString());
        BarLineaVett->setCaption(QString());
        txtLineaVett->setText(linea);
        messaggioCampo(9, int(Icona::Critica), TitoloBollettazione);
        // Read by txtLocalitaDest_Validate, which then empties the line fields. It stays set until
        // a later check finds a line that exists.
        m_lineaInesistente = true;
        return false;
    }
    m_lineaInesistente = false;
    if (TariffaZonaPresente(true)) {
        barLineaCli->setCaption(*descrizione);
        BarLineaVett->setCaption(*descrizione);
        txtLineaVett->setText(linea);
        // Capitals change the text and so run this whole check once more from inside; that inner
        // pass finds nothing left to change.
        maiuscolo(txtLineaCli);
    } else {
        // The destination locality reports the missing tariff.
        barLineaCli->setCaption(QString());
        BarLineaVett->setCaption(QString());
        txtLineaVett->setText(linea);
    }
    return true;
}

bool frmBollCarichi::txtLineaReg_Validate()
{
    // Spaces around the code are ignored, then exactly three characters are required: 012 passes,
    // 12 does not.
    const QString codice = txtLineaReg->text().trimmed();
    const auto numero = codice.size() == 3 ? numeroDigitato(codice) : std::nullopt;
    if (!numero) {
        Messaggi::mostra(this,
                         QStringLiteral("Inserire in \"Linea regione\" un valore numerico di tre caratteri o premere F12 "
                                        "e attivare la ricerca"),
                         TitoloApplicazione);
        return false;
    }
    // A code without a description empties the caption but still lets the focus go.
    barLineaReg->setCaption(letture().descrizioneRegione(*numero).value_or(QString()));
    return true;
}

void frmBollCarichi::txtVettore_Change()
{
    // Zero means no carrier, so it is shown as an empty box; the test that follows then sees the
    // empty text and clears the name too.
    if (txtVettore->text() == u"0")
        txtVettore->clear();
    if (txtVettore->text().isEmpty())
        barVettore->setCaption(QString());
}

bool frmBollCarichi::txtVettore_Validate()
{
    const QString codice = txtVettore->text();
    if (codice.isEmpty())
        return true;
    const auto numero = numeroDigitato(codice);
    if (!numero) {
        // The wrong text is removed as well as refused. As an empty carrier is accepted, the next
        // attempt to leave the field succeeds.
        txtVettore->clear();
        messaggioCampo(11);
        return false;
    }
    // The name is looked up only while a new note is being entered. If the code has no name, the
    // old caption stays.
    if (m_stato.statoMaschera == Stato::NuovaLdv)
        if (const auto nome = letture().ragioneSocialeFornitore(*numero))
            barVettore->setCaption(*nome);
    return true;
}

// --- before issuing a new note ------------------------------------------------------

bool frmBollCarichi::ControllaCampiObbligatori()
{
    // Stops at the first field that fails and calls its check just to show the message. The result
    // of that check is ignored on purpose of the test made here: with saltaControlli set several
    // checks return true at once, yet an empty field must still block the note.
    if (txtDestinatario->text().isEmpty()) {
        txtDestinatario_Validate();
        return false;
    }
    if (txtLocalitaDest->text().isEmpty()) {
        txtLocalitaDest_Validate();
        return false;
    }
    if (txtRifMitt->text().isEmpty()) {
        txtRifMitt_Validate();
        return false;
    }
    if (!CampoData::DataValida(txtDataRifMitt->testo())) {
        txtDataRifMitt_Validate();
        return false;
    }
    if (cmbNaturaMerce->currentText().isEmpty()) {
        cmbNaturaMerce_Validate();
        return false;
    }
    if (!numeroDigitato(txtPesoKg->text())) {
        txtPesoKg_Validate();
        return false;
    }
    if (!numeroDigitato(txtColli->text())) {
        txtColli_Validate();
        return false;
    }
    // Two characters is the same threshold that starts the check while typing, so a shorter line
    // has not been checked yet.
    if (txtLineaCli->text().size() < 2) {
        txtLineaCli_Validate();
        return false;
    }
    return true;
}

} // namespace spedizioni
