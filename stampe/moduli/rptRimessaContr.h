#pragma once

#include "ReportABande.h"

namespace stampe {

// The cash-on-delivery remittance list ("Rimessa contrassegni"), A4 portrait:
// for each client a group header starting a new page (logo, the client's
// address, "Distinta nr.:" with the remittance number and date, "Filiale: ",
// the three letter lines lblLibero1 to lblLibero3 and the column captions),
// a detail band per note (consignee, bank and place grow downwards; amount as
// "0.00"), and a group footer with the payment line lblTotAssegni, "Totale
// importi" with the running sum as "€ #,##0.00", the branch and "Ufficio
// contrassegni".
class rptRimessaContr
{
public:
    rptRimessaContr();

    ReportABande &report() { return m_report; }

private:
    ReportABande m_report;
};

} // namespace stampe
