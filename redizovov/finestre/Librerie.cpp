#include "Librerie.h"

#include "RegistraAnagrafica.h"
#include "RegistraSpedizioni.h"
#include "RegistraTabelle.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    anagrafica::RegistraAnagrafica();
    spedizioni::RegistraSpedizioni();
    tabelle::RegistraTabelle();
}

} // namespace redizovov
