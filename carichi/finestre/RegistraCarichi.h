#pragma once

namespace carichi {

// Registers the library's public class under "Vandrel.cVandrel", through which
// the main program creates it as IVandrel. Calling it again does no harm.
void RegistraCarichi();

} // namespace carichi
