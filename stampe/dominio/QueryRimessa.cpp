/*
 * Builds the two statements of the remittance list. The master row comes from the client and the
 * request's note; the detail rows come from one of two sources, chosen by the type held in the
 * request's `righe` variant. Both sources select the same columns, so the reader of the rows need
 * not know which was used.
 */
#include "QueryRimessa.h"

#include "IdentificatoriSql.h"

namespace stampe {

namespace {

const QString ColonneDettaglio = QStringLiteral("LECODI AS lecodi, LEDEST AS ledest, LENRLV AS lenrlv, "
                                                "LEDTLV AS ledtlv, LEBAN AS leban, LENRAS AS lenras, "
                                                "LEPIAZ AS lepiaz, LECNSS AS lecnss");

// The visitor for the variant, with one overload per kind of rows; an alternative without a
// matching overload would not compile. It holds references, so it must not outlive the request and
// the table name.
struct Dettaglio {
    const RichiestaRimessaContrassegni &r;
    const QString &tabella;

    IstruzioneStampa operator()(const RigheRimessaRegistrata &) const
    {
        return {QStringLiteral("SELECT %1 FROM %2 WHERE LECODI = ? ORDER BY LEANLV, LENRLV, LEFILI")
                    .arg(ColonneDettaglio, IdentificatoriSql::IdentificatoreSql(tabella)),
                {r.codiceCliente}};
    }
    IstruzioneStampa operator()(const RigheRimessaDaRegistrare &s) const
    {
        // Selects amounts not yet remitted, those with LENDVC still 0. BETWEEN includes both end
        // dates.
        return {QStringLiteral("SELECT %1 FROM vdaticontrassegni WHERE LECODI = ? AND LEFLIC = ? AND LEFLSC = 0 "
                               "AND LEDTIN BETWEEN ? AND ? AND LENDVC = 0 ORDER BY LEANLV, LENRLV, LEFILI")
                    .arg(ColonneDettaglio),
                {r.codiceCliente, s.tipoIncasso, s.dal, s.al}};
    }
};

} // namespace

TestataEDettaglio QueryRimessa(const RichiestaRimessaContrassegni &richiesta, const QString &tabellaRimessa)
{
    TestataEDettaglio q;
    // The client is checked along with the note's key, so a note of another client gives no master
    // row.
    q.testata = {QStringLiteral("SELECT clien.Codice, clien.RagioneSociale, clien.Indirizzo, clien.Localita, "
                                "clien.Provincia, clien.clCap AS CLCAP, letve00f.LENDVC, letve00f.LEDTVC, "
                                "filiali.Descrizione AS FilDescr, filiali.Codice AS FilCod "
                                "FROM clien INNER JOIN letve00f ON letve00f.LECODI = clien.Codice "
                                "INNER JOIN filiali ON letve00f.LEFILI = filiali.Codice "
                                "WHERE clien.Codice = ? AND letve00f.LEFILI = ? AND letve00f.LENRLV = ? "
                                "AND letve00f.LEANLV = ?"),
                 {richiesta.codiceCliente, richiesta.filialeNota, richiesta.numeroNota, richiesta.annoNota}};
    q.dettaglio = std::visit(Dettaglio{richiesta, tabellaRimessa}, richiesta.righe);
    return q;
}

} // namespace stampe
