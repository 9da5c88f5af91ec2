/*
 * Holds the library's one shared context in a function-local static, whose first construction is
 * thread-safe.
 */
#include "LibreriaBordero.h"

namespace borderaux {

LibreriaBordero &libreriaBordero()
{
    static LibreriaBordero libreria;
    return libreria;
}

} // namespace borderaux
