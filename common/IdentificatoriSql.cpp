/*
 * Prepares the pieces of a statement that cannot be bound as values. Table and column names are
 * matched against a pattern and then quoted, requested columns are mapped onto a known list, and
 * texts are doubled or substituted by plain string work. Each function stands alone and keeps no
 * state beyond its compiled pattern.
 */
#include "IdentificatoriSql.h"

#include "Errore.h"

#include <QRegularExpression>
#include <algorithm>

namespace IdentificatoriSql {

QString IdentificatoreSql(const QString &nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
    if (!valido.match(nome).hasMatch())
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Nome tabella"),
                     QStringLiteral("Il nome \"%1\" non è un nome di tabella valido.").arg(nome));
    // The pattern admits no backtick, so a name cannot close the quoting from inside.
    return u'`' + nome + u'`';
}

QString ColonnaSql(const QString &nome)
{
    static const QRegularExpression valido(QStringLiteral("^[\\p{L}0-9_$]{1,64}$"));
    if (!valido.match(nome).hasMatch())
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Nome colonna"),
                     QStringLiteral("Il nome \"%1\" non è un nome di colonna valido.").arg(nome));
    return u'`' + nome + u'`';
}

QString SostituisciSegnaposto(const QString &modello, const QString &valore)
{
    const qsizetype i = modello.indexOf(u'?');
    if (i < 0)
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("SostituisciSegnaposto"),
                     QStringLiteral("Chiamata di routine o argomento non validi."));
    // The value goes in exactly as given, without quoting. "a = ? AND b = ?" with "7" becomes "a =
    // 7 AND b = ?", so a further call fills the next one.
    return modello.left(i) + valore + modello.mid(i + 1);
}

QString ApiciSQL(const QString &testo)
{
    return QString(testo).replace(QLatin1String("'"), QLatin1String("''"));
}

QStringList ColonneVerificate(const QStringList &elenco, const QStringList &richieste, const QString &origine,
                              const QString &descrizioneTabella)
{
    // No request means the whole list, not an empty one.
    if (richieste.isEmpty())
        return elenco;
    QStringList nomi;
    for (const QString &c : richieste) {
        const auto trovata = std::find_if(elenco.begin(), elenco.end(),
                                          [&](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
        if (trovata == elenco.end())
            throw Errore(NumeroErrore::ArgomentoNonValido, origine,
                         QStringLiteral("La colonna \"%1\" non fa parte %2.").arg(c, descrizioneTabella));
        // The list's own spelling is kept, in the order requested: from {Colli, Peso}, a request
        // for {peso, COLLI} gives {Peso, Colli}. A column requested twice appears twice.
        nomi << *trovata;
    }
    return nomi;
}

} // namespace IdentificatoriSql
