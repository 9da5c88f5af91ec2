/*
 * Keeps the one library context in a function-local static.
 */
#include "LibreriaCarichi.h"

namespace carichi {

LibreriaCarichi &libreriaCarichi()
{
    static LibreriaCarichi libreria;
    return libreria;
}

} // namespace carichi
