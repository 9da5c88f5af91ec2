#pragma once

#include "IClasseLibreria.h"

// The full-loads library's public class ("Vandrel.cVandrel"). Each member that
// opens a window shows the library's single instance of it modeless and
// returns; the window's end reaches the caller through suFine. Errors reach the
// caller as Errore.
class IVandrel : public virtual IClasseLibreria
{
public:
    // The full-load entry, a window of the shipments library.
    virtual void MostraFrmBollettazioneInteri() = 0;
    virtual void PosizioneVeicolo() = 0;
    // The travel-sheet search by branch, sheet dates and plates.
    virtual void MostraRicercaFoglioViaggio() = 0;
    virtual void MostraAnagraficaMezzi() = 0;
    // The travel-sheet search by branch, number and date.
    virtual void RicercaXNrDataFViaggio() = 0;
    // Shows nothing: full-load invoicing has no window of its own.
    virtual void FatturazioneCarichiInt() = 0;
};
