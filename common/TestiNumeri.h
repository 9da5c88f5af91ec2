#pragma once

#include <QString>
#include <optional>

// Small conversions of texts and numbers the libraries' statements and
// settings use.
namespace TestiNumeri {

// Formats the number as "0.00" in the Italian format, stores that back and
// returns it with a point (2,5 → "2.50"). Error 13 when it is no number.
QString NumeroAmericano(QString &numero);
// At least five characters, zeros in front ("7" → "00007").
QString ZeriASinistra(const QString &testo);
// "True"/"False" to "1"/"0" towards the database; "1" to "True", "0" or "2" to
// "False" back; anything else is empty.
QString ConvertiBooleano(const QString &valore, bool versoDatabase);
// A text that holds a whole number, blanks around it allowed; none otherwise.
std::optional<qint64> intero(const QString &testo);

} // namespace TestiNumeri
