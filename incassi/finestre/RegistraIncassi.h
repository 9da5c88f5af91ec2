#pragma once

namespace incassi {

// Registers the library's public class under "Incassi.cIncassi", through which
// the main program and the other libraries create it as IIncassi. Calling it
// again does no harm.
void RegistraIncassi();

} // namespace incassi
