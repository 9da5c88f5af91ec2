#pragma once

namespace tabelle {

// Registers the library's public class under its identifier
// "Tabelle.CTabelleRedizovov", through which the main program creates it as
// ITabelleRedizovov. Calling it again does no harm.
void RegistraTabelle();

} // namespace tabelle
