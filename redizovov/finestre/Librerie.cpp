/*
 * Runs the registration function of each library in turn, so that one call at start-up covers them
 * all. A new library needs both its include and its call in RegistraLibrerie; one without the
 * other registers nothing.
 */
#include "Librerie.h"

#include "RegistraAnagrafica.h"
#include "RegistraCarichi.h"
#include "RegistraBordero.h"
#include "RegistraDolvane.h"
#include "RegistraFatturazione.h"
#include "RegistraGiacenza.h"
#include "RegistraIncassi.h"
#include "RegistraSpedizioni.h"
#include "RegistraStampe.h"
#include "RegistraTabelle.h"
#include "RegistraTarvix000.h"

namespace redizovov {

void RegistraLibrerie()
{
    stampe::RegistraTarvix000();
    stampe::RegistraStampe();
    stampe::RegistraDolvane();
    anagrafica::RegistraAnagrafica();
    spedizioni::RegistraSpedizioni();
    giacenza::RegistraGiacenza();
    incassi::RegistraIncassi();
    carichi::RegistraCarichi();
    borderaux::RegistraBordero();
    fatturazione::RegistraFatturazione();
    tabelle::RegistraTabelle();
}

} // namespace redizovov
