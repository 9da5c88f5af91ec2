#include "Librerie.h"

#include "RegistraSpedizioni.h"
#include "RegistraTabelle.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    spedizioni::RegistraSpedizioni();
    tabelle::RegistraTabelle();
}

} // namespace redizovov
