/*
 * Gives access by index to the five sums of a pricing run; an index outside 0 to 4 raises an
 * error.
 */
#include "importo/ValoriImporto.h"

#include "Errore.h"

Decimale ValoriImporto::operator[](int indice) const
{
    switch (indice) {
    case 0: return costo;
    case 1: return diritto;
    case 2: return servizi;
    case 3: return provvigioni;
    case 4: return altriCosti;
    }
    throw Errore(NumeroErrore::IndiceFuoriIntervallo, QStringLiteral("ValoriImporto"),
                 QStringLiteral("Indice non compreso nell'intervallo."));
}
