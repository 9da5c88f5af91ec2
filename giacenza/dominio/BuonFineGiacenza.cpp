/*
 * Releases a held-goods record and charges its storage in one transaction. The locked record
 * supplies the old release date and the key of its note; that key leads to the client's terms, and
 * the terms with the days give the amounts. The dates and days are written before the terms are
 * checked, so a failure there relies on conferma not having been reached.
 */
#include "BuonFineGiacenza.h"

#include "ArchivioLdv.h"
#include "Errore.h"
#include "LettureGestione.h"
#include "db/Connessione.h"

namespace giacenza {

namespace {

const QString Origine = QStringLiteral("Buon fine giacenza");

} // namespace

EsitoBuonFine EmissioneBuonFine(Connessione &conn, const ChiaveGiacenza &chiave, qint64 giorni, const QDate &oggi)
{
    Transazione transazione(conn);
    const Recordset record = ArchivioGiacenze::blocca(
        conn, chiave,
        {QStringLiteral("GIFILI"), QStringLiteral("GINRLV"), QStringLiteral("GIANLV"), QStringLiteral("GIDTBF")});
    if (record.vuoto())
        throw Errore(NumeroErrore::DatoMancante, Origine,
                     QStringLiteral("La giacenza %1 del %2 non è presente in database.").arg(chiave.numero).arg(chiave.anno));
    EsitoBuonFine esito;
    const Valore &rilascio = record[QStringLiteral("GIDTBF")];
    esito.primo = rilascio.nullo();
    esito.dataBuonFine = esito.primo ? oggi : rilascio.data();
    // A repeated release passes an invalid date, which leaves the stored one in place, while the
    // days are written again and the charge below is worked out anew from them.
    ArchivioGiacenze::registraBuonFine(conn, chiave, esito.primo ? oggi : QDate(), giorni);

    const ChiaveLdv nota{record[QStringLiteral("GIFILI")].testo(), record[QStringLiteral("GINRLV")].intero(),
                         int(record[QStringLiteral("GIANLV")].intero())};
    if (const auto condizioni = LettureGestione::condizioniNota(conn, nota)) {
        // A zero rate is refused only when it would matter: with 5 free days, 5 days pass and 6
        // fail.
        if (condizioni->tariffa.zero() && giorni > condizioni->franchigia)
            throw Errore(NumeroErrore::DatoMancante, Origine,
                         QStringLiteral("Le condizioni di fatturazione del cliente non hanno la tariffa giornaliera "
                                        "di giacenza."));
        esito.costo = CalcoloCostoGiacenza(*condizioni, giorni);
        ArchivioGiacenze::registraCosti(conn, chiave, esito.costo->fisso, esito.costo->sosta);
    }
    transazione.conferma();
    return esito;
}

} // namespace giacenza
