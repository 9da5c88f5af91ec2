#pragma once

#include <QString>

// The settings file `imp`: sections in square brackets, key=value lines.
// Sections and keys are matched without regard to case; a missing file,
// section or key reads as empty text. Writing a key keeps every other line
// of the file as it was.
namespace IniSettings {

QString leggi(const QString &percorso, const QString &sezione, const QString &chiave);

// Returns false when the file cannot be written. A new file is created
// readable and writable by its owner only (it can hold a connection string).
bool scrivi(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore);

} // namespace IniSettings
