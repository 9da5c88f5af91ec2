#pragma once

#include "ArchivioGiacenze.h"
#include "TipoCorsa.h"
#include "db/FonteConnessioni.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class Connessione;
namespace TabellaFattura { class Scrittore; }

namespace fatturazione {

// What a run invoices: one client over one period, counted only or issued.
struct RichiestaFattura {
    qint64 cliente = 0;
    QDate dal;
    QDate al;
    bool emissione = false;
};

struct EsitoFattura {
    bool movimenti = false;  // false: nothing to invoice, nothing was changed
    qint64 numero = 0;       // the invoice's number (0 when only counted)
    QDate data;              // the day of the run
    qint64 righe = 0;        // the lines in the work table, left there for the print
};

// An invoice run of one kind (TipoCorsa): the total run takes the client's
// notes of the period still to invoice, priced one line per note, then the
// held-goods charges of the period, into the workstation's invoice work table;
// the other kinds take a part of them and price it their way, the full loads
// the travel sheets' movements instead of the notes. Issued, a run takes the
// next invoice number, stamps the lines, marks the held goods and writes the
// invoice back onto the notes (or movements). What it selects stays locked until it commits. An
// issue is stored once however often the connection is lost (kind `FAT`); a
// count leaves the lines in the work table and changes no document. One use of
// the work table at a time per workstation, in any process (TabellaFattura::Uso).
class CorsaFattura
{
public:
    // Given the user interface's turn after each line; returns true to cancel.
    using Cedi = std::function<bool()>;

    // The total run unless told another kind.
    CorsaFattura(FonteConnessioni fonte, Cedi cedi, const TipoCorsa &tipo = TipoCorsa::Totale);

    // What the caller adds to a run: the print's checks and the print.
    struct Passi {
        // Inside the transaction, once the lines are final: an error rolls the run back.
        std::function<void(Connessione &)> primaDelCommit;
        // After the commit, while the run still holds the work table; the table
        // is emptied after it. Without it the lines stay in the table.
        std::function<void(const EsitoFattura &)> dopoIlCommit;
    };

    // Errors: 514 ("Procedimento annullato dall'utente") when cancelled, 514 with
    // "Non ci sono movimenti da fatturare, …" for an issue without lines, a
    // second run of the workstation refused; any error before the commit rolls
    // the whole back. Nothing found: no step of `passi` runs.
    EsitoFattura esegui(const RichiestaFattura &richiesta, const Passi &passi = {});

    static inline const QString Tipo = QStringLiteral("FAT");
    static const QString NessunMovimento;
    static const QString Annullato;

private:
    struct Caricate {
        bool trovate = false;
        std::vector<ChiaveGiacenza> giacenze;  // the records held for this invoice
    };
    Caricate carica(Connessione &conn, const RichiestaFattura &r, const QString &tabella);
    bool caricaGiacenze(Connessione &conn, Connessione &lettura, const Parametri &periodo,
                        TabellaFattura::Scrittore &scrittore, std::vector<ChiaveGiacenza> &prese);
    void cedi();

    FonteConnessioni m_fonte;
    Cedi m_cedi;
    TipoCorsa m_tipo;
};

} // namespace fatturazione
