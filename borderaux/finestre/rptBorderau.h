#pragma once

#include "DatiStampaBorderau.h"
#include "ReportABande.h"

namespace borderaux {

// The bordereau, A4 landscape: the company heading (logo and the four lines of
// [Bord]) when asked; per bordereau "Borderau :" with number and date, the
// carrier, correspondent, line, notes and the column captions; two lines per
// note; the footer with "Totale Spediz.:", the totals, the print date, the
// lines to sign, plate and driver; the legal text and "Pagina %p di %P" at the
// foot of every page. A print setting that is off leaves its controls out:
// carrier fee (Label23, txtCompetenze, Function7), parcel labels (TextBox4,
// TextBox5), address (TextBox3), nature of goods (TextBox9), totals (Label24,
// Function1 to Function7, Function9; the note count stays).
class rptBorderau
{
public:
    rptBorderau(const ImpostazioniStampaBorderau &impostazioni, const FileStampaBorderau &file,
                const QString &percorsoLogo);

    ReportABande &report() { return m_report; }

    // Text of the page footer.
    static const QString TestoLegale;

private:
    ReportABande m_report;
};

} // namespace borderaux
