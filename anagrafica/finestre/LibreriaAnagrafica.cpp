/*
 * Holds the library's one context in a function-local static.
 */
#include "LibreriaAnagrafica.h"

namespace anagrafica {

Libreria &libreriaAnagrafica()
{
    static Libreria libreria(QStringLiteral("Anagrafica"));
    return libreria;
}

} // namespace anagrafica
