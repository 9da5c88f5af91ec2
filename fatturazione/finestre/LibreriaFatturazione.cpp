/*
 * Holds one function-local static, so callers share the same object.
 */
#include "LibreriaFatturazione.h"

namespace fatturazione {

Libreria &libreriaFatturazione()
{
    static Libreria libreria(QStringLiteral("Fatturazione"));
    return libreria;
}

} // namespace fatturazione
