#pragma once

#include "IClasseLibreria.h"

#include <QString>

class Connessione;
class Recordset;
struct ChiaveLdv;

// The shipments library's public class ("Spedizioni.cSpedizioni"). Each member
// that opens a window shows the library's single instance of it modeless and
// returns; the window's end reaches the caller through suFine. Errors reach the
// caller as Errore.
class ISpedizioni : public virtual IClasseLibreria
{
public:
    virtual void MostraFrmBollettazioneInteri() = 0;
    virtual void MostraFrmBollettazione() = 0;
    virtual void RistampaFoglioViaggio() = 0;
    virtual void MostraFrmRicVarBoll() = 0;
    virtual bool EmissioneStampaLDV() const = 0;
    virtual void setEmissioneStampaLDV(bool stampa) = 0;
    // Stores the note of the record's current row under the next number (and
    // prints it when EmissioneStampaLDV is set).
    virtual void AggiungiLDV(const Recordset &RecNew) = 0;
    // AggiungiLDV for a caller whose own writes must commit with the note: the
    // note stored on the caller's connection, inside the transaction open on it
    // (none open is an error), and returned; it is printed, when
    // EmissioneStampaLDV is set, only by StampaLDVAggiunta after the caller's
    // commit. PreparaLDV makes the workstation's note work table ready first,
    // outside any transaction.
    virtual void PreparaLDV(Connessione &conn) = 0;
    virtual ChiaveLdv AggiungiLDVInTransazione(Connessione &conn, const Recordset &RecNew) = 0;
    virtual void StampaLDVAggiunta(const ChiaveLdv &nota) = 0;
    virtual QString NoteLDV() const = 0;
    virtual void setNoteLDV(const QString &note) = 0;
    virtual bool Riconsegna() const = 0;
    virtual void setRiconsegna(bool riconsegna) = 0;
    virtual void MostraRitiri() = 0;
    virtual void MostraRicercaFoglioViaggio() = 0;
    virtual void VariazioneLDV(const QString &strCodCli, const QString &strNldv, const QString &strDtLdv,
                               const QString &strFiliale) = 0;
};
