#pragma once

#include "ContestoLibreria.h"
#include "ReportABande.h"

namespace stampe {

// The party whose tariffs are printed, as the dialog found it (copies of the
// columns, empty until found).
struct ParteTariffa {
    QString codice;
    QString ragioneSociale;
    QString indirizzo;
    QString localita;
    QString provincia;
    QString cap;
};

// The tariff sheet ("Tariffario Clienti" or "Fornitori"), A4 landscape, laid
// out in twips: the logo, the title, the company's heading lines and the
// party's address in the page header; for each set of invoicing terms a block
// (kept on one page) with the terms and the column headings, then a line for
// each zone tariff of the branch, weight over price for each of the ten bands;
// "Stampato il" and "Pagina %p di %P" in the page footer. A term prints blank
// only when it is exactly 0 (or missing).
class rptTariffa
{
public:
    rptTariffa();

    ReportABande &report() { return m_report; }

private:
    ReportABande m_report;
};

// Prints the tariff sheet of the party of kind `tipo` ("C", "F") and branch
// `filiale` in the preview. Error 515 "Non ci sono Tariffe per il codice
// selezionato" when the party has no terms.
void StampaTariffario(const ContestoLibreria &contesto, const QString &tipo, const QString &filiale,
                      const ParteTariffa &parte);

} // namespace stampe
