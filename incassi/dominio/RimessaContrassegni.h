#pragma once

#include "ArchivioContrassegni.h"
#include "ArchivioLdv.h"
#include "RichiesteStampa.h"
#include "SalvataggioUnico.h"
#include "TabellaLavoro.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Connessione;

namespace incassi {

// The collection codes of a collected amount (LEFLIC, LEFLIA, LEFLIP), in the
// order of the lists and with their value as position: "" 0, "In Cassa" 1,
// "Invio assegno mitt." 2, "Invio ns assegno" 3, "Bonifico Bancario" 4.
const QStringList &CodiciIncasso();
// Kinds 3 and 4 are paid with one cheque or transfer of the firm's own.
bool PagatoDallaDitta(int tipo);

// Which collected cash on delivery a remittance gathers: the client's, of one
// collection code, collected in the period (both days included), neither
// remitted nor sent on yet.
struct CriteriRimessa {
    qint64 cliente = 0;
    int tipo = 0;
    QDate dal;
    QDate al;
};

// The notes the remittance would carry, in key order.
std::vector<ChiaveLdv> SelezioneRimessa(Connessione &conn, const CriteriRimessa &criteri);

// "Non ci sono incassi di tipo: 'In Cassa' nel periodo dal 01/02/2025 al 28/02/2025."
QString MessaggioNessunIncasso(const CriteriRimessa &criteri);

// The remittance list's print request: the covering letter by kind (the
// firm's payment for kinds 3 and 4), the detail rows from the workstation's
// work table once registered (`registrata`), else the selection itself (a
// preview), and the first note, whose remittance number heads the list.
RichiestaRimessaContrassegni RichiestaRimessa(const CriteriRimessa &criteri, const PagamentoRimessa &pagamento,
                                             const ChiaveLdv &primaNota, bool registrata);

// A definitive remittance: the notes numbered, stamped and marked sent on,
// their rows copied into the workstation's `Rimessa` work table for the print,
// and, for kinds 3 and 4, the firm's payment recorded once per note; all in one
// transaction, stored once however often the connection is lost.
class RegistrazioneRimessa
{
public:
    RegistrazioneRimessa(FonteConnessioni fonte, const QString &percorsoFileIni);

    static inline const QString Tipo = QStringLiteral("RIM");

    const TabellaLavoro &tabella() const { return m_tabella; }
    // Creates the work table from its model, or empties one a run left behind.
    // Outside any transaction (DDL).
    void preparaTabella();
    // Drops the work table.
    void eliminaTabella();

    // Registers the remittance of `note` dated `oggi` (the payment's number and
    // date are the remittance's); returns its number, or none when a note was
    // remitted or sent on meanwhile by another workstation (nothing written).
    std::optional<qint64> registra(const std::vector<ChiaveLdv> &note, int tipo, const PagamentoRimessa &pagamento,
                                   const QDate &oggi);

private:
    FonteConnessioni m_fonte;
    TabellaLavoro m_tabella;
    SalvataggioUnico m_salvataggio;
};

// What a cancellation found: the notes set back and the payment rows deleted.
struct EsitoAnnullamento {
    qint64 note = 0;
    qint64 pagamenti = 0;
    bool trovata() const { return note > 0 || pagamenti > 0; }
};

// Cancels the remittance of that number and date in one transaction: its notes
// back to not remitted and not sent on, its payment rows deleted. The counter
// is not given back.
EsitoAnnullamento AnnullaRimessa(Connessione &conn, qint64 numero, const QDate &data);

} // namespace incassi
