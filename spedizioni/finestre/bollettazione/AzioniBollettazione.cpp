/*
 * Turns what the rules of ModelloBollettazione decide into changes on Qt controls. A decision
 * comes as a value with optional parts, and an absent part leaves its control alone. Nothing is
 * kept here between calls: the window passes in its controls, the model and a callback that shows
 * messages, and gets back whether the focus may leave.
 */
#include "bollettazione/AzioniBollettazione.h"

#include "ui/AdvancedBar.h"
#include "ui/ConfineErrori.h"
#include "ui/Pellinor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace spedizioni::AzioniBollettazione {

namespace {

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

Messaggi::Risposta mostra(QWidget *finestra, const ModelloBollettazione &regole, const Avviso &avviso,
                          const QString &titolo, Messaggi::Pulsanti pulsanti)
{
    return Messaggi::mostra(finestra, regole.testo(avviso), titolo, icona(avviso.icona), pulsanti);
}

void maiuscolo(QLineEdit *campo)
{
    const QString m = campo->text().toUpper();
    // Text already in upper case is left alone, so its cursor, selection and undo history survive.
    if (m != campo->text()) {
        campo->setText(m);
        campo->setCursorPosition(0);
    }
}

bool applica(QLineEdit *campo, AdvancedBar *barra, const Controllo &controllo,
             const std::function<void(const Avviso &)> &avviso)
{
    // The emptying comes before the message, the capitals last, on whatever text is then in the
    // field.
    if (controllo.svuota)
        campo->clear();
    // An empty caption is still written to the bar; only an absent one leaves the bar as it was.
    if (barra && controllo.didascalia)
        barra->setCaption(*controllo.didascalia);
    if (controllo.avviso)
        avviso(*controllo.avviso);
    if (controllo.maiuscolo)
        maiuscolo(campo);
    return controllo.valido;
}

bool naturaMerce(QComboBox *combo, const ModelloBollettazione &regole,
                 const std::function<void(const Avviso &)> &avviso)
{
    const QString testo = combo->currentText();
    const Controllo controllo = regole.controlla(CampoBollettazione::NaturaMerce, testo);
    if (controllo.avviso)
        avviso(*controllo.avviso);
    if (controllo.maiuscolo && testo.toUpper() != testo) {
        combo->setEditText(testo.toUpper());
        // lineEdit() is null unless the combo box is editable, so callers must pass an editable
        // one.
        combo->lineEdit()->setCursorPosition(0);
    }
    return controllo.valido;
}

void destinatarioCambiato(ModelloBollettazione &regole, const QString &testo, QPushButton *cerca,
                          QPushButton *salva)
{
    const auto pulsanti = regole.destinatarioCambiato(testo);
    if (pulsanti.cerca)
        cerca->setEnabled(*pulsanti.cerca);
    if (pulsanti.salva)
        salva->setEnabled(*pulsanti.salva);
}

Pellinor *preparaRicerca(QWidget *finestra, const ContestoLibreria &contesto,
                      const LettureBollettazione::Interrogazione &interrogazione, const QString &titolo,
                      const std::function<void(Pellinor *, const QStringList &)> &risposta,
                      const QString &importo)
{
    auto *cerca = new Pellinor(finestra);
    cerca->setPercorsoDatabase(contesto.PercorsoDatabase);
    if (!importo.isEmpty())
        cerca->setDecimali(importo, 2);
    cerca->setSQL(interrogazione.sql, interrogazione.parametri);
    cerca->setCaption(titolo);
    // The lookup passes itself along with the row, so the receiver can tell the answer of a
    // replaced lookup from that of the current one.
    ConfineErrori::di(finestra).collega(cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno),
                                        [cerca, risposta](const QStringList &valori) { risposta(cerca, valori); });
    return cerca;
}

} // namespace spedizioni::AzioniBollettazione
