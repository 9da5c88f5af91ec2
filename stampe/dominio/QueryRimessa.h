#pragma once

#include "IstruzioneStampa.h"
#include "RichiesteStampa.h"

namespace stampe {

// The remittance list's statements: the master row, the client (Codice,
// RagioneSociale, Indirizzo, Localita, Provincia, CLCAP) with the remittance
// number and date of the request's note (LENDVC, LEDTVC) and its branch
// (FilCod, FilDescr); the detail rows, the client's notes (lecodi, ledest,
// lenrlv, ledtlv, leban, lenras, lepiaz, lecnss) from the remittance work
// table `tabellaRimessa` or, for a preview, from the collected amounts the
// request selects. Every value bound.
TestataEDettaglio QueryRimessa(const RichiestaRimessaContrassegni &richiesta, const QString &tabellaRimessa);

} // namespace stampe
