#pragma once

#include "ReportABande.h"

#include <QStringList>

namespace stampe {

// The company logo and heading lines of a report document, put on the layout
// just before it is shown or printed: the picture of `logo` in the section
// comes from the file `percorsoLogo` when that file exists (no file, no logo);
// the captions of the heading labels are the lines given, in order. A file
// that exists but is no picture raises error 481.
void ApplicaIntestazione(ReportABande &report, const QString &sezione, const QString &logo,
                         const QStringList &etichette, const QString &percorsoLogo, const QStringList &righe);

} // namespace stampe
