#pragma once

namespace fatturazione {

// Registers the library's public class under "Fatturazione.cFatturazione",
// through which the main program creates it as IFatturazione. Calling it
// again does no harm.
void RegistraFatturazione();

} // namespace fatturazione
