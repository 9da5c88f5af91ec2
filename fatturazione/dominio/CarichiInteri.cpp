/*
 * Turns a client's travel-sheet movements into priced lines of the invoice work table. Carica
 * streams the view's rows through the pricing into the writer, then has RipartisciCostoFoglio
 * correct the stored lines so that a sheet's price counts once. CorsaFattura first locks the
 * movements with CondizioneMovimenti, on the connection that later writes.
 */
#include "CarichiInteri.h"

#include "ColonneTabelle.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"
#include "importo/PrezzaturaNote.h"
#include "importo/TabellaFattura.h"

namespace fatturazione::CarichiInteri {

namespace {

const QString Vista = QStringLiteral("vfoglio_fattura");
constexpr int RighePerBlocco = 2000;

} // namespace

const QString CondizioneMovimenti =
    QStringLiteral("LECODI = ? AND LEDTLV BETWEEN ? AND ? AND LEPORT = 1 AND LENRFT = 0");

bool Carica(Connessione &conn, Connessione &lettura, const Parametri &periodo, TabellaFattura::Scrittore &scrittore,
            CatalogoSpese &spese, const std::function<void()> &dopoRiga)
{
    // The rows of a movement together, its pages by branch then page: the
    // zone tariff carries a page's last weight to the next.
    const QString selezione = QStringLiteral("SELECT %1 FROM %2 WHERE LECODI = ? AND LEDTLV BETWEEN ? AND ? "
                                             "ORDER BY LENRBR, LEDTBD, LEDTLV, LENRLV, LEANLV, LEFILI, TZFILI, TZPAGI")
                                  .arg(ColonneTabelle::elenco(Vista), Vista);
    // No commissions; the sheet's number, date and price on each line.
    PrezzaturaNote prezzatura(spese, PrezzaturaNote::Corsa::Fattura, {.provvigioni = false, .foglio = true});
    const qint64 righe = Istruzione(lettura, selezione, Istruzione::UnaVolta{})
                             .scorri(periodo, RighePerBlocco, [&](const Recordset &blocco) {
                                 // The pricing object outlives the block, so what it carries
                                 // between rows survives a block boundary.
                                 prezzatura.prezza(blocco, [&](const TabellaFattura::Riga &riga) {
                                     scrittore.aggiungi(riga);
                                     // CorsaFattura passes a callback that throws on cancel, which
                                     // leaves before the flush and the spread.
                                     dopoRiga();
                                 });
                             });
    // Flushed first, because the UPDATE sees only stored rows and would miss lines still in the
    // writer.
    scrittore.scarica();
    RipartisciCostoFoglio(conn, scrittore.nome());
    // Counts the view's rows, not the lines written.
    return righe > 0;
}

void RipartisciCostoFoglio(Connessione &conn, const QString &tabella)
{
    const QString t = IdentificatoriSql::IdentificatoreSql(tabella);
    // A line without a match in `prima` is not its sheet's first and loses price and VAT. With
    // three lines of CostoF 300 and TotIva 66, the first keeps both and the sheet adds 300, not
    // 900. The dates use <=> so that NULL matches NULL.
    conn.esegui(QStringLiteral("UPDATE %1 r LEFT JOIN ("
                               "SELECT NrFoglio, DataFoglio, DataLdv, NumeroLdv FROM ("
                               "SELECT NrFoglio, DataFoglio, DataLdv, NumeroLdv, ROW_NUMBER() OVER ("
                               "PARTITION BY NrFoglio, DataFoglio ORDER BY DataLdv, NumeroLdv) AS Posto "
                               "FROM %1 WHERE CostoF <> 0) numerate WHERE Posto = 1) prima "
                               "ON prima.NrFoglio = r.NrFoglio AND prima.DataFoglio <=> r.DataFoglio "
                               "AND prima.DataLdv <=> r.DataLdv AND prima.NumeroLdv = r.NumeroLdv "
                               "SET r.CostoSped = 0, r.ImpServ = 0, r.DirittoFisso = 0, "
                               "r.CostoF = IF(prima.NrFoglio IS NULL, 0, r.CostoF), "
                               "r.TotIva = IF(prima.NrFoglio IS NULL, 0, r.TotIva) "
                               "WHERE r.CostoF <> 0")
                    .arg(t));
}

} // namespace fatturazione::CarichiInteri
