/*
 * Hands the class registry a factory that builds a new cModuliStampa at each call.
 */
#include "RegistraTarvix000.h"

#include "RegistroClassi.h"
#include "cModuliStampa.h"

namespace stampe {

void RegistraTarvix000()
{
    RegistroClassi::registra(QStringLiteral("Tarvix000.cModuliStampa"),
                             [] { return std::make_unique<cModuliStampa>(); });
}

} // namespace stampe
