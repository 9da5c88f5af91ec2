#pragma once

namespace anagrafica {

// Registers cAnagrafica as "Anagrafica.cAnagrafica".
void RegistraAnagrafica();

} // namespace anagrafica
