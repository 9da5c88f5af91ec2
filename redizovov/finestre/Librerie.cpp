#include "Librerie.h"

#include "RegistraDolvane.h"
#include "RegistraSpedizioni.h"
#include "RegistraStampe.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    stampe::RegistraStampe();
    stampe::RegistraDolvane();
    spedizioni::RegistraSpedizioni();
}

} // namespace redizovov
