#pragma once

#include "ContestoLibreria.h"
#include "RichiesteStampa.h"

class QWidget;

namespace incassi {

// Prints the remittance list (code 8) as a preview through the report object
// the settings file names ("Tarvix" + [DLLStampe] IdentificativoDll, else
// Tarvix000), the window `finestra` out of the top layer meanwhile. The report
// library reports its own failures.
void StampaRimessa(const ContestoLibreria &contesto, const RichiestaRimessaContrassegni &richiesta, QWidget *finestra);

} // namespace incassi
