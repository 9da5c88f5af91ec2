#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace Pagine {

// The bars of a Code 39 symbol (start and stop characters included), measured
// in narrow modules from the left edge; every bar runs the full height.
struct Barre39 {
    std::vector<std::pair<double, double>> barre;  // left edge and width, in modules
    double moduli = 0;                             // total width in modules
};

// Encodes `dati` with libzint. Characters Code 39 cannot carry raise error 5.
Barre39 codifica39(const QString &dati);

} // namespace Pagine
