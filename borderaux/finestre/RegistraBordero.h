#pragma once

namespace borderaux {

// Registers the library's public class under "Borderaux.cBordero", through
// which the main program creates it as IBordero. Calling it again does no harm.
void RegistraBordero();

} // namespace borderaux
