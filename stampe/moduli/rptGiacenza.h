#pragma once

#include "ReportABande.h"

#include <memory>
#include <optional>

class Connessione;

namespace stampe {

// The held-goods documents: the notice (rptAvviso) and the release order
// (rptBuonFine), A4 portrait. A group header for the record with its client,
// a detail band (kept on one page) for each held-goods record of the note,
// the company logo and heading lines in the page header and "Stampato il"
// with the long date in the page footer.
//
// The notice prints the holding branch's address under "presso i ns.
// magazzini di :" (txtMagazzino) and, when the record has a description, the
// standard instructions of the settings row (txtIstruzioni). The release order
// prints the costs: storage days and charge, dossier fee, redeliveries and
// the total, blank when 0, amounts as "€ 1.234,56"; without them when asked.
class rptGiacenza
{
public:
    enum class Documento { Avviso, BuonFine };

    // `stringaConnessione` serves the look-ups of the notice.
    rptGiacenza(Documento documento, QString stringaConnessione, bool mostraCosti = true);
    ~rptGiacenza();
    rptGiacenza(const rptGiacenza &) = delete;
    rptGiacenza &operator=(const rptGiacenza &) = delete;

    ReportABande &report() { return m_report; }
    Pagine::Documento genera(const std::vector<ReportABande::Gruppo> &gruppi);

private:
    void intestazioneGruppo(Documento documento);
    void dettaglio(Documento documento, bool mostraCosti);
    QString magazzino(const Valore &codice);
    QString istruzioni(const Valore &descrizione);
    Connessione &connessione();

    QString m_stringaConnessione;
    ReportABande m_report;
    std::unique_ptr<Connessione> m_connessione;
};

} // namespace stampe
