#pragma once

#include "db/Valore.h"

#include <QString>

namespace incassi {

// The cells of the collection-state list. `stato` is a collection code and its
// sent flag joined by "." ("2.1", "3.0", "4"): 1 "Cassa", 2 "Ass.Mitt.",
// 3 "Ns.Ass.", 4 "Bonifico", with "-inviato" when the flag is there and not
// "0"; an empty, zero, unknown or non-numeric code gives an empty cell.
QString testoStatoIncasso(const QString &stato);

// An amount in the currency form ("€ 1.500,50"); zero or no amount gives an
// empty cell.
QString testoImportoIncasso(const Valore &importo);

} // namespace incassi
