#pragma once

#include "IClasseLibreria.h"

// The invoicing library's public class ("Fatturazione.cFatturazione"). Each
// member that opens a run window shows the library's single instance of it
// modeless, with no owner, and returns at once; calling it again shows the same
// window. The class raises no end event, and releasing it leaves the windows
// open until the clerk or a finished run closes them. Errors reach the caller
// as Errore (a window whose work table cannot be prepared does not open).
class IFatturazione : public virtual IClasseLibreria
{
public:
    // The total run "Fatturazione Totale": notes still to invoice and held-goods charges.
    virtual void MostraFrmFatturazioneInteri() = 0;
    // "Fatturazione Riconsegne": the redelivery notes still to invoice.
    virtual void MostraFatRiconsegne() = 0;
    // "Fatturazione Soste": the held-goods charges.
    virtual void MostraFatSoste() = 0;
    // "Fatturazione Soste e Riconsegne": the redelivery notes, then the held-goods charges.
    virtual void MostraFatSosteRiconsegne() = 0;
    // "Fatturazione Carichi": the travel-sheet movements still to invoice, a
    // sheet's price charged once, then their held-goods charges.
    virtual void MostraFatVandrel() = 0;
    // Kept for the callers of the earlier invoicing window: does nothing.
    virtual void MostraFrmFatturazione() = 0;
    // Kept for the callers of the earlier invoice viewer: does nothing.
    virtual void VisualizzaFattura() = 0;
};
