#pragma once

namespace spedizioni {

// Registers the library's public class under its identifier
// "Spedizioni.cSpedizioni", through which the main program and the other
// libraries create it as ISpedizioni. Calling it again does no harm.
void RegistraSpedizioni();

} // namespace spedizioni
