#pragma once

#include "Decimale.h"
#include "ElencoBorderau.h"

class Connessione;

namespace borderaux {

// What the carrier (supplier terms 'F' of code `vettore`) charges for the note:
// the band price of the note's taxable weight on the carrier's zone tariff for
// the note's first line and tariff-table code, plus the carrier's fixed fee
// (FADIRF), to the cent. Closed bands are flat, the open band is priced per
// 100 units; the pages are read in page order, page k's band 1 starting at
// page k-1's last limit, and the first page whose band holds the weight
// decides. 0 when the note, the terms or a band holding the weight is missing.
// A missing fixed fee or weight is an error (94).
Decimale TariffaVettore(Connessione &conn, const NotaBorderau &nota, qint64 vettore);

} // namespace borderaux
