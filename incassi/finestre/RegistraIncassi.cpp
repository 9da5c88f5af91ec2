/*
 * Registers a factory that makes a new cIncassi for each object requested by name.
 */
#include "RegistraIncassi.h"

#include "RegistroClassi.h"
#include "cIncassi.h"

namespace incassi {

void RegistraIncassi()
{
    RegistroClassi::registra(QStringLiteral("Incassi.cIncassi"), [] { return std::make_unique<cIncassi>(); });
}

} // namespace incassi
