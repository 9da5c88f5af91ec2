/*
 * A function-local static holds the shared context, so it exists before its first user needs it.
 */
#include "LibreriaTabelle.h"

namespace tabelle {

LibreriaTabelle::LibreriaTabelle() : Libreria(Titolo) {}

LibreriaTabelle &libreriaTabelle()
{
    static LibreriaTabelle libreria;
    return libreria;
}

} // namespace tabelle
