#pragma once

#include "ldv/ModuloLDV.h"
#include "ui/Libreria.h"

namespace spedizioni {

// The shipments library's context: the one object that holds every value the
// library keeps from one call to the next (the four paths and the session name,
// the note-storing module behind AggiungiLDV, the last choice of "Elenco LDV da
// Stampare") and its single window instances. Owned by libreriaSpedizioni();
// the library's classes and windows reach it through it and never copy it.
class LibreriaSpedizioni : public Libreria
{
public:
    LibreriaSpedizioni();

    // EmissioneStampaLDV, NoteLDV and Riconsegna last across every cSpedizioni object.
    ModuloLDV &moduloLdv() { return m_moduloLdv; }

    // The last choice made in "Elenco LDV da Stampare" (print or drop).
    bool sceltaStampa = false;

private:
    ModuloLDV m_moduloLdv;
};

// The library's context, created on first use and kept until the program ends.
LibreriaSpedizioni &libreriaSpedizioni();

} // namespace spedizioni
