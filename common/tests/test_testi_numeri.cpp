/*
 * Checks the text and number conversions on good and bad input: zero padding, comma-decimal
 * amounts, booleans in both directions and whole numbers. Failure shows differently in each:
 * NumeroAmericano throws, ConvertiBooleano gives an empty string and intero gives nullopt.
 */
#include "Errore.h"
#include "TestiNumeri.h"

#include <gtest/gtest.h>

using namespace TestiNumeri;

namespace {

TEST(TestiNumeri, TestiENumeri)
{
    EXPECT_EQ(ZeriASinistra(QStringLiteral("7")), QStringLiteral("00007"));
    EXPECT_EQ(ZeriASinistra(QStringLiteral("123456")), QStringLiteral("123456"));

    // Input has a decimal comma and may group with points: "1.234,567" drops the point and rounds
    // to 1234.57. The last row, 140 zeros before its 9, must round to 0.00 and not be refused for
    // its length.
    const std::pair<QString, QString> numeri[] = {
        {QStringLiteral("3"), QStringLiteral("3.00")},
        {QStringLiteral("2,5"), QStringLiteral("2.50")},
        {QStringLiteral("1234,5"), QStringLiteral("1234.50")},
        {QStringLiteral("1.234,567"), QStringLiteral("1234.57")},
        // "0.00" rounds halves away from zero.
        {QStringLiteral("0,125"), QStringLiteral("0.13")},
        {QStringLiteral("-2,675"), QStringLiteral("-2.68")},
        {QStringLiteral("0,005"), QStringLiteral("0.01")},
        {QStringLiteral("0,") + QString(140, u'0') + QStringLiteral("9"), QStringLiteral("0.00")},
    };
    for (auto [ingresso, atteso] : numeri) {
        // NumeroAmericano rewrites its argument, so each case works on a copy: "2,5" returns
        // "2.50" and leaves "2,50" in n.
        QString n = ingresso;
        EXPECT_EQ(NumeroAmericano(n), atteso);
        EXPECT_EQ(n, QString(atteso).replace(u'.', u','));
    }
    for (const QString &cattivo : {QStringLiteral("dieci"), QStringLiteral("1.5"), QStringLiteral("2.75"),
                                   QStringLiteral("1234567890123456789012345678901e18")}) {
        QString n = cattivo;
        try {
            NumeroAmericano(n);
            ADD_FAILURE() << cattivo.toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente) << cattivo.toStdString();
        }
        // A refused text must stay as the caller wrote it.
        EXPECT_EQ(n, cattivo);
    }

    // The second argument picks the direction: true turns a word into a digit, false a digit into
    // a word. "2" reads as False, while a text that is no number gives an empty string.
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("true"), true), QStringLiteral("1"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("FALSE"), true), QStringLiteral("0"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("si"), true), QString());
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("1"), false), QStringLiteral("True"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("2"), false), QStringLiteral("False"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("0"), false), QStringLiteral("False"));
    EXPECT_EQ(ConvertiBooleano(QStringLiteral("x"), false), QString());

    // Outer blanks are accepted, but a grouped "1.000" is not.
    EXPECT_EQ(intero(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(intero(QStringLiteral("-7")), -7);
    for (const QString &cattivo : {QString(), QStringLiteral("4,5"), QStringLiteral("1.000"), QStringLiteral("12a")})
        EXPECT_EQ(intero(cattivo), std::nullopt) << cattivo.toStdString();
}

} // namespace
