#include "Contatori.h"

#include "Errore.h"
#include "db/Connessione.h"

#include <QStringList>

namespace {

const QString Origine = QStringLiteral("Contatori");
// The first row, should the table ever hold more than the one settings row.
const QString Riga = QStringLiteral("ORDER BY idTabella LIMIT 1");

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
    throw Errore(NumeroErrore::ArgomentoNonValido, Origine, QStringLiteral("Contatore sconosciuto."));
}

std::vector<qint64> Contatori::prendi(Connessione &conn, const std::vector<Richiesta> &richieste)
{
    // Outside a transaction the lock would end with the statement.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("I numeri dei documenti si prendono solo dentro la transazione che li registra."));
    QStringList aumenti, colonne;
    Parametri quanti;
    for (const Richiesta &r : richieste) {
        const QString c = colonna(r.contatore);
        if (r.quanti < 0 || colonne.contains(c))
            throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                         QStringLiteral("Richiesta di numeri non valida per il contatore %1.").arg(c));
        aumenti << QStringLiteral("%1 = %1 + ?").arg(c);
        colonne << c;
        quanti.emplace_back(r.quanti);
    }
    if (richieste.empty())
        return {};
    // The UPDATE takes the row's lock; the locking read then sees the new values.
    const QString aumenta =
        QStringLiteral("UPDATE ekolvexfzn_tabge00f SET %1 %2").arg(aumenti.join(QStringLiteral(", ")), Riga);
    if (conn.preparata(aumenta).esegui(quanti) == 0)
        manca();
    const QString leggi = QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f %2 FOR UPDATE")
                              .arg(colonne.join(QStringLiteral(", ")), Riga);
    const Recordset r = conn.preparata(leggi).interroga();
    if (r.vuoto())
        manca();
    std::vector<qint64> primi;
    for (qsizetype i = 0; i < colonne.size(); ++i)
        primi.push_back(r.campo(int(i)).intero() - richieste[size_t(i)].quanti + 1);
    return primi;
}

qint64 Contatori::prendi(Connessione &conn, Contatore contatore, qint64 quanti)
{
    return prendi(conn, {{contatore, quanti}}).front();
}

void Contatori::imposta(Connessione &conn, Contatore contatore, qint64 ultimo)
{
    const QString sql = QStringLiteral("UPDATE ekolvexfzn_tabge00f SET %1 = ? %2").arg(colonna(contatore), Riga);
    if (conn.preparata(sql).esegui({ultimo}) == 0)
        manca();
}

qint64 Contatori::rigaContatori(Connessione &conn)
{
    const Recordset r =
        conn.preparata(QStringLiteral("SELECT idTabella FROM ekolvexfzn_tabge00f %1").arg(Riga)).interroga();
    if (r.vuoto())
        manca();
    return r.campo(0).intero();
}

qint64 Contatori::leggi(Connessione &conn, Contatore contatore)
{
    const QString sql = QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f %2").arg(colonna(contatore), Riga);
    const Recordset r = conn.preparata(sql).interroga();
    if (r.vuoto())
        manca();
    return r.campo(colonna(contatore)).intero();
}
