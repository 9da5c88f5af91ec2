#pragma once

#include <QString>
#include <QUrl>

// The web map of a place: the base address of a map service's search, ending
// in its query key, from the settings file's [Mappa] IndirizzoBase (the
// delivered address when the key is missing or empty), followed by the parts
// of the place.
namespace IndirizzoMappa {

inline const QString BasePredefinita = QStringLiteral("https://maps.google.com/maps?q=");

QString base(const QString &percorsoFileIni);

// Each part trimmed and percent-encoded, followed by ",+" when not empty; no
// part: the bare base.
QUrl indirizzo(const QString &base, const QStringList &parti);

} // namespace IndirizzoMappa
