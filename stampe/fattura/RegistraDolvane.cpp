/*
 * Stores a factory under a text name; each call makes a new cPrtFat.
 */
#include "RegistraDolvane.h"

#include "RegistroClassi.h"
#include "cPrtFat.h"

namespace stampe {

void RegistraDolvane()
{
    RegistroClassi::registra(QStringLiteral("Dolvane.cPrtFat"), [] { return std::make_unique<cPrtFat>(); });
}

} // namespace stampe
