#pragma once

#include <QString>
#include <QStringList>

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
// The list's spelling of each column requested (the whole list when none is),
// matched without regard to case; one not in it raises error 5 from `origine`
// saying it is not part of `descrizioneTabella` ("delle giacenze").
QStringList ColonneVerificate(const QStringList &elenco, const QStringList &richieste, const QString &origine,
                              const QString &descrizioneTabella);
// Apostrophes doubled, for a text written inside quotes.
QString ApiciSQL(const QString &testo);

} // namespace IdentificatoriSql
