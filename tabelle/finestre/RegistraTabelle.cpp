/*
 * Hands the class registry a factory that makes a new CTabelleRedizovov each time it is called.
 */
#include "RegistraTabelle.h"

#include "CTabelleRedizovov.h"
#include "RegistroClassi.h"

namespace tabelle {

void RegistraTabelle()
{
    RegistroClassi::registra(QStringLiteral("Tabelle.CTabelleRedizovov"),
                             [] { return std::make_unique<CTabelleRedizovov>(); });
}

} // namespace tabelle
