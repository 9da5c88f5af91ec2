#pragma once

#include "ContestoLibreria.h"
#include "ldv/RegistrazioneLdv.h"

#include <QString>
#include <optional>

class ReportABande;

namespace spedizioni {

// The print of the notes stored from a record (ModuloLDV): the notes of the
// workstation's LDV work table on the carrier's pre-printed form, or as the
// report that [LetteraVettura] ReportDaUsare names ("rptldv" or "rptldv2")
// with NumeroCopie copies, the logo and the [Report] heading lines. The note
// printer of the settings row is used for the print ("(Predefinita)": the
// default printer). No message is shown here: every error, a failed print
// job included, reaches the caller, and the work table keeps its rows.
class StampaLdvDaRecord
{
public:
    explicit StampaLdvDaRecord(ContestoLibreria contesto);

    // Prints only the note with that key, not the other rows of the work table.
    void soloNota(const ChiaveLdv &nota) { m_solo = nota; }

    void StampaLdv();
    // The pre-printed layout is the one of [ModuloPrefincato] TIPODOCUMENTO and
    // of the carrier that [ModuloPrefincato] TRASPORTATORE names by its
    // IdTrasportatore, or else by its Nominativo.
    void StampaLdvPrefincato(const QString &stampante, const QString &carattere, int dimensioneCarattere,
                             int stileCarattere, bool anteprima, double altezzaModulo, double larghezzaModulo,
                             int direzione);
    void StampaLdvReport(bool anteprima, int direzione);
    // The heading lines lblLogo1 to lblLogo4 of the Dettaglio band: captions of
    // [Report] CaptionLbl1 to 4; font name, size and bold ("GRASSETTO") of
    // [Letteravettura] CarattereLblN, DimCarattereLblN, StileCarattereLblN, an
    // empty key leaving the layout's own.
    void ImpostaEtichetteReport(ReportABande &report) const;
    // 2 (landscape) for a stored direction of 1, else 1 (portrait).
    static int OrientamentoReport(int direzione);
    void SvuotaTabellaLdv();

private:
    ContestoLibreria m_contesto;
    std::optional<ChiaveLdv> m_solo;
    QString m_stampante;  // the note printer while a print runs
};

} // namespace spedizioni
