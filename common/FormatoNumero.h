#pragma once

#include "Decimale.h"

#include <QString>

// Number patterns written the classic way, "," for thousands and "." for
// decimals ("#,##0.00", "#.00", "0.000", "00000", "€ #,##0.00"), printed with
// Italian separators (1.234,56): '0' is a digit always printed, '#' a digit
// printed only when significant, text before and after the digits is copied
// (quoted "…" or escaped \x text as well); '%' prints the value times 100.
// The value rounds to the pattern's decimals, halves away from zero.
//
// Up to three sections separated by ';': positive and zero; negative (its own
// sign only, "#,##0.00;(#,##0.00)"); zero. An empty section is laid out as the
// first; a value its section rounds to zero prints as zero.
namespace FormatoNumero {

// Raises ArgomentoNonValido naming the pattern when it cannot be honoured: more
// than three sections, digits split by text ("0.00E+00"), a scaling comma
// ("#,##0,"), two decimal points, an unclosed quote.
QString testo(const Decimale &valore, const QString &schema);

} // namespace FormatoNumero
