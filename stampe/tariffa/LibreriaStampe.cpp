/*
 * Builds the shared library context on first use and returns that same object afterwards.
 */
#include "LibreriaStampe.h"

namespace stampe {

LibreriaStampe::LibreriaStampe() : Libreria(QStringLiteral("Stampe"))
{
}

LibreriaStampe &libreriaStampe()
{
    static LibreriaStampe libreria;
    return libreria;
}

} // namespace stampe
