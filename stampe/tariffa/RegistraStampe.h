#pragma once

namespace stampe {

// Registers the tariff-print class as "Stampe.cTariffa".
void RegistraStampe();

} // namespace stampe
