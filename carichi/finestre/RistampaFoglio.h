#pragma once

#include "ContestoLibreria.h"

class Connessione;

namespace carichi {

// Prints the travel sheet as stored (report code 4, the template
// Modelli/FoglioViaggio.rep of the settings file's folder) with the printer,
// preview and heading of the settings row read on `conn`.
void RistampaFoglio(const ContestoLibreria &contesto, Connessione &conn, qint64 idFoglio);

} // namespace carichi
