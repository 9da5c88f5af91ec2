/*
 * Moves a travel sheet from the workstation's three work tables into the permanent archive.
 * salva() hands two callbacks to m_salvataggio: one does the work through opera(), the other
 * recovers the sheet's id from the document kept by an earlier save. opera() checks the work
 * tables before it takes numbers from the counters, then writes the header, the movements, the
 * carriers and the links in that order, since carriers and links need the id returned by the
 * header insert. eliminaTestata() drops two of the work tables and belongs after salva() has
 * returned.
 */
#include "fogli/SalvataggioFoglio.h"

#include "ArchivioFogliViaggio.h"
#include "Contatori.h"
#include "Errore.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace spedizioni {

namespace {

using T = ArchivioFogliViaggio::Tabella;

// The header's columns copied from its work table (the number is the counter's).
const QStringList &colonneTestata()
{
    // Built once, on first use. The two removed columns cannot be copied: opera() appends Nbord
    // itself with the number from the counter, and takes the sheet's id from what the insert
    // returns.
    static const QStringList c = [] {
        QStringList elenco = ArchivioFogliViaggio::colonne(T::Testate);
        elenco.removeAll(QStringLiteral("IdBorderau"));
        elenco.removeAll(QStringLiteral("Nbord"));
        return elenco;
    }();
    return c;
}

// The movement's columns copied from its work-table row.
const QStringList ColonneMovimento{
    QStringLiteral("LEFILI"), QStringLiteral("LEANLV"), QStringLiteral("LECODI"), QStringLiteral("LEDTLV"),
    QStringLiteral("LEDEST"), QStringLiteral("LEINDD"), QStringLiteral("LECAPD"), QStringLiteral("LELOCD"),
    QStringLiteral("LEPROD"), QStringLiteral("LEREGI"), QStringLiteral("LELIN1"), QStringLiteral("LENATU"),
    QStringLiteral("LERIFE"), QStringLiteral("LERIFD"), QStringLiteral("LEPORT"), QStringLiteral("LECOLL"),
    QStringLiteral("LEPESO"), QStringLiteral("LEPALL"), QStringLiteral("LEDESO"), QStringLiteral("LEINDO"),
    QStringLiteral("LECAPO"), QStringLiteral("LELOCO"), QStringLiteral("LEPROC"), QStringLiteral("LEIMSP"),
    QStringLiteral("LENOTE"), QStringLiteral("LECDS1"), QStringLiteral("LEIMS1"), QStringLiteral("LETOIM"),
    QStringLiteral("LETOIV"), QStringLiteral("LEALIQ"), QStringLiteral("DocCommittente"), QStringLiteral("Km"),
};
// Copied only when the row holds a value; otherwise the column keeps its default.
const QStringList ColonneSeValorizzate{QStringLiteral("LEIMPA"), QStringLiteral("LENRFT"), QStringLiteral("LEDTFT")};

constexpr qint64 MassimoMovimenti = 32767;

// Appends the reason to the fixed description, so "nessun vettore" gives "Errore durante il
// salvataggio del foglio viaggio: nessun vettore"; without a reason the description stands alone,
// with no trailing colon.
[[noreturn]] void fallisce(const QString &perche = {})
{
    throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("cSalvaInDatabase"),
                 perche.isEmpty() ? SalvataggioFoglio::Descrizione
                                  : SalvataggioFoglio::Descrizione + QStringLiteral(": ") + perche);
}

} // namespace

SalvataggioFoglio::Tabelle SalvataggioFoglio::Tabelle::diPostazione(const QString &percorsoFileIni)
{
    // The order must follow the members of Tabelle: movements, header, carriers. All three have
    // the same type, so a swapped pair would still compile and send rows to the wrong table.
    return {ArchivioFogliViaggio::lavoroMovimenti(percorsoFileIni), ArchivioFogliViaggio::lavoroTestata(percorsoFileIni),
            ArchivioFogliViaggio::lavoroVettori(percorsoFileIni)};
}

SalvataggioFoglio::SalvataggioFoglio(FonteConnessioni fonte, QString fileSospeso)
    : m_salvataggio(std::move(fonte), Tipo, std::move(fileSospeso))
{
}

// These failures come from locking or from the server and not from the sheet's data, so the same
// save may succeed later. opera() rethrows them as they are and turns other database errors into
// fallisce().
bool SalvataggioFoglio::passeggero(const ErroreDatabase &e)
{
    return e.attesaBloccoScaduta() || e.stallo() || e.serverNonRisponde();
}

qint64 SalvataggioFoglio::salva(const Tabelle &tabelle)
{
    qint64 id = 0;
    // Both callbacks fill the same captured id: the first from the fresh insert, the second from a
    // stored document such as {"IdBorderau":57}. The caller gets 57 either way, provided both
    // spell the key alike.
    m_salvataggio.salva(
        [&](Connessione &conn) {
            id = opera(conn, tabelle);
            return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("IdBorderau"), id}}).toJson(QJsonDocument::Compact));
        },
        [&](Connessione &, const QString &documento) {
            id = QJsonDocument::fromJson(documento.toUtf8()).object().value(u"IdBorderau").toInteger();
        });
    return id;
}

qint64 SalvataggioFoglio::opera(Connessione &conn, const Tabelle &tabelle)
{
    try {
        const QString movimenti = tabelle.movimenti.identificatore();
        // The count also sets how many movement numbers are reserved below. It is checked before
        // the counters are touched, so an empty or oversized sheet fails without asking for a
        // number.
        const qint64 n = conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(movimenti)).intero();
        if (n > MassimoMovimenti)
            throw Errore(NumeroErrore::Overflow, QStringLiteral("cSalvaInDatabase"),
                         QStringLiteral("Troppi movimenti nel foglio viaggio: %1.").arg(n));
        if (n == 0)
            fallisce(QStringLiteral("nessun movimento"));
        const Recordset testata = conn.interroga(QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                                                     .arg(colonneTestata().join(QStringLiteral(", ")),
                                                          tabelle.testata.identificatore()));
        if (testata.vuoto())
            fallisce(QStringLiteral("nessuna testata"));
        const Recordset vettori = conn.interroga(QStringLiteral("SELECT Vettore, Linea, SequenzaVettore FROM %1 "
                                                                "ORDER BY SequenzaVettore")
                                                     .arg(tabelle.vettori.identificatore()));
        if (vettori.vuoto())
            fallisce(QStringLiteral("nessun vettore"));

        // The results come back in the order of the requests: the sheet number first, then the
        // first number of a block of n. With n = 3 and a first number of 501, the movements become
        // 501, 502 and 503.
        const std::vector<qint64> primi = Contatori::prendi(
            conn, {{Contatori::Contatore::FoglioViaggio, 1}, {Contatori::Contatore::MovimentoFoglio, n}});
        const qint64 numeroFoglio = primi[0];
        const qint64 primoMovimento = primi[1];
        const Valore dataFoglio = testata[QStringLiteral("DataBord")];
        RigaImpostazioni::imposta(conn, {{QStringLiteral("DataFoglioViaggio"), dataFoglio}});

        QStringList nomi = colonneTestata();
        Parametri valori;
        for (const QString &c : colonneTestata())
            valori.push_back(testata[c]);
        nomi << QStringLiteral("Nbord");
        valori.push_back(numeroFoglio);
        const qint64 id = ArchivioFogliViaggio::inserisciFoglio(conn, nomi, valori);
        if (id <= 0)
            fallisce();

        const Recordset righe = conn.interroga(QStringLiteral("SELECT LENRLV, %1, %2 FROM %3 ORDER BY LENRLV")
                                                   .arg(ColonneMovimento.join(QStringLiteral(", ")),
                                                        ColonneSeValorizzate.join(QStringLiteral(", ")), movimenti));
        // The numbers were reserved for n rows. A different row count here would leave reserved
        // numbers unused or run past the end of the block.
        if (righe.conteggio() != n)
            fallisce();
        // Provisional numbers turn negative first, so that a new number never
        // meets a provisional one still waiting for its own.
        conn.esegui(QStringLiteral("UPDATE %1 SET LENRLV = -LENRLV").arg(movimenti));
        // Each row is found by its negated provisional number. A row numbered 2 now holds -2, so
        // the update searches for -2 and writes, for example, 501; a row still waiting cannot be
        // hit by mistake.
        Istruzione &rinumera =
            conn.preparata(QStringLiteral("UPDATE %1 SET LENRLV = ?, LENRBR = ? WHERE LENRLV = ?").arg(movimenti));
        std::vector<ChiaveMovimento> legami;
        for (int k = 0; k < righe.conteggio(); ++k) {
            const Valore provvisorio = righe.valore(k, QStringLiteral("LENRLV"));
            // Without a provisional number the row could not be found again for renumbering,
            // because an SQL comparison with NULL matches nothing.
            if (provvisorio.nullo())
                fallisce(QStringLiteral("movimento senza numero"));
            const ChiaveMovimento chiave{primoMovimento + k, int(righe.valore(k, QStringLiteral("LEANLV")).intero())};
            QStringList colonne{QStringLiteral("LENRLV"), QStringLiteral("LENRBR"), QStringLiteral("LEDTBD"),
                                QStringLiteral("LEDTCO"), QStringLiteral("LEFLBC")};
            // Values are bound by position, so they must follow the five names in colonne. The
            // sheet's date fills both LEDTBD and LEDTCO, and the pairs appended below keep names
            // and values in step.
            Parametri dati{chiave.numero, numeroFoglio, dataFoglio, dataFoglio, QStringLiteral("1")};
            for (const QString &c : ColonneMovimento) {
                colonne << c;
                dati.push_back(righe.valore(k, c));
            }
            for (const QString &c : ColonneSeValorizzate) {
                const Valore v = righe.valore(k, c);
                if (!v.nullo()) {
                    colonne << c;
                    dati.push_back(v);
                }
            }
            ArchivioFogliViaggio::inserisciMovimento(conn, colonne, dati);
            // Exactly one row must change. If two rows shared provisional number 7, both would
            // hold -7 and the first update would touch both, so the save stops before the second
            // movement is linked.
            if (rinumera.esegui({chiave.numero, numeroFoglio, -provvisorio.intero()}) != 1)
                fallisce(QStringLiteral("numero provvisorio ripetuto"));
            legami.push_back(chiave);
        }

        for (int i = 0; i < vettori.conteggio(); ++i)
            ArchivioFogliViaggio::inserisciVettore(conn, id, vettori.valore(i, QStringLiteral("Vettore")).intero(),
                                                   vettori.valore(i, QStringLiteral("Linea")).testo(),
                                                   int(vettori.valore(i, QStringLiteral("SequenzaVettore")).intero()));
        for (const ChiaveMovimento &chiave : legami)
            ArchivioFogliViaggio::inserisciLegame(conn, id, chiave);
        return id;
    } catch (const ErroreDatabase &e) {
        // A bare throw keeps the original ErroreDatabase, so the caller can still test it with
        // passeggero(); wrapped by fallisce() it would look like a final failure.
        if (passeggero(e))
            throw;
        fallisce(e.descrizione());
    }
}

void SalvataggioFoglio::eliminaTestata(const Tabelle &tabelle)
{
    // Each table has its own try, so a failed drop of the header does not keep the carriers from
    // being dropped. The movements table is left alone: its rows now carry the final numbers and
    // the sheet's LENRBR.
    for (const TabellaLavoro *t : {&tabelle.testata, &tabelle.vettori}) {
        try {
            m_salvataggio.connessione().esegui([&](Connessione &conn) { t->elimina(conn); });
        } catch (const std::exception &) {
            // The sheet is saved; a table left behind is emptied when the next sheet is built.
        }
    }
}

} // namespace spedizioni
