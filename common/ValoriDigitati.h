#pragma once

#include "Decimale.h"

#include <QDate>
#include <QString>
#include <optional>

// Texts typed by the clerk turned into the values of a note's columns. An
// unusable text raises error 13 naming the field, before anything is stored.
namespace ValoriDigitati {

// Source of the errors raised while typed values are assigned to columns.
inline const QString OrigineAssegnaCampi = QStringLiteral("Assegna ai Campi del Database");

// Empty, or only the prompt and separators of an untouched masked box.
bool vuoto(const QString &testo);

// A text as typed, refused when it holds a character no column can store: a
// NUL, or half of a UTF-16 pair left by a paste.
QString testo(const QString &campo, const QString &testo);

// A number as typed on the workstation ("1.234,5", "1.500": a point only between
// groups of three digits, no exponent), read into the `decimali` places of its
// column with one rounding, halves to even; empty is 0 when `vuotoZero`.
Decimale numero(const QString &campo, const QString &testo, bool vuotoZero, int decimali = Decimale::Decimali);

// A whole number: the typed number taken to the nearest whole, halves to even.
qint64 intero(const QString &campo, const QString &testo, bool vuotoZero);

// A date typed as dd/mm/yyyy; empty or the untouched mask gives no date.
std::optional<QDate> data(const QString &campo, const QString &testo);

// A date written whole as dd/mm/yyyy, as a masked date box holds it; invalid
// when partly typed or when the day does not exist.
QDate dataCompleta(const QString &testo);

} // namespace ValoriDigitati
