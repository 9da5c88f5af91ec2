#pragma once

#include "ContestoLibreria.h"
#include "ldv/ModelloBollettazione.h"
#include "ui/Messaggi.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AdvancedBar;
class Pellinor;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace spedizioni {

// What the entry windows of the library (notes, pickups, full loads) do alike
// with the rules of ModelloBollettazione: show a rule's message, apply a
// check's decision to its field, the goods-nature and consignee reactions, the
// table lookup of F12 (the extra service's price: PrezzoServizio).
namespace AzioniBollettazione {

// The message of a rule, with its icon, under `titolo`.
Messaggi::Risposta mostra(QWidget *finestra, const ModelloBollettazione &regole, const Avviso &avviso,
                          const QString &titolo, Messaggi::Pulsanti pulsanti = Messaggi::Pulsanti::OK);

// The field's text in upper case, shown from its beginning.
void maiuscolo(QLineEdit *campo);

// Applies a check's decision to its field and its caption bar (when it has
// one), `avviso` showing the message; true when the focus may leave.
bool applica(QLineEdit *campo, AdvancedBar *barra, const Controllo &controllo,
             const std::function<void(const Avviso &)> &avviso);

// The goods-nature check on leaving the combo box; true when the focus may leave.
bool naturaMerce(QComboBox *combo, const ModelloBollettazione &regole,
                 const std::function<void(const Avviso &)> &avviso);

// The consignee's buttons after its name changed.
void destinatarioCambiato(ModelloBollettazione &regole, const QString &testo, QPushButton *cerca,
                          QPushButton *salva);

// The table lookup of a field's F12, owned by `finestra`, ready to be shown
// (Mostra): `risposta` gets the chosen row's values (code, description, ...);
// `importo` names a column shown with two decimals.
Pellinor *preparaRicerca(QWidget *finestra, const ContestoLibreria &contesto,
                      const LettureBollettazione::Interrogazione &interrogazione, const QString &titolo,
                      const std::function<void(Pellinor *, const QStringList &)> &risposta,
                      const QString &importo = {});

} // namespace AzioniBollettazione

} // namespace spedizioni
