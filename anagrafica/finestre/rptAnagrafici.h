#pragma once

#include "ReportABande.h"

namespace anagrafica {

// The master-data list, A4 landscape, laid out in twips: the heading line and
// the title in the page header over the column captions, one band per party
// (code, name, address, locality, province, VAT number, telephone, fax,
// e-mail), the page number and the print date in the page footer.
class rptAnagrafici
{
public:
    // `tipo` 1 clients, 2 suppliers, 3 consignees: the title and the columns
    // of the address, telephone and fax; `selezione` 1 one party, 2 one
    // province, 3 all.
    rptAnagrafici(int tipo, int selezione, const QString &intestazione, const QDate &data);

    static QString titoloDi(int tipo, int selezione);

    const ReportABande &report() const { return m_report; }

private:
    ReportABande m_report;
};

} // namespace anagrafica
