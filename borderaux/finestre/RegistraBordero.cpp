/*
 * Ties the public class name to a factory that makes a new cBordero per call.
 */
#include "RegistraBordero.h"

#include "RegistroClassi.h"
#include "cBordero.h"

namespace borderaux {

void RegistraBordero()
{
    RegistroClassi::registra(QStringLiteral("Borderaux.cBordero"), [] { return std::make_unique<cBordero>(); });
}

} // namespace borderaux
