#include "Librerie.h"

#include "RegistraGiacenza.h"
#include "RegistraSpedizioni.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    spedizioni::RegistraSpedizioni();
    giacenza::RegistraGiacenza();
}

} // namespace redizovov
