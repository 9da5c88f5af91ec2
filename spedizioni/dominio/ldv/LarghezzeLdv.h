#pragma once

#include <QHash>
#include <QString>

namespace spedizioni {

// The widths of the text columns of letve00f as the schema creates them: the
// most a box that fills one of them may take.
namespace LarghezzeLdv {

// Every text column (upper case) with its width in characters.
const QHash<QString, int> &colonne();

// The width of a text column of letve00f (any case); 0 for any other column.
int larghezza(const QString &colonna);

} // namespace LarghezzeLdv

} // namespace spedizioni
