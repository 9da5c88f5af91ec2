#pragma once

#include "ui/Libreria.h"

namespace fatturazione {

// The invoicing library's context: the library-wide values and the single
// instance of each run window. Created on first use, kept until the program ends.
Libreria &libreriaFatturazione();

} // namespace fatturazione
