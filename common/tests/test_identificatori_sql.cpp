/*
 * Checks the helpers that put names and texts into SQL statements: filling a placeholder, wrapping
 * names in backquotes and doubling apostrophes. Unfit names raise an error and are not repaired.
 */
#include "Errore.h"
#include "IdentificatoriSql.h"

#include <gtest/gtest.h>

using namespace IdentificatoriSql;

namespace {

// Only the first question mark is replaced, so several are filled by repeated calls, left to
// right. A text without one is an error.
TEST(IdentificatoriSql, Segnaposto)
{
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("?abc"), QStringLiteral("X")), QStringLiteral("Xabc"));
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("abc?"), QStringLiteral("X")), QStringLiteral("abcX"));
    EXPECT_EQ(SostituisciSegnaposto(QStringLiteral("a?b?c"), QStringLiteral("X")), QStringLiteral("aXb?c"));
    try {
        SostituisciSegnaposto(QStringLiteral("senza"), QStringLiteral("X"));
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
    }
}

// Names that end up inside SQL are checked, never trusted.
TEST(IdentificatoriSql, IdentificatoriSql)
{
    // A leading digit is allowed because the name is always returned in backquotes.
    EXPECT_EQ(IdentificatoreSql(QStringLiteral("4MAGAZZINLDV")), QStringLiteral("`4MAGAZZINLDV`"));
    for (const QString &cattivo : {QString(), QStringLiteral("a b"), QStringLiteral("x`;DROP TABLE y"),
                                   QStringLiteral("PCÀLDV"), QString(65, u'a')})
        EXPECT_THROW(IdentificatoreSql(cattivo), Errore) << cattivo.toStdString();
    // A column may be spelled with accented letters; nothing else changes.
    EXPECT_EQ(ColonnaSql(QStringLiteral("località")), QStringLiteral("`località`"));
    // The accented name is absent from this list because columns accept it; 65 characters is one
    // over MariaDB's limit of 64 for both.
    for (const QString &cattivo : {QString(), QStringLiteral("a b"), QStringLiteral("x`;DROP TABLE y"), QString(65, u'a')})
        EXPECT_THROW(ColonnaSql(cattivo), Errore) << cattivo.toStdString();
    // Apostrophes are doubled but no enclosing quotes are added; the caller must supply them.
    EXPECT_EQ(ApiciSQL(QStringLiteral("l'uno e l'altro")), QStringLiteral("l''uno e l''altro"));
}

} // namespace
