/*
 * Builds and runs the SQL for single rows of a table found by a key column. Table and column names
 * enter the text through IdentificatoreSql or ColonnaSql, while values travel apart as bound
 * parameters, so the n-th "?" must meet the n-th parameter. condizioneChiave and parametriChiave
 * are the two halves of that pairing for the WHERE clause, and aggiorna and elimina use them
 * together. A copy made by entro adds a second column and value to both halves and to new rows.
 */
#include "TabellaConChiave.h"

#include "ColonneTabelle.h"
#include "Errore.h"
#include "IdentificatoriSql.h"

using IdentificatoriSql::ColonnaSql;
using IdentificatoriSql::IdentificatoreSql;

TabellaConChiave::TabellaConChiave(QString tabella, QString chiave, QStringList colonne, Chiave tipoChiave)
    : m_tabella(std::move(tabella)), m_chiave(std::move(chiave)), m_colonne(std::move(colonne)), m_tipoChiave(tipoChiave)
{
    // The results are dropped: the calls are here so that an unusable name throws at construction,
    // not at the first statement. They read the members because the parameters have been moved
    // from.
    IdentificatoreSql(m_tabella);
    ColonnaSql(m_chiave);
    for (const QString &c : std::as_const(m_colonne))
        ColonnaSql(c);
}

TabellaConChiave TabellaConChiave::intera(const QString &tabella, const QString &chiave)
{
    QStringList colonne = ColonneTabelle::di(tabella);
    // Without this elencoColonne would name the key twice and colonnaScritta would accept it as an
    // ordinary column.
    colonne.removeIf([&chiave](const QString &c) { return c.compare(chiave, Qt::CaseInsensitive) == 0; });
    return TabellaConChiave(tabella, chiave, colonne);
}

bool TabellaConChiave::haColonna(const QString &colonna) const
{
    return m_colonne.contains(colonna, Qt::CaseInsensitive);
}

QString TabellaConChiave::elencoColonne() const
{
    QStringList nomi{ColonnaSql(m_chiave)};
    for (const QString &c : m_colonne)
        nomi << ColonnaSql(c);
    return nomi.join(QStringLiteral(", "));
}

TabellaConChiave TabellaConChiave::entro(const QString &colonna, const Valore &valore) const
{
    TabellaConChiave t = *this;
    ColonnaSql(colonna);
    // emplace replaces a limit already present: entro("A", 1).entro("B", 2) limits by B alone.
    t.m_ambito.emplace(colonna, valore);
    return t;
}

QString TabellaConChiave::condizioneChiave() const
{
    QString condizione = ColonnaSql(m_chiave) + QStringLiteral(" = ?");
    if (m_ambito)
        condizione += QStringLiteral(" AND ") + ColonnaSql(m_ambito->first) + QStringLiteral(" = ?");
    return condizione;
}

Parametri TabellaConChiave::parametriChiave(const Valore &chiave) const
{
    // The key goes first and the limit second, the order of the markers in condizioneChiave.
    Parametri p{chiave};
    if (m_ambito)
        p.push_back(m_ambito->second);
    return p;
}

QString TabellaConChiave::selezione(const QString &condizione, const QString &ordine) const
{
    // `condizione` and `ordine` enter the text as given, and the limit of entro is not added here.
    // The single arg call fills the three places in one pass, so a "%1" inside `condizione` is
    // left alone.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(elencoColonne(), IdentificatoreSql(m_tabella), condizione);
    if (!ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordine;
    return sql;
}

QString TabellaConChiave::colonnaScritta(const QString &colonna) const
{
    for (const QString &c : m_colonne)
        if (c.compare(colonna, Qt::CaseInsensitive) == 0)
            return ColonnaSql(c);
    // A key the database assigns falls through to the error, so it can't be written by mistake.
    if (m_tipoChiave == Chiave::Scritta && m_chiave.compare(colonna, Qt::CaseInsensitive) == 0)
        return ColonnaSql(m_chiave);
    throw Errore(NumeroErrore::ElementoNonTrovato, m_tabella,
                 QStringLiteral("La colonna \"%1\" non si scrive nella tabella %2.").arg(colonna, m_tabella));
}

Valore TabellaConChiave::inserisci(Connessione &conn, const Assegnazioni &valori) const
{
    QStringList nomi;
    QStringList segni;
    Parametri parametri;
    Valore chiaveData;
    // The limit's column skips colonnaScritta, so it need not be among m_colonne. Names, markers
    // and parameters grow together from here on, to stay aligned.
    if (m_ambito) {
        nomi << ColonnaSql(m_ambito->first);
        segni << QStringLiteral("?");
        parametri.push_back(m_ambito->second);
    }
    for (const auto &[colonna, valore] : valori) {
        nomi << colonnaScritta(colonna);
        segni << QStringLiteral("?");
        parametri.push_back(valore);
        if (colonna.compare(m_chiave, Qt::CaseInsensitive) == 0)
            chiaveData = valore;
    }
    conn.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(IdentificatoreSql(m_tabella), nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
                parametri);
    if (m_tipoChiave == Chiave::Scritta)
        return chiaveData;
    // Read straight after the INSERT, on the same connection, before another one can change it.
    return Valore(conn.ultimoIdInserito());
}

qint64 TabellaConChiave::aggiorna(Connessione &conn, const Valore &chiave, const Assegnazioni &valori) const
{
    // An empty SET would be invalid SQL. Here 0 says nothing about whether the row exists.
    if (valori.empty())
        return 0;
    QStringList assegna;
    Parametri parametri;
    for (const auto &[colonna, valore] : valori) {
        assegna << colonnaScritta(colonna) + QStringLiteral(" = ?");
        parametri.push_back(valore);
    }
    // The key's values follow the written ones, as in the text: SET a = ?, b = ? WHERE k = ? takes
    // a, b, k.
    for (const Valore &v : parametriChiave(chiave))
        parametri.push_back(v);
    return conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                           .arg(IdentificatoreSql(m_tabella), assegna.join(QStringLiteral(", ")), condizioneChiave()),
                       parametri);
}

qint64 TabellaConChiave::elimina(Connessione &conn, const Valore &chiave) const
{
    return conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(IdentificatoreSql(m_tabella), condizioneChiave()),
                       parametriChiave(chiave));
}
