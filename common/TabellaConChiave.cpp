#include "TabellaConChiave.h"

#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

#include <algorithm>

TabellaConChiave::TabellaConChiave(QString nome, QStringList colonne, QStringList chiave, QString origine)
    : m_nome(std::move(nome))
    , m_colonne(std::move(colonne))
    , m_chiave(std::move(chiave))
    , m_origine(std::move(origine))
{
    m_chiave = verificate(m_chiave);
}

QString TabellaConChiave::colonnaSql(const QString &colonna)
{
    return u'`' + QString(colonna).replace(u'`', QStringLiteral("``")) + u'`';
}

QString TabellaConChiave::nomeSql() const
{
    return IdentificatoriSql::IdentificatoreSql(m_nome);
}

QStringList TabellaConChiave::verificate(const QStringList &richieste) const
{
    if (richieste.isEmpty())
        return m_colonne;
    QStringList nomi;
    for (const QString &c : richieste) {
        const auto trovata = std::find_if(m_colonne.begin(), m_colonne.end(),
                                          [&](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
        if (trovata == m_colonne.end())
            throw Errore(NumeroErrore::ArgomentoNonValido, m_origine,
                         QStringLiteral("La colonna \"%1\" non fa parte della tabella %2.").arg(c, m_nome));
        nomi << *trovata;
    }
    return nomi;
}

QString TabellaConChiave::elencoColonne(const QStringList &colonne, const QString &alias) const
{
    const QString prefisso = alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
    QStringList elenco;
    for (const QString &c : verificate(colonne))
        elenco << prefisso + colonnaSql(c);
    return elenco.join(QStringLiteral(", "));
}

QString TabellaConChiave::condizioneChiave(const QString &alias) const
{
    const QString prefisso = alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
    QStringList parti;
    for (const QString &c : m_chiave)
        parti << prefisso + colonnaSql(c) + QStringLiteral(" = ?");
    return parti.join(QStringLiteral(" AND "));
}

void TabellaConChiave::controllaChiave(const Parametri &chiave) const
{
    if (qsizetype(chiave.size()) != m_chiave.size())
        throw Errore(NumeroErrore::ArgomentoNonValido, m_origine,
                     QStringLiteral("La chiave della tabella %1 ha %2 valori.").arg(m_nome).arg(m_chiave.size()));
}

Recordset TabellaConChiave::leggi(Connessione &conn, const Parametri &chiave, const QStringList &colonne) const
{
    controllaChiave(chiave);
    Recordset rs = conn.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                      .arg(elencoColonne(colonne), nomeSql(), condizioneChiave()),
                                  chiave);
    rs.primo();
    return rs;
}

Recordset TabellaConChiave::tutte(Connessione &conn) const
{
    Recordset rs = conn.interroga(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(elencoColonne(), nomeSql(), elencoColonne(m_chiave)));
    rs.primo();
    return rs;
}

void TabellaConChiave::inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori) const
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, m_origine,
                     QStringLiteral("Colonne e valori della tabella %1 non corrispondono.").arg(m_nome));
    QStringList segni(colonne.size(), QStringLiteral("?"));
    conn.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(nomeSql(), elencoColonne(colonne), segni.join(QStringLiteral(", "))),
                valori);
}

qint64 TabellaConChiave::aggiorna(Connessione &conn, const Parametri &chiave, const QStringList &colonne,
                                  const Parametri &valori) const
{
    controllaChiave(chiave);
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, m_origine,
                     QStringLiteral("Colonne e valori della tabella %1 non corrispondono.").arg(m_nome));
    QStringList assegnazioni;
    for (const QString &c : verificate(colonne))
        assegnazioni << colonnaSql(c) + QStringLiteral(" = ?");
    Parametri tutti = valori;
    tutti.insert(tutti.end(), chiave.begin(), chiave.end());
    return conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                           .arg(nomeSql(), assegnazioni.join(QStringLiteral(", ")), condizioneChiave()),
                       tutti);
}

qint64 TabellaConChiave::elimina(Connessione &conn, const Parametri &chiave) const
{
    controllaChiave(chiave);
    return conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(nomeSql(), condizioneChiave()), chiave);
}
