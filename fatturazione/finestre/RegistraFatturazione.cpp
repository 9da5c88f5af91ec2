/*
 * Ties the class name to a factory that builds a new cFatturazione at each call.
 */
#include "RegistraFatturazione.h"

#include "RegistroClassi.h"
#include "cFatturazione.h"

namespace fatturazione {

void RegistraFatturazione()
{
    RegistroClassi::registra(QStringLiteral("Fatturazione.cFatturazione"),
                             [] { return std::make_unique<cFatturazione>(); });
}

} // namespace fatturazione
