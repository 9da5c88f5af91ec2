#pragma once

#include "ReportABande.h"
#include "RichiesteStampa.h"

#include <QString>
#include <array>

namespace stampe {

// The company logo and heading lines of a report document, put on the layout
// just before it is shown or printed: the picture of `logo` in the section
// comes from the file `percorsoLogo` when that file exists (no file, no logo);
// the captions of the four heading labels are the heading's lines, in order.
// A file that exists but is no picture raises error 481.
void ApplicaIntestazione(ReportABande &report, const QString &sezione, const QString &logo,
                         const std::array<QString, 4> &etichette, const QString &percorsoLogo,
                         const IntestazioneDitta &intestazione);

} // namespace stampe
