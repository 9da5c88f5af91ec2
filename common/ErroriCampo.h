#pragma once

#include "Errore.h"

#include <QString>
#include <functional>
#include <optional>

class ErroreDatabase;

// A value the server refused on a save, told as the message of the field the
// clerk typed it in: 1406 text too long, 1264 value out of range, 1366 value
// of the wrong kind, 1048 value missing, 1062 duplicate key. Every save that writes typed values goes
// through it, so the same value gives the same message on every path.
namespace ErroriCampo {

// The tables' message for a row whose code is taken already, given to traduci.
inline const QString IndiceDuplicato = QStringLiteral("Indice della tabella duplicato, inserire un nuovo indice");

// The caption of a column for the clerk; the column's own name when it has none.
using Didascalia = std::function<QString(const QString &colonna)>;

// The field message for the error, under `origine` with the server's number;
// `duplicato` is the message for a duplicate key (a generic one when empty).
// No message for any other error: the caller lets it go on unchanged.
std::optional<Errore> traduci(const ErroreDatabase &e, const QString &origine, const Didascalia &didascalia,
                              const QString &duplicato = {});

} // namespace ErroriCampo
