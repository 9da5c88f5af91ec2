#include "SalvataggioBorderau.h"

#include "ArchivioBorderaux.h"
#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "Contatori.h"
#include "RigaImpostazioni.h"
#include "Sistema.h"
#include "TariffaVettore.h"
#include "db/Connessione.h"
#include "importo/RegoleImporto.h"

#include <QElapsedTimer>
#include <algorithm>

namespace borderaux {

namespace {

// A note gone out meanwhile, found under the lock: the save is rolled back.
struct NotaPartita {};

// "(LENRLV = ? AND LEANLV = ?) OR …" on the notes, with its values.
QString condizioneNote(const std::vector<NotaBorderau> &note, Parametri &p, const QString &alias = {})
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    QStringList parti;
    for (const NotaBorderau &n : note) {
        parti << QStringLiteral("(%1LENRLV = ? AND %1LEANLV = ?)").arg(a);
        p.emplace_back(n.numero);
        p.emplace_back(n.anno);
    }
    return parti.join(QStringLiteral(" OR "));
}

std::vector<ArchivioLdv::NumeroAnno> coppie(const std::vector<NotaBorderau> &note)
{
    std::vector<ArchivioLdv::NumeroAnno> c;
    c.reserve(note.size());
    for (const NotaBorderau &n : note)
        c.push_back(n.coppia());
    return c;
}

// Locks the notes and tells whether each is still free.
void bloccaLibere(Connessione &conn, const std::vector<NotaBorderau> &note)
{
    Parametri p;
    const QString condizione = condizioneNote(note, p);
    ArchivioLdv().bloccaDove(conn, condizione, p);
    const qint64 libere =
        conn.scalare(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT LENRLV, LEANLV FROM %1 "
                                    "WHERE LEFLBC = 'False' AND (%2)) n")
                         .arg(ArchivioLdv::Archivio, condizione),
                     p)
            .intero();
    std::vector<NotaBorderau> distinte;
    for (const NotaBorderau &n : note)
        if (std::find(distinte.begin(), distinte.end(), n) == distinte.end())
            distinte.push_back(n);
    if (libere != qint64(distinte.size()))
        throw NotaPartita{};
}

} // namespace

std::vector<Decimale> CostiVettore(Connessione &conn, const TestataBorderau &testata,
                                   const std::vector<NotaBorderau> &note)
{
    std::vector<Decimale> costi;
    costi.reserve(note.size());
    for (const NotaBorderau &n : note) {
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
    const auto ritrovato = [&salvato](Connessione &, const QString &documento) {
        const QStringList parti = documento.split(u'/');
        salvato = {parti.value(0).toLongLong(), parti.value(1).toLongLong(),
                   QDate::fromString(parti.value(2), Qt::ISODate)};
    };
    QElapsedTimer bloccata;
    try {
        m_salvataggio.salva(
            [&](Connessione &conn) {
                // The fees first: the settings row, which every counter of the
                // suite shares, stays locked only for the writes.
                std::vector<Parametri> costi;
                for (const Decimale &c : CostiVettore(conn, testata, note))
                    costi.push_back({c});
                if (!note.empty())
                    bloccaLibere(conn, note);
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
                if (testata.vettore)
                    testa.emplace_back(QStringLiteral("CodVett"), *testata.vettore);
                const qint64 id = ArchivioBorderaux::inserisciTestata(conn, testa);
                std::vector<ArchivioBorderaux::Nota> legami;
                for (const NotaBorderau &n : note)
                    legami.push_back(n.coppia());
                ArchivioBorderaux::inserisciLegami(conn, id, legami);
                if (!note.empty()) {
                    QStringList colonne{QStringLiteral("LEFLBC"), QStringLiteral("LEDTBD"), QStringLiteral("LEDTCO"),
                                        QStringLiteral("LENRBR")};
                    Parametri valori{QStringLiteral("True"), dataLavoro, dataLavoro, numero};
                    if (testata.vettore) {
                        colonne << QStringLiteral("LECDVE");
                        valori.emplace_back(*testata.vettore);
                    }
                    ArchivioLdv().aggiornaNote(conn, coppie(note), colonne, valori, {QStringLiteral("LECOST")}, costi);
                    Parametri p;
                    const QString condizione = condizioneNote(note, p, QStringLiteral("l"));
                    ArchivioGiacenze::aggiornaDaRiconsegne(conn, condizione, p, {QStringLiteral("GIDTBF")},
                                                           {Sistema::oggi()});
                }
                salvato = {id, numero, dataLavoro};
                return QStringLiteral("%1/%2/%3").arg(id).arg(numero).arg(dataLavoro.toString(Qt::ISODate));
            },
            ritrovato);
    } catch (const NotaPartita &) {
        return std::nullopt;
    }
    m_nsRigaBloccata = bloccata.isValid() ? bloccata.nsecsElapsed() : 0;
    return salvato;
}

} // namespace borderaux
