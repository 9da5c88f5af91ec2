#pragma once

#include "Decimale.h"

#include <QString>

// Number patterns written the classic way, "," for thousands and "." for
// decimals ("#,##0.00", "#.00", "0.000", "00000", "€ #,##0.00"), printed with
// Italian separators (1.234,56): '0' is a digit always printed, '#' a digit
// printed only when significant, text before and after the digits is copied.
// The value rounds to the pattern's decimals, halves away from zero.
namespace FormatoNumero {

QString testo(const Decimale &valore, const QString &schema);

} // namespace FormatoNumero
