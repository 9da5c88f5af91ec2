#pragma once

#include "ui/Libreria.h"

namespace anagrafica {

// The master-data library's context, created on first use and kept until the
// program ends: the library-wide values and the single window instances.
Libreria &libreriaAnagrafica();

} // namespace anagrafica
