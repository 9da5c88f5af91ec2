/*
 * Registers a factory that builds a new cVandrel whenever it runs.
 */
#include "RegistraCarichi.h"

#include "RegistroClassi.h"
#include "cVandrel.h"

namespace carichi {

void RegistraCarichi()
{
    RegistroClassi::registra(cVandrel::Identificativo, [] { return std::make_unique<cVandrel>(); });
}

} // namespace carichi
