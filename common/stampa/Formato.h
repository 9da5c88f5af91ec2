#pragma once

#include "Decimale.h"
#include "db/Valore.h"

#include <QString>

// How report fields turn values into text. Number patterns are written the
// classic way, "," for thousands and "." for decimals ("#,##0.00", "#.00",
// "0.000", "€ #,##0.00"), and print with Italian separators (1.234,56);
// '0' is a digit always printed, '#' a digit printed only when significant,
// text before and after the digits is copied. Date patterns use Qt's letters
// ("dd/MM/yyyy").
namespace Formato {

QString numero(const Decimale &valore, const QString &schema);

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
