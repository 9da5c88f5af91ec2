/*
 * Hands the class registry a factory, so each run of it makes a fresh cSpedizioni.
 */
#include "RegistraSpedizioni.h"

#include "RegistroClassi.h"
#include "cSpedizioni.h"

namespace spedizioni {

void RegistraSpedizioni()
{
    RegistroClassi::registra(QStringLiteral("Spedizioni.cSpedizioni"), [] { return std::make_unique<cSpedizioni>(); });
}

} // namespace spedizioni
