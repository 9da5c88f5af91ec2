/*
 * Registers a factory under a text name; each run of it makes a new cAnagrafica.
 */
#include "RegistraAnagrafica.h"

#include "RegistroClassi.h"
#include "cAnagrafica.h"

namespace anagrafica {

void RegistraAnagrafica()
{
    RegistroClassi::registra(QStringLiteral("Anagrafica.cAnagrafica"), [] { return std::make_unique<cAnagrafica>(); });
}

} // namespace anagrafica
