#pragma once

#include "Decimale.h"
#include "db/Valore.h"

#include <QString>

// How report fields turn values into text. Number patterns as FormatoNumero
// reads them; date patterns use Qt's letters ("dd/MM/yyyy", "d MMMM yyyy",
// "dddd") with Italian month and day names.
namespace Formato {

// A value as a report prints it without a pattern: dates dd/MM/yyyy, numbers
// with as few decimals as they need and a decimal comma, text as it is.
QString comeMemorizzato(const Valore &valore);

// The value through the pattern (numbers and numeric text through a number
// pattern, dates through a date pattern); NULL prints nothing; an empty
// pattern prints the value as stored.
QString applica(const Valore &valore, const QString &schema);

// Whether the value, taken to the nearest whole number with halves to the
// even one, is above 0 (0.5 is not, 0.6 is). NULL and text that is no number are not.
bool sopraZero(const Valore &valore);

} // namespace Formato
