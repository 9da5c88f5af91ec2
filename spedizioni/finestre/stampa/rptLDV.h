#pragma once

#include "ReportABande.h"

namespace spedizioni {

// The shipments library's consignment-note report: one note per detail band
// ("Dettaglio", 100 mm), a grid of ruled boxes mirroring the paper note, each
// box with its caption in small type and its field below. The band is
// 262 mm wide: it is meant for an A4 sheet in landscape, two notes a sheet.
// The logo "Logo" and the heading lines lblLogo1 to lblLogo4 are filled by
// the printing code.
class rptLDV
{
public:
    rptLDV();

    ReportABande &report() { return m_report; }
    Pagine::Documento genera(const Recordset &dati) const { return m_report.genera(dati); }

private:
    ReportABande m_report;
};

} // namespace spedizioni
