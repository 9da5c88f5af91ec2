#pragma once

#include "db/Valore.h"

#include <QStringList>

namespace carichi {

// The movement window returns 21 texts when it closes after the clerk worked
// in its fields; each one goes into its column of `movfviaggio` only when it
// qualifies (a text not empty, a number, a date as typed on the workstation),
// so an empty or unreadable text never clears or spoils a stored value.
namespace ModificheMovimento {

constexpr int NumeroTesti = 21;

// The column of each returned text, in their order.
const QStringList &colonne();

struct Assegnazioni {
    QStringList colonne;
    Parametri valori;
};

// The columns to write and their values, in the order of the texts; nothing
// for a list that is not of 21 texts.
Assegnazioni assegnazioni(const QStringList &testi);

} // namespace ModificheMovimento

} // namespace carichi
