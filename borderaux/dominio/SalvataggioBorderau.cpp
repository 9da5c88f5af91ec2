/*
 * Writes a new bordereau and everything that depends on it as one body run by SalvataggioUnico.
 * Fees are worked out first, then the notes are locked, and only then is the number taken, since
 * that locks the shared settings row. The number and the new row id then feed the header, the
 * links and the note updates. The body returns a short text identifying the result, from which a
 * save found already stored can be rebuilt.
 */
#include "SalvataggioBorderau.h"

#include "ArchivioBorderaux.h"
#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "Contatori.h"
#include "RigaImpostazioni.h"
#include "Sistema.h"
#include "NoteBorderau.h"
#include "TariffaVettore.h"
#include "db/Connessione.h"
#include "importo/RegoleImporto.h"

#include <QElapsedTimer>

namespace borderaux {


std::vector<Decimale> CostiVettore(Connessione &conn, const TestataBorderau &testata,
                                   const std::vector<NotaBorderau> &note)
{
    std::vector<Decimale> costi;
    costi.reserve(note.size());
    for (const NotaBorderau &n : note) {
        // A typed cost is not shared out: with a cost of 90 and three notes the list is 90, 0, 0.
        // With a cost of zero each note is priced by its own tariff, which takes queries per note.
        // The list always has one entry per note, in note order.
        if (!testata.costo.zero())
            costi.push_back(costi.empty() ? RegoleImporto::Colonna2(testata.costo) : Decimale());
        else
            costi.push_back(testata.vettore ? TariffaVettore(conn, n, *testata.vettore) : Decimale());
    }
    return costi;
}

SalvataggioBorderau::SalvataggioBorderau(FonteConnessioni fonte) : m_salvataggio(std::move(fonte), Tipo) {}

std::optional<BorderauSalvato> SalvataggioBorderau::salva(const TestataBorderau &testata,
                                                           const std::vector<NotaBorderau> &note,
                                                           const QDate &dataLavoro)
{
    BorderauSalvato salvato;
    // Rebuilds the result from the text the body returned: "12/345/2024-03-05" gives id 12, number
    // 345 and that date. The order of the parts must stay in step with the body's return.
    const auto ritrovato = [&salvato](Connessione &, const QString &documento) {
        const QStringList parti = documento.split(u'/');
        salvato = {parti.value(0).toLongLong(), parti.value(1).toLongLong(),
                   QDate::fromString(parti.value(2), Qt::ISODate)};
    };
    // Stays invalid until the body reaches the counter, so a save that never ran that far measures
    // 0.
    QElapsedTimer bloccata;
    try {
        m_salvataggio.salva(
            [&](Connessione &conn) {
                // The fees first: the settings row, which every counter of the
                // suite shares, stays locked only for the writes.
                std::vector<Parametri> costi;
                // One single-value row per note, in the order of `note`, because LECOST differs
                // from note to note while the other columns share one value.
                for (const Decimale &c : CostiVettore(conn, testata, note))
                    costi.push_back({c});
                // Must come before the number is taken: a note that has already gone out ends the
                // save here by NotaPartita, with no number used. A bordereau without notes has
                // nothing to lock.
                if (!note.empty())
                    NoteBorderau::bloccaLibere(conn, note);
                // Starting again on a rerun of the body discards the time of the earlier run.
                bloccata.start();
                const qint64 numero = Contatori::prendi(conn, Contatori::Contatore::Bordereau);
                RigaImpostazioni::imposta(conn, {{QStringLiteral("DataBorderau"), dataLavoro}});
                TabellaConChiave::Assegnazioni testa{
                    {QStringLiteral("Nbord"), numero},
                    {QStringLiteral("DataBord"), dataLavoro},
                    {QStringLiteral("TipoBorderau"), testata.tipo},
                    {QStringLiteral("Targa"), testata.targa},
                    {QStringLiteral("Autista"), testata.autista},
                    {QStringLiteral("Costo"), testata.costo},
                    {QStringLiteral("Consegna"), testata.consegna.toUpper()},
                    {QStringLiteral("FilialeDestinazione"), testata.filialeDestinazione},
                    {QStringLiteral("Corrispondente"), testata.corrispondente},
                    {QStringLiteral("Note"), testata.note}};
                // CodVett is left out of the insert when there is no carrier, rather than written
                // as zero.
                if (testata.vettore)
                    testa.emplace_back(QStringLiteral("CodVett"), *testata.vettore);
                const qint64 id = ArchivioBorderaux::inserisciTestata(conn, testa);
                ArchivioBorderaux::inserisciLegami(conn, id, NoteBorderau::coppie(note));
                if (!note.empty()) {
                    QStringList colonne{QStringLiteral("LEFLBC"), QStringLiteral("LEDTBD"), QStringLiteral("LEDTCO"),
                                        QStringLiteral("LENRBR")};
                    // The values pair with `colonne` by position, so a column added to one list
                    // needs its value at the same place in the other.
                    Parametri valori{QStringLiteral("True"), dataLavoro, dataLavoro, numero};
                    if (testata.vettore) {
                        colonne << QStringLiteral("LECDVE");
                        valori.emplace_back(*testata.vettore);
                    }
                    ArchivioLdv().aggiornaNote(conn, NoteBorderau::coppie(note), colonne, valori, {QStringLiteral("LECOST")}, costi);
                    Parametri p;
                    // The condition text and its bound values in `p` are built together and must
                    // be passed on together; "l" is the note table's alias in the condition.
                    const QString condizione = NoteBorderau::condizione(note, p, QStringLiteral("l"));
                    ArchivioGiacenze::aggiornaDaNote(conn, condizione, p, {QStringLiteral("GIDTBF")},
                                                           {Sistema::oggi()});
                }
                salvato = {id, numero, dataLavoro};
                // The ISO date holds hyphens and no slash, so splitting on the slash gives back
                // exactly three parts.
                return QStringLiteral("%1/%2/%3").arg(id).arg(numero).arg(dataLavoro.toString(Qt::ISODate));
            },
            ritrovato);
    } catch (const NoteBorderau::NotaPartita &) {
        // A lost note is an expected outcome and becomes an empty result; other exceptions pass
        // through to the caller.
        return std::nullopt;
    }
    m_nsRigaBloccata = bloccata.isValid() ? bloccata.nsecsElapsed() : 0;
    return salvato;
}

} // namespace borderaux
