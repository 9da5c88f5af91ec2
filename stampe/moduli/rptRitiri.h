#pragma once

#include "ReportABande.h"

namespace stampe {

// The pickup order ("Ritiri"), A4 portrait, one pickup a page: the logo and
// heading lines in the page header; in the detail band the pickup's number and
// date, where to collect ("Presso :", with the sender's postcode, town and
// province on one line), the carrier, the client, the goods (a count of 0
// blank), the consignee, the notes and the spaces for the outcome and the
// signatures.
class rptRitiri
{
public:
    rptRitiri();

    ReportABande &report() { return m_report; }

private:
    ReportABande m_report;
    // The sender's postcode and town of the pickup being laid out.
    QString m_capMittente;
    QString m_localitaMittente;
};

} // namespace stampe
