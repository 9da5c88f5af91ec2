#pragma once

#include "ContestoLibreria.h"

class Connessione;

namespace spedizioni {

// Prints the travel sheet again (report code 4, the template
// Modelli/FoglioViaggio.rep of the settings file's folder) with the printer,
// preview and heading of the settings row read on `conn`. The report library
// reports its own failures.
void RistampaFoglio(const ContestoLibreria &contesto, Connessione &conn, qint64 idFoglio);

} // namespace spedizioni
