#include "Librerie.h"

#include "RegistraGiacenza.h"
#include "RegistraSpedizioni.h"
#include "RegistraTabelle.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    spedizioni::RegistraSpedizioni();
    giacenza::RegistraGiacenza();
    tabelle::RegistraTabelle();
}

} // namespace redizovov
