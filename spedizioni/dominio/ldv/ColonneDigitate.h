#pragma once

#include "Decimale.h"
#include "db/Valore.h"

#include <QString>

namespace spedizioni {

class RigaLdv;
struct NuovaLdv;

// The `letve00f` columns that a new note and a changed note both take from the
// entry window's boxes, converted by the same rules. A bad text raises error 13
// naming the box; boxes are converted in the order their columns are added, so
// the first bad one is the one reported.
namespace ColonneDigitate {

// LEDEST to LEPAIA but the label range: consignee, carrier and lines, goods,
// sender's reference, freight terms, quantities, cash on delivery, tariff.
void aggiungiSpedizione(RigaLdv &riga, const NuovaLdv &n);
// LEDESO to LENOTE: sender, cost and notes; the cost as costoPortoAssegnato()
// reads it when `portoAssegnato`.
void aggiungiMittente(RigaLdv &riga, const NuovaLdv &n, bool portoAssegnato);
// LEIMS1 and LEVAME: the extra service's amount and the goods' value.
void aggiungiValori(RigaLdv &riga, const NuovaLdv &n);

// An amount box: empty is 0, rounded to the cent.
Valore importo(const QString &campo, const QString &testo);
// The "Costo" of a freight-collect note, invoiced to the consignee: rounded to
// the cent, and refused when empty, as no invoice is made of nothing.
Decimale costoPortoAssegnato(const QString &testo);
// A date box: no date is NULL.
Valore dataONulla(const QString &campo, const QString &testo);

} // namespace ColonneDigitate

} // namespace spedizioni
