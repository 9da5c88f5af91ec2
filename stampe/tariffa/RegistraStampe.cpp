/*
 * Registers a factory that builds a new cTariffa each time it is called.
 */
#include "RegistraStampe.h"

#include "RegistroClassi.h"
#include "cTariffa.h"

namespace stampe {

void RegistraStampe()
{
    RegistroClassi::registra(QStringLiteral("Stampe.cTariffa"), [] { return std::make_unique<cTariffa>(); });
}

} // namespace stampe
