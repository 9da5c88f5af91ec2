/*
 * Builds and runs the statements on the invoicing terms. Column names asked for by callers pass
 * through verificate() before they enter the SQL text, while values are bound to placeholders.
 * Because binding goes by position, each function lines up its values with the order of the
 * placeholders, and the key's three always follow condizioneChiave(). The statements returned as
 * text leave it to the caller to run them with matching values.
 */
#include "CondizioniFatturazione.h"

#include "ColonneTabelle.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

namespace CondizioniFatturazione {

namespace {

const QString Origine = QStringLiteral("Condizioni di fatturazione");

// An empty list must stop here, because further on it stands for every column: an INSERT would
// then name them all with no placeholders to match.
void stessoNumero(const QStringList &colonne, const Parametri &valori)
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Colonne e valori delle condizioni di fatturazione non corrispondono."));
}

} // namespace

const QStringList &colonne()
{
    return ColonneTabelle::di(Tabella);
}

QStringList verificate(const QStringList &richieste)
{
    return IdentificatoriSql::ColonneVerificate(colonne(), richieste, Origine,
                                                QStringLiteral("delle condizioni di fatturazione"));
}

QString elencoColonne(const QStringList &richieste)
{
    QStringList elenco;
    for (const QString &c : verificate(richieste))
        elenco << IdentificatoriSql::ColonnaSql(c);
    return elenco.join(QStringLiteral(", "));
}

// The placeholders follow the order of ChiaveCondizioni::parametri(), so the two must change
// together.
QString condizioneChiave()
{
    return QStringLiteral("FALCOD = ? AND FACODI = ? AND FACMPE = ?");
}

QString istruzioneRiga()
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(elencoColonne(), Tabella, condizioneChiave());
}

Recordset leggi(Connessione &conn, const ChiaveCondizioni &chiave)
{
    Recordset rs = conn.interroga(istruzioneRiga(), chiave.parametri());
    rs.primo();
    return rs;
}

// The test on FACMPE leaves out the standard table, whose code is empty.
QString istruzionePersonalizzate()
{
    return QStringLiteral("SELECT FACMPE AS facmpe, FADEFA AS fadefa FROM %1 WHERE FALCOD = ? AND FACODI = ? "
                          "AND FACMPE <> '' ORDER BY FACMPE")
        .arg(Tabella);
}

Parametri parametriPersonalizzate(const QString &tipo, qint64 codice)
{
    return {tipo, codice};
}

void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori)
{
    stessoNumero(colonne, valori);
    // One placeholder for each column: two columns give "?, ?".
    const QStringList segni(colonne.size(), QStringLiteral("?"));
    conn.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(Tabella, elencoColonne(colonne), segni.join(QStringLiteral(", "))),
                valori);
}

qint64 aggiorna(Connessione &conn, const ChiaveCondizioni &chiave, const QStringList &colonne,
                const Parametri &valori)
{
    stessoNumero(colonne, valori);
    QStringList assegnazioni;
    for (const QString &c : verificate(colonne))
        assegnazioni << IdentificatoriSql::ColonnaSql(c) + QStringLiteral(" = ?");
    Parametri tutti = valori;
    const Parametri k = chiave.parametri();
    // The key's values go last because WHERE follows SET: changing two columns binds five values,
    // the two new ones and then the three of the key.
    tutti.insert(tutti.end(), k.begin(), k.end());
    return conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                           .arg(Tabella, assegnazioni.join(QStringLiteral(", ")), condizioneChiave()),
                       tutti);
}

QString istruzioneUsoPagamento()
{
    // One row is enough to prove the code is in use, and its key tells the caller where.
    return QStringLiteral("SELECT FALCOD, FACODI, FACMPE FROM %1 WHERE FACODP = ? LIMIT 1").arg(Tabella);
}

QString istruzioneUsoTipo()
{
    return QStringLiteral("SELECT FALCOD, FACODI, FACMPE FROM %1 WHERE FATIPF = ? LIMIT 1").arg(Tabella);
}

Recordset aliquote(Connessione &conn)
{
    return conn.interroga(QStringLiteral("SELECT DISTINCT FAIVA FROM %1 ORDER BY FAIVA DESC").arg(Tabella));
}

qint64 sostituisciAliquota(Connessione &conn, Decimale vecchia, Decimale nuova)
{
    // The new rate comes first because SET stands before WHERE; swapped, the rows with the new
    // rate would get the old one.
    return conn.esegui(QStringLiteral("UPDATE %1 SET FAIVA = ? WHERE FAIVA = ?").arg(Tabella), {nuova, vecchia});
}

} // namespace CondizioniFatturazione
