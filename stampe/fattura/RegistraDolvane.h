#pragma once

namespace stampe {

// Registers the invoice-page class as "Dolvane.cPrtFat".
void RegistraDolvane();

} // namespace stampe
