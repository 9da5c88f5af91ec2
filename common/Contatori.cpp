/*
 * Hands out document numbers from the counters kept in the single settings row. prendi() validates
 * the requests, has the server function PrendiNumeri move the counters on in one call and works
 * out the first number of each group. It must run in the transaction that stores the documents,
 * while imposta() and leggi() do not ask for one. For a caller that takes a number within its own
 * statement, ultimoPreso() gives the SQL expression and rilancia() translates the error it may
 * raise.
 */
#include "Contatori.h"

#include "Errore.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

const QString Origine = QStringLiteral("Contatori");
// The counters, Ldv to Abbonamento.
constexpr size_t Numerati = size_t(Contatori::Contatore::Abbonamento) + 1;
// The first row, should the table ever hold more than the one settings row.
const QString Riga = QStringLiteral("ORDER BY idTabella LIMIT 1");

// Gives a missing settings row the same error wherever it is noticed: in an empty answer, in an
// update that touches no row or in the server's own signal.
[[noreturn]] void manca()
{
    throw Errore(NumeroErrore::NessunRecordCorrente, Origine,
                 QStringLiteral("Manca la riga della tabella generale (ekolvexfzn_tabge00f): impossibile numerare "
                                "il documento."));
}

} // namespace

QString Contatori::colonna(Contatore contatore)
{
    switch (contatore) {
    case Contatore::Ldv: return QStringLiteral("UltimoNumLDV");
    case Contatore::FatturaImmediata: return QStringLiteral("UltimoNumFatPA");
    case Contatore::Segnacollo: return QStringLiteral("UltimoNumSegnacollo");
    case Contatore::FoglioViaggio: return QStringLiteral("UltimoNrFoglioViaggio");
    case Contatore::MovimentoFoglio: return QStringLiteral("UltNrMovFoglio");
    case Contatore::Fattura: return QStringLiteral("UltimoNumFattura");
    case Contatore::Bordereau: return QStringLiteral("UltimoNumBordereau");
    case Contatore::Giacenza: return QStringLiteral("UltimoNumGiacenza");
    case Contatore::DistintaVersamento: return QStringLiteral("UltimoNumDistVersam");
    case Contatore::CodiceCliente: return QStringLiteral("UltimoCodCliente");
    case Contatore::CodiceVettore: return QStringLiteral("UltimoCodVettore");
    case Contatore::Archiviazione: return QStringLiteral("UltimoNumArchiviazione");
    case Contatore::Accredito: return QStringLiteral("UltimoNumAccredito");
    case Contatore::Abbonamento: return QStringLiteral("UltimoNumAbbonamento");
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    throw Errore(NumeroErrore::ArgomentoNonValido, Origine, QStringLiteral("Contatore sconosciuto."));
}

std::vector<qint64> Contatori::prendi(Connessione &conn, const std::vector<Richiesta> &richieste)
{
    // Outside a transaction the lock would end with the statement.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("I numeri dei documenti si prendono solo dentro la transazione che li registra."));
    // PrendiNumeri takes one count per counter, in the order of Contatore.
    Parametri quanti(Numerati, Valore(0));
    // Each counter has a single place among the arguments, so a second request for it would
    // overwrite the first; it is refused instead.
    std::vector<bool> chiesto(Numerati, false);
    for (const Richiesta &r : richieste) {
        const auto i = size_t(r.contatore);
        if (r.quanti < 0 || i >= Numerati || chiesto[i])
            throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                         QStringLiteral("Richiesta di numeri non valida per il contatore %1.").arg(colonna(r.contatore)));
        chiesto[i] = true;
        quanti[i] = r.quanti;
    }
    // With nothing to take, the server is not called and no counter is locked.
    if (richieste.empty())
        return {};
    static const QString prendiNumeri =
        QStringLiteral("SELECT PrendiNumeri(?%1)").arg(QStringLiteral(", ?").repeated(Numerati - 1));
    QJsonArray ultimi;
    try {
        ultimi = QJsonDocument::fromJson(conn.preparata(prendiNumeri).interroga(quanti).campo(0).testo().toUtf8())
                     .array();
    } catch (const ErroreDatabase &e) {
        rilancia(e);
    }
    // Text that is not a JSON array, an empty one included, parses to an empty array, so it ends
    // here too and no element is read from it.
    if (ultimi.size() != qsizetype(Numerati))
        manca();
    std::vector<qint64> primi;
    // The server returns the last number taken: 120 after asking for 5 gives 116 as the first. The
    // results follow the order of the requests, not that of the counters.
    for (const Richiesta &r : richieste)
        primi.push_back(ultimi[qsizetype(r.contatore)].toInteger() - r.quanti + 1);
    return primi;
}

qint64 Contatori::prendi(Connessione &conn, Contatore contatore, qint64 quanti)
{
    return prendi(conn, {{contatore, quanti}}).front();
}

// The next prendi() starts from ultimo + 1, so the value to pass is the last number already used.
void Contatori::imposta(Connessione &conn, Contatore contatore, qint64 ultimo)
{
    const QString sql = QStringLiteral("UPDATE ekolvexfzn_tabge00f SET %1 = ? %2").arg(colonna(contatore), Riga);
    if (conn.preparata(sql).esegui({ultimo}) == 0)
        manca();
}

// For the counter at position 2 the arguments are 0, 0, ?, 0 and so on, and '$[2]' reads its
// result. The caller binds one value, the count, and receives the last number of the group, not
// the first.
QString Contatori::ultimoPreso(Contatore contatore)
{
    QStringList quanti(qsizetype(Numerati), QStringLiteral("0"));
    quanti[qsizetype(contatore)] = QStringLiteral("?");
    return QStringLiteral("JSON_VALUE(PrendiNumeri(%1), '$[%2]')")
        .arg(quanti.join(QStringLiteral(", ")))
        .arg(qsizetype(contatore));
}

// Does not return: the server's signal for the missing row becomes the error of manca(), and any
// other error is thrown on. The state and the number must both match.
void Contatori::rilancia(const ErroreDatabase &e)
{
    if (e.sqlState() == u"45000" && e.numero() == NumeroErrore::NessunRecordCorrente)
        manca();
    throw e;
}

// A plain read that takes no lock, so another session may move the counter on right after; numbers
// to be assigned come from prendi().
qint64 Contatori::leggi(Connessione &conn, Contatore contatore)
{
    const QString sql = QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f %2").arg(colonna(contatore), Riga);
    const Recordset r = conn.preparata(sql).interroga();
    if (r.vuoto())
        manca();
    return r.campo(colonna(contatore)).intero();
}
