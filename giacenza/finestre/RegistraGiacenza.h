#pragma once

namespace giacenza {

// Registers the library's public class under "Giacenza.cGiacenza", through
// which the main program and the other libraries create it as IGiacenza.
// Calling it again does no harm.
void RegistraGiacenza();

} // namespace giacenza
