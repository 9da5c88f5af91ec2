#pragma once

#include <QString>
#include <QStringList>

namespace stampe {

// The travel sheet as its report prints it: the rows of the view
// `vfoglio_viaggio3` of one sheet (its IdBorderau the one bound value), one
// per movement in the order of their numbers, each with the sheet's header,
// its carriers in order and its totals.
namespace FoglioDaStampare {

// Every column of the view, in its order.
const QStringList &colonne();
QString sql();

} // namespace FoglioDaStampare

} // namespace stampe
