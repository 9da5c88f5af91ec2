/*
 * Links the public class name to a factory that builds a new cGiacenza.
 */
#include "RegistraGiacenza.h"

#include "RegistroClassi.h"
#include "cGiacenza.h"

namespace giacenza {

void RegistraGiacenza()
{
    RegistroClassi::registra(QStringLiteral("Giacenza.cGiacenza"), [] { return std::make_unique<cGiacenza>(); });
}

} // namespace giacenza
