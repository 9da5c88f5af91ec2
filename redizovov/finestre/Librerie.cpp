#include "Librerie.h"

#include "RegistraAnagrafica.h"
#include "RegistraGiacenza.h"
#include "RegistraSpedizioni.h"
#include "RegistraTabelle.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    anagrafica::RegistraAnagrafica();
    spedizioni::RegistraSpedizioni();
    giacenza::RegistraGiacenza();
    tabelle::RegistraTabelle();
}

} // namespace redizovov
