#pragma once

#include "ldv/ModuloLDV.h"
#include "ui/Libreria.h"

namespace spedizioni {

// The shipments library's context: the one object that holds every value the
// library keeps from one call to the next (the four paths and the session name,
// the note-storing module behind AggiungiLDV, the last choice of "Elenco LDV da
// Stampare", the last provisional number of a full-load movement) and its single
// window instances. Owned by libreriaSpedizioni();
// the library's classes and windows reach it through it and never copy it.
class LibreriaSpedizioni : public Libreria
{
public:
    LibreriaSpedizioni();

    // EmissioneStampaLDV, NoteLDV and Riconsegna last across every cSpedizioni object.
    ModuloLDV &moduloLdv() { return m_moduloLdv; }

    // The last choice made in "Elenco LDV da Stampare" (print or drop).
    bool sceltaStampa = false;

    // The provisional number last given to a movement of a travel sheet being
    // built ("Bollettazione Carichi Interi"): it keeps counting across sheets
    // and across closing and opening the window.
    qint64 numeroMovimentoProvvisorio = 0;

private:
    ModuloLDV m_moduloLdv;
};

// The library's context, created on first use and kept until the program ends.
LibreriaSpedizioni &libreriaSpedizioni();

} // namespace spedizioni
