/*
 * Judges SQL text by what it does to the open transaction, without a full parser. The text is
 * first cut into statements and upper-case words, then each statement is classed by its words,
 * mostly the first two. The gravest class among the statements is the answer for the whole text.
 */
#include "db/TipoIstruzione.h"

#include <QStringList>
#include <algorithm>

namespace {

// The words of each statement in the text, upper case; quoted text, quoted
// names and comments give none. A MariaDB executable comment (/*! … */,
// /*M! … */) is read as code, since the server runs it.
QList<QStringList> paroleDelleIstruzioni(const QString &sql)
{
    // Starts with one empty statement, so that last() has something to return from the first
    // character on.
    QList<QStringList> istruzioni{{}};
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const QChar dopo = i + 1 < n ? sql[i + 1] : QChar();
        // A semicolon opens a new statement only after one that has words, so ";;" adds no empty
        // ones.
        if (c == u';') {
            if (!istruzioni.last().isEmpty())
                istruzioni.append(QStringList());
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            // Quoted: a doubled quote or (not in a name) a backslash escapes.
            ++i;
            while (i < n) {
                if (c != u'`' && sql[i] == u'\\') {
                    // A backslash at the very end moves i past n; the loops test i < n before they
                    // read again.
                    i += 2;
                } else if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    ++i;
                }
            }
            // Quoted text leaves a lone quote mark in its place: the words around it keep their
            // positions, and its content cannot pass for a keyword. SET x = 'autocommit' gives
            // SET, X, = and the mark.
            istruzioni.last().append(QStringLiteral("'"));
        } else if (c == u'#' || (c == u'-' && dopo == u'-' && (i + 2 >= n || sql[i + 2].isSpace()))) {
            // The newline itself is left for the main loop. Two dashes without a space after them
            // are no comment: 5--3 is arithmetic.
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && dopo == u'*') {
            qsizetype j = i + 2;
            if (j < n && sql[j] == u'M')
                ++j;
            if (j < n && sql[j] == u'!') {
                i = j + 1;
                while (i < n && sql[i].isDigit())
                    ++i;
            } else {
                // A comment that is never closed takes the rest of the text.
                const qsizetype fine = sql.indexOf(QLatin1String("*/"), i + 2);
                i = fine < 0 ? n : fine + 2;
            }
        } else if (c == u'*' && dopo == u'/') {
            i += 2;  // the end of an executable comment
        } else if (c.isLetter() || c == u'_') {
            const qsizetype inizio = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            istruzioni.last().append(sql.mid(inizio, i - inizio).toUpper());
        } else {
            // Any other character is a word of its own: @@autocommit=0 gives @, @, AUTOCOMMIT, =
            // and 0, where tipo() finds AUTOCOMMIT.
            if (!c.isSpace())
                istruzioni.last().append(QString(c));
            ++i;
        }
    }
    // A closing semicolon, or an empty text, leaves an empty statement at the end.
    if (istruzioni.last().isEmpty())
        istruzioni.removeLast();
    return istruzioni;
}

TipoIstruzione tipo(const QStringList &p)
{
    // value() gives an empty string past the end, so a statement of one word needs no length
    // check.
    const QString primo = p.value(0);
    const QString secondo = p.value(1);
    if (primo == u"START" || primo == u"BEGIN" || primo == u"COMMIT" || primo == u"XA")
        return TipoIstruzione::Transazione;
    // ROLLBACK [WORK] TO [SAVEPOINT] keeps the transaction open.
    if (primo == u"ROLLBACK")
        return p.mid(1, 2).contains(QStringLiteral("TO")) ? TipoIstruzione::Ordinaria : TipoIstruzione::Transazione;
    if (primo == u"SET") {
        // Looked for in the whole statement, since one SET can assign several variables: SET x =
        // 1, autocommit = 0.
        if (p.contains(QStringLiteral("AUTOCOMMIT")))
            return TipoIstruzione::Transazione;
        return secondo == u"PASSWORD" ? TipoIstruzione::ConfermaImplicita : TipoIstruzione::Ordinaria;
    }
    // CREATE [OR REPLACE] TEMPORARY TABLE and DROP TEMPORARY TABLE leave the
    // transaction open.
    if (primo == u"CREATE")
        return p.mid(1, 3).contains(QStringLiteral("TEMPORARY")) ? TipoIstruzione::Ordinaria
                                                                  : TipoIstruzione::ConfermaImplicita;
    // Here the word can only come second, while CREATE OR REPLACE TEMPORARY has it fourth, which
    // is why CREATE looks at three words.
    if (primo == u"DROP")
        return secondo == u"TEMPORARY" ? TipoIstruzione::Ordinaria : TipoIstruzione::ConfermaImplicita;
    static const QStringList implicite{
        QStringLiteral("ALTER"),   QStringLiteral("RENAME"),  QStringLiteral("TRUNCATE"), QStringLiteral("GRANT"),
        QStringLiteral("REVOKE"),  QStringLiteral("LOCK"),    QStringLiteral("UNLOCK"),   QStringLiteral("FLUSH"),
        QStringLiteral("ANALYZE"), QStringLiteral("OPTIMIZE"), QStringLiteral("REPAIR"),  QStringLiteral("RESET"),
        QStringLiteral("CACHE"),   QStringLiteral("INSTALL"), QStringLiteral("UNINSTALL"),
    };
    if (implicite.contains(primo))
        return TipoIstruzione::ConfermaImplicita;
    // These two first words count only with the right second one: LOAD INDEX commits, LOAD DATA
    // stays Ordinaria.
    if ((primo == u"CHECK" && secondo == u"TABLE") || (primo == u"LOAD" && secondo == u"INDEX"))
        return TipoIstruzione::ConfermaImplicita;
    return TipoIstruzione::Ordinaria;
}

} // namespace

TipoIstruzione tipoIstruzione(const QString &sql)
{
    // std::max compares the enumerators in their declared order, so that order must run from the
    // mildest to the gravest: "SELECT 1; COMMIT" gives Transazione.
    TipoIstruzione risultato = TipoIstruzione::Ordinaria;
    for (const QStringList &parole : paroleDelleIstruzioni(sql))
        risultato = std::max(risultato, tipo(parole));
    return risultato;
}
