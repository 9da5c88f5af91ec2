#pragma once

#include "ArchivioLdv.h"
#include "ISpedizioni.h"
#include "LibreriaSpedizioni.h"
#include "ui/Libreria.h"

#include <QString>

class Recordset;

namespace spedizioni {

// Public class of the shipments library, its only entry for the main program
// and the other libraries, which hold it as ISpedizioni (registered as
// "Spedizioni.cSpedizioni" by RegistraSpedizioni). The four paths and the session name (from
// ClasseLibreria), and EmissioneStampaLDV, NoteLDV and Riconsegna, are
// library-wide: every object of the class and every window see the last value
// set. Each member that opens a window shows the library's single instance of
// it modeless and returns; the window's end makes the class emit `fine`.
// Releasing the object closes every window of the library.
//
// Members in the order of the class's interface: PercorsoDatabase (read, write),
// PercorsoFileIni (read, write), MostraFrmBollettazioneInteri,
// MostraFrmBollettazione, PercorsoLogoIntestazione (write), RistampaFoglioViaggio,
// MostraFrmRicVarBoll, EmissioneStampaLDV (read, write), AggiungiLDV, NoteLDV
// (read, write), Riconsegna (read, write), MostraRitiri,
// MostraRicercaFoglioViaggio, NomeSessione (read, write), VariazioneLDV.
class cSpedizioni : public ClasseLibreria, public ISpedizioni
{
    Q_OBJECT
public:
    explicit cSpedizioni(QObject *parent = nullptr);
    ~cSpedizioni() override;

    void MostraFrmBollettazioneInteri() override;
    void MostraFrmBollettazione() override;
    void RistampaFoglioViaggio() override;
    void MostraFrmRicVarBoll() override;
    bool EmissioneStampaLDV() const override;
    void setEmissioneStampaLDV(bool stampa) override;
    // Stores the note of the record's current row under the next number (and
    // prints it when EmissioneStampaLDV is set); errors reach the caller.
    void AggiungiLDV(const Recordset &RecNew) override;
    void PreparaLDV(Connessione &conn) override;
    ChiaveLdv AggiungiLDVInTransazione(Connessione &conn, const Recordset &RecNew) override;
    void StampaLDVAggiunta(const ChiaveLdv &nota) override;
    QString NoteLDV() const override;
    void setNoteLDV(const QString &note) override;
    bool Riconsegna() const override;
    void setRiconsegna(bool riconsegna) override;
    void MostraRitiri() override;
    void MostraRicercaFoglioViaggio() override;
    void VariazioneLDV(const QString &strCodCli, const QString &strNldv, const QString &strDtLdv,
                       const QString &strFiliale) override;

    static inline const QString Origine = QStringLiteral("cSpedizioni");
};

} // namespace spedizioni
