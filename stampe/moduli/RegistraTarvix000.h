#pragma once

namespace stampe {

// Registers the library's public class under its programmatic identifier
// "Tarvix000.cModuliStampa", through which the other libraries create it.
// The main program calls it at start-up; calling it again does no harm.
void RegistraTarvix000();

} // namespace stampe
