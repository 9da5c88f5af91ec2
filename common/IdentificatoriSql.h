#pragma once

#include <QString>

// Names and texts that end up inside a statement: checked, never trusted
// (values are always bound instead).
namespace IdentificatoriSql {

// A table or database name checked (letters, digits, _ and $, at most 64) and
// quoted with backticks; anything else raises error 5.
QString IdentificatoreSql(const QString &nome);
// A column name checked (letters of any alphabet, as in `località`, digits, _
// and $, at most 64) and quoted with backticks; anything else raises error 5.
QString ColonnaSql(const QString &nome);
// The template with its first "?" replaced; error 5 when it has none.
QString SostituisciSegnaposto(const QString &modello, const QString &valore);
// Apostrophes doubled, for a text written inside quotes.
QString ApiciSQL(const QString &testo);

} // namespace IdentificatoriSql
