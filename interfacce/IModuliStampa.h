#pragma once

#include "InterfacciaLibreria.h"
#include "RichiesteStampa.h"

#include <QString>

// The report-document library's public class ("Tarvix<IdentificativoDll>.cModuliStampa"):
// one object serves one print. The caller sets the values, calls Stampa once
// and releases the object.
class IModuliStampa : public virtual InterfacciaLibreria
{
public:
    // The print codes.
    enum Stampe {
        LDV = 1,
        Bordero = 2,
        FoglioViaggio = 3,
        RistampaFoglioViaggio = 4,
        AvvisoGiacenza = 5,
        BuonFineGiacenza = 6,
        fattura = 7,
        RimessaContrassegni = 8,
        Ritiri = 9,
        EtichettaTrasp = 10,
        MaxStampa = EtichettaTrasp,
    };

    virtual int QualeStampa() const = 0;
    virtual void setQualeStampa(int codice) = 0;
    virtual QString ConnessioneDatabase() const = 0;
    virtual void setConnessioneDatabase(const QString &stringa) = 0;
    virtual bool Anteprima() const = 0;
    virtual void setAnteprima(bool anteprima) = 0;
    virtual QString PercorsoLogo() const = 0;
    virtual void setPercorsoLogo(const QString &percorso) = 0;
    virtual QString PercorsoIni() const = 0;
    virtual void setPercorsoIni(const QString &percorso) = 0;
    virtual QString Stampante() const = 0;
    virtual void setStampante(const QString &stampante) = 0;
    // The request of the document the print code prints (RichiesteStampa.h),
    // kept as a copy; a code handed another kind of request reports error 13.
    virtual RichiestaStampa Parametri() const = 0;
    virtual void setParametri(const RichiestaStampa &parametri) = 0;

    // Prints by QualeStampa and answers whether the document was printed or
    // shown. Failures are reported to the user by the library itself, never
    // raised to the caller. `strIdDocumento` names the document for the codes
    // that need one; `blnIntestazione` is handed to the travel sheet only.
    virtual bool Stampa(const QString &strIdDocumento = QString(), bool blnIntestazione = false) = 0;
    // Whether the last Stampa printed or showed its document.
    virtual bool EsitoStampa() const = 0;

    // The travel sheet and the parcel labels; called directly they raise their errors.
    virtual void StampaCaricoIntero(const QString &strIdDoc, bool blnRistampa = false) = 0;
    virtual void StampaSegnacollo() = 0;
};
