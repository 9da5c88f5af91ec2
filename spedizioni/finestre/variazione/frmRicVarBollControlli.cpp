// The note-change window's field checks: on leaving a field, and all the
// mandatory ones before a save.

#include "variazione/frmRicVarBoll.h"

#include "ldv/LettureBollettazione.h"
#include "ldv/MessaggiCampo.h"
#include "ldv/ModelloBollettazione.h"

#include "ui/ModuloPrincipaleFinestre.h"

#include <QTime>

namespace spedizioni {

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");

// A box that must not be left empty; its text turned to upper case when `maiuscole`.
bool pieno(QLineEdit *casella, bool maiuscole)
{
    // The text is not trimmed, so a box holding only a space counts as filled.
    if (casella->text().isEmpty())
        return false;
    // The box is rewritten only when the case really changes, because setText moves the cursor to
    // the end and emits textChanged: "Rossi" becomes "ROSSI", while "ROSSI" is left alone.
    if (maiuscole && casella->text().toUpper() != casella->text())
        casella->setText(casella->text().toUpper());
    return true;
}

} // namespace

// The result is false on every call, so a check can be written as `test || avvisoCampo(...)`: the
// message appears only when the test fails, and the whole expression then yields false.
bool frmRicVarBoll::avvisoCampo(int indice)
{
    Messaggi::mostra(this, MessaggiCampo::MessaggioCampo(m_contesto.PercorsoFileIni, indice), TitoloApplicazione);
    return false;
}

bool frmRicVarBoll::esclama(const QString &testo)
{
    Messaggi::mostra(this, testo, TitoloApplicazione, Messaggi::Icona::Esclamazione);
    return false;
}

bool frmRicVarBoll::txtConsegnaOra_Validate()
{
    // An untouched time box may be left empty.
    const QString ora = txtConsegnaOra->text();
    // The format wants a real time of day: "09:30" passes, "24:00" is refused.
    if (ora.isEmpty() || QTime::fromString(ora, QStringLiteral("hh:mm")).isValid())
        return true;
    return esclama(QStringLiteral("Controllare l'inserimento dell'ora"));
}

bool frmRicVarBoll::txtDataLdv_Validate()
{
    return CampoData::DataValida(txtDataLdv->testo()) || esclama(QStringLiteral("Controllare l'immissione della data"));
}

bool frmRicVarBoll::txtDestinatario_Validate()
{
    return pieno(txtDestinatario, true) || avvisoCampo(MessaggiCampo::Destinatario);
}

// An empty locality gives the same message as an empty recipient; the text keeps the case it was
// typed in.
bool frmRicVarBoll::txtLocalitaDest_Validate()
{
    return pieno(txtLocalitaDest, false) || avvisoCampo(MessaggiCampo::Destinatario);
}

bool frmRicVarBoll::txtLineaCli_Validate()
{
    return pieno(txtLineaCli, false) || avvisoCampo(MessaggiCampo::LineaVuota);
}

bool frmRicVarBoll::cmbNaturaMerce_Validate()
{
    const QString testo = cmbNaturaMerce->currentText();
    if (testo.isEmpty())
        return avvisoCampo(MessaggiCampo::Natura);
    // The upper-case text goes into the combo's edit field and leaves its list of entries as it
    // is.
    if (testo.toUpper() != testo)
        cmbNaturaMerce->setEditText(testo.toUpper());
    return true;
}

bool frmRicVarBoll::txtRifMitt_Validate()
{
    return pieno(txtRifMitt, false) || avvisoCampo(MessaggiCampo::RifMitt);
}

bool frmRicVarBoll::txtDataRifMitt_Validate()
{
    return CampoData::DataValida(txtDataRifMitt->testo()) || avvisoCampo(MessaggiCampo::DataRifMitt);
}

bool frmRicVarBoll::txtColli_Validate()
{
    // What is tested is whether a number could be read, not how large it is, so a zero that reads
    // as a number is accepted.
    return numeroDigitato(txtColli->text()).has_value() || avvisoCampo(MessaggiCampo::Colli);
}

bool frmRicVarBoll::txtPesoKg_Validate()
{
    return numeroDigitato(txtPesoKg->text()).has_value() || avvisoCampo(MessaggiCampo::Peso);
}

bool frmRicVarBoll::txtMittente_Validate()
{
    return pieno(txtMittente, true) || esclama(QStringLiteral("Manca il mittente."));
}

bool frmRicVarBoll::txtPivaMitt_Validate()
{
    // No question back means the number passes in silence. Otherwise the user decides: Yes accepts
    // the number as typed, any other answer fails the check.
    const auto domanda = ModelloBollettazione::controllaPartitaIva(txtPivaMitt->text());
    return !domanda || Messaggi::mostra(this, domanda->testo, TitoloApplicazione, Messaggi::Icona::Informazione,
                                        Messaggi::Pulsanti::SiNo) == Messaggi::Risposta::Si;
}

// cmdSalva_Click calls this before it reads the fields, so the upper-case rewriting done by the
// recipient and goods checks is already in what gets saved. The checks on sender, VAT number,
// delivery time and note date are not repeated here.
bool frmRicVarBoll::ControllaCampiObbligatori()
{
    // In this order: the first field whose check fails shows its message and
    // its text selected; the focus stays where it is.
    const std::pair<QWidget *, bool (frmRicVarBoll::*)()> passi[] = {
        {txtDestinatario, &frmRicVarBoll::txtDestinatario_Validate},
        {txtLocalitaDest, &frmRicVarBoll::txtLocalitaDest_Validate},
        {txtRifMitt, &frmRicVarBoll::txtRifMitt_Validate},
        {txtDataRifMitt, &frmRicVarBoll::txtDataRifMitt_Validate},
        {cmbNaturaMerce, &frmRicVarBoll::cmbNaturaMerce_Validate},
        {txtPesoKg, &frmRicVarBoll::txtPesoKg_Validate},
        {txtColli, &frmRicVarBoll::txtColli_Validate},
    };
    // The loop stops at the first failure, so one save attempt shows at most one of these
    // messages.
    for (const auto &[campo, controllo] : passi)
        if (!(this->*controllo)()) {
            // The goods field is a combo box, for which the cast gives null: its message is shown
            // but no text is selected.
            if (auto *casella = qobject_cast<QLineEdit *>(campo))
                casella->selectAll();
            return false;
        }
    // Line 1 needs two characters: an empty one gives its message, one character none.
    if (txtLineaCli->text().size() < 2) {
        // Called for its message alone; the result can be dropped because this branch returns
        // false either way.
        if (txtLineaCli->text().isEmpty())
            txtLineaCli_Validate();
        txtLineaCli->selectAll();
        return false;
    }
    return true;
}

void frmRicVarBoll::aggiungiNaturaMerce()
{
    // The save has to come before the reload, or the list read back could not contain the entry
    // just added.
    ModuloPrincipale::SalvaVoceCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
    ModuloPrincipale::CaricaListaCombo(cmbNaturaMerce, m_contesto, TitoloApplicazione);
}

} // namespace spedizioni
