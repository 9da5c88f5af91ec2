/*
 * Keeps the library's one context in a function-local static, built thread-safely.
 */
#include "LibreriaGiacenza.h"

namespace giacenza {

LibreriaGiacenza &libreriaGiacenza()
{
    static LibreriaGiacenza libreria;
    return libreria;
}

} // namespace giacenza
