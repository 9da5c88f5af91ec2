/*
 * Checks decimal numbers held as a signed 64-bit count of millionths: reading text, rounding,
 * arithmetic, printing and the ends of the range. One test replays a table file in which each line
 * carries an operation letter, its operands and the expected result; both values and errors are
 * turned into text there, so one string comparison decides each case. The other tests spell out
 * their cases in place, with ties and overflows chosen to fall right at a boundary.
 */
#include "Decimale.h"

#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "FormatoNumero.h"
#include "ValoriDigitati.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <limits>
#include <functional>
#include <gtest/gtest.h>

namespace {

Arrotondamento modo(const QString &lettera)
{
    // Ties go away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (lettera == u"S")
        return Arrotondamento::MetaSu;
    if (lettera == u"T")
        return Arrotondamento::Troncamento;
    // This mode goes towards plus infinity, not away from zero: 2.01 gives 3 but -2.01 gives -2.
    if (lettera == u"E")
        return Arrotondamento::Eccesso;
    // Every letter not matched above falls here, so a new rounding letter in the table needs its
    // own branch or it is read as half to even.
    return Arrotondamento::MetaPari;
}

// The result as the case table writes it: the value, "-" for none, "E<n>" for error n.
QString esito(const std::function<QString()> &calcolo)
{
    // The calculation must run inside this try, which is why callers pass a function and not a
    // finished value.
    try {
        return calcolo();
    } catch (const Errore &e) {
        return QStringLiteral("E%1").arg(e.numero());
    }
}

// Raw millionths are compared, not formatted text, so a difference in the last place cannot be
// hidden by printing. This overload serves the readers, which may refuse their input; the
// arithmetic branches use the one below.
QString unita(const std::optional<Decimale> &d)
{
    return d ? QString::number(d->unita()) : QStringLiteral("-");
}

QString unita(Decimale d)
{
    return QString::number(d.unita());
}

// Every case of the table made with Python's decimal module (dati/decimale.py):
// parsing, the four roundings, arithmetic, text, and the limits of the range;
// typed text read into a column's places with one rounding, number patterns.
TEST(Decimale, ConfrontoConRiferimentoEsatto)
{
    QFile file(DatabaseDiProva::percorsoSorgenti(QStringLiteral("common/tests/dati/decimale.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // A missing tail or an almost empty table would otherwise let the test pass with hardly a
    // comparison made.
    ASSERT_GT(righe.size(), 3000);
    int discordanti = 0;
    for (const QString &riga : righe) {
        // Empty fields are kept, unlike the empty lines above: an empty text is a valid input and
        // the field positions must not shift.
        const QStringList c = riga.split(u'|');
        // Operands are written in millionths: 1500000 in the table is 1.5.
        const auto d = [&](int i) { return Decimale::daUnita(c[i].toLongLong()); };
        const QString op = c[0];
        const QString ottenuto = esito([&]() -> QString {
            if (op == u"T")
                return unita(Decimale::daTesto(c[1]));
            if (op == u"I")
                return unita(Decimale::daTestoItaliano(c[1]));
            if (op == u"A")
                return unita(d(1).arrotonda(c[2].toInt(), modo(c[3])));
            if (op == u"N")
                return QString::number(d(1).intero(modo(c[2])));
            if (op == u"+")
                return unita(d(1) + d(2));
            if (op == u"-")
                return unita(d(1) - d(2));
            if (op == u"*")
                return unita(d(1) * d(2));
            if (op == u"/")
                return unita(d(1) / d(2));
            if (op == u"O")
                return unita(-d(1));
            if (op == u"M")
                return unita(Decimale::moltiplicaDividi(d(1), d(2), d(3), c[4].toInt(), modo(c[5])));
            if (op == u"S")
                return d(1).testo(c[2].toInt());
            if (op == u"J")
                return d(1).testoItaliano(c[2].toInt());
            if (op == u"R")
                return unita(Decimale::daTesto(c[1], c[2].toInt(), modo(c[3])));
            if (op == u"K")
                return unita(Decimale::daTestoItaliano(c[1], c[2].toInt(), modo(c[3])));
            // Here the places come before the text, the reverse of the R and K lines.
            if (op == u"L")
                return unita(ValoriDigitati::numero(QStringLiteral("Peso"), c[2], true, c[1].toInt()));
            if (op == u"F")
                return FormatoNumero::testo(d(1), c[2]);
            // An unknown letter yields a text that differs from the expected result, so the line
            // is reported and not silently skipped.
            return QStringLiteral("operazione sconosciuta");
        });
        // The expected result is the last field whatever the number of operands, which varies with
        // the operation.
        if (ottenuto != c.last()) {
            ADD_FAILURE() << riga.toStdString() << " -> " << ottenuto.toStdString();
            // The run goes on after a mismatch to show a pattern, but ends at the twenty-first so
            // that a broad failure does not flood the output.
            if (++discordanti > 20)
                return;
        }
    }
}

struct CasoTesto {
    const char *ingresso;
    bool italiano;
    const char *atteso;  // testo() with as few decimals as needed; nullptr = refused
};

// Clerks type with a decimal comma and grouping points; statements speak with a point.
TEST(Decimale, LetturaDaTesto)
{
    // Ties at the sixth place go to even: "0,0000005" is half a millionth and becomes 0, while
    // "0,0000015" is one and a half and becomes 2 millionths. In the Italian form a point must be
    // followed by a full group of three digits, so "1.500" is 1500 but "1.5" is refused rather
    // than taken as one and a half.
    const CasoTesto casi[] = {
        {"1234.5", false, "1234.5"},   {"-3", false, "-3"},        {"+0.25", false, "0.25"},
        {"1e-2", false, "0.01"},       {"", false, nullptr},       {"12a", false, nullptr},
        {"1.2.3", false, nullptr},     {"1.234,56", true, "1234.56"}, {"1234,5", true, "1234.5"},
        {"1.000", true, "1000"},       {"-2", true, "-2"},         {"  7,25 ", true, "7.25"},
        {"abc", true, nullptr},        {"0,0000005", true, "0"},   {"0,0000015", true, "0.000002"},
        {"1.5", true, nullptr},
        {"2.75", true, nullptr},       {"1.500", true, "1500"},    {"12.345,67", true, "12345.67"},
        {"0e999", false, "0"},         {"1e-99999", false, "0"},
        // Typed text has no exponent, and no thousands after a lone zero.
        {"1e3", false, "1000"},        {"1,5e3", true, nullptr},   {"1e3", true, nullptr},
        {"0.500", true, nullptr},      {"-0.500", true, nullptr},  {"0,500", true, "0.5"},
        {"10.500", true, "10500"},     {"-1.500", true, "-1500"},
    };
    for (const auto &c : casi) {
        const auto d = c.italiano ? Decimale::daTestoItaliano(QString::fromUtf8(c.ingresso))
                                  : Decimale::daTesto(QString::fromUtf8(c.ingresso));
        if (!c.atteso) {
            EXPECT_FALSE(d.has_value()) << c.ingresso;
        } else {
            // The assertion has to come first, because reading an empty optional on the next line
            // would be undefined.
            ASSERT_TRUE(d.has_value()) << c.ingresso;
            EXPECT_EQ(d->testo().toStdString(), c.atteso) << c.ingresso;
        }
    }
    // Text with an embedded NUL is no number, not a number cut at the NUL.
    const QString conNul = QStringLiteral("15") + QChar(0) + QStringLiteral("7");
    EXPECT_FALSE(Decimale::daTesto(conNul).has_value());
    EXPECT_FALSE(Decimale::daTestoItaliano(conNul).has_value());
}

// Rounding modes, the halves in particular.
TEST(Decimale, Arrotondamenti)
{
    // Each tie comes with a neighbour whose kept digit has the other parity: 0.125 stays at 0.12
    // because 2 is even, 0.135 moves to 0.14 because 3 is odd. The negative values tell rounding
    // by magnitude from rounding by direction.
    struct Caso {
        const char *valore;
        int decimali;
        Arrotondamento modo;
        const char *atteso;
    } casi[] = {
        {"2.5", 0, Arrotondamento::MetaPari, "2"},     {"3.5", 0, Arrotondamento::MetaPari, "4"},
        {"-2.5", 0, Arrotondamento::MetaPari, "-2"},   {"-3.5", 0, Arrotondamento::MetaPari, "-4"},
        {"2.5", 0, Arrotondamento::MetaSu, "3"},       {"-2.5", 0, Arrotondamento::MetaSu, "-3"},
        {"150.50", 0, Arrotondamento::MetaPari, "150"}, {"33.111", 2, Arrotondamento::MetaPari, "33.11"},
        {"0.125", 2, Arrotondamento::MetaPari, "0.12"}, {"0.135", 2, Arrotondamento::MetaPari, "0.14"},
        {"2.01", 0, Arrotondamento::Eccesso, "3"},     {"-2.01", 0, Arrotondamento::Eccesso, "-2"},
        {"2.99", 0, Arrotondamento::Troncamento, "2"}, {"-2.99", 0, Arrotondamento::Troncamento, "-2"},
    };
    for (const auto &c : casi) {
        const Decimale d = *Decimale::daTesto(QString::fromUtf8(c.valore));
        EXPECT_EQ(d.arrotonda(c.decimali, c.modo).testo().toStdString(), c.atteso)
            << c.valore << " a " << c.decimali;
    }
    // Without a mode the conversion to a whole number also sends ties to even.
    EXPECT_EQ(Decimale::daTesto(u"2.5")->intero(), 2);
    EXPECT_EQ(Decimale::daTesto(u"3.5")->intero(), 4);
}

TEST(Decimale, Aritmetica)
{
    const Decimale a = *Decimale::daTesto(u"150.50");
    // Evaluated from left to right: 150.50 * 22 is 3311, then 3311 / 100 is 33.11, with nothing
    // lost on the way.
    EXPECT_EQ((a * Decimale(22) / Decimale(100)).testo(), QStringLiteral("33.11"));
    EXPECT_EQ((Decimale(1) / Decimale(3)).testo(), QStringLiteral("0.333333"));
    // Quotients are rounded at the sixth place, not cut: 0.6666666... ends in 7.
    EXPECT_EQ((Decimale(2) / Decimale(3)).testo(), QStringLiteral("0.666667"));
    // Exact because the sum is 100000 + 200000 = 300000 millionths; binary floating point would
    // miss this equality.
    EXPECT_EQ((*Decimale::daTesto(u"0.1") + *Decimale::daTesto(u"0.2")), *Decimale::daTesto(u"0.3"));
    EXPECT_LT(Decimale(-1), Decimale(0));
    EXPECT_THROW(Decimale(1) / Decimale(0), Errore);
}

// The edges of range and scale: an exact value or a clear error, never a wrong value.
TEST(Decimale, Limiti)
{
    const QString zeri134 = QStringLiteral("0.") + QString(133, u'0') + QStringLiteral("7");
    const QString zeri45 = QStringLiteral("0.") + QString(44, u'0') + QStringLiteral("9");
    // An empty optional never equals a Decimale, so these comparisons also prove that the text was
    // accepted and not refused for its length.
    EXPECT_EQ(Decimale::daTesto(zeri134), Decimale());
    EXPECT_EQ(Decimale::daTesto(zeri45), Decimale());
    // Digits far beyond the sixth place still decide the rounding. This is just under half a
    // millionth and gives 0; the next is just over and gives 1. If its last digit were dropped it
    // would be an exact tie and go to the even 0.
    EXPECT_EQ(Decimale::daTesto(u"0.0000004999999999999999999999999999999999999999999"), Decimale());
    EXPECT_EQ(Decimale::daTesto(u"0.0000005000000000000000000000000000000000000000001"), Decimale::daUnita(1));
    // About 1.2e48, too large even for a 128-bit integer, so the exponent cannot simply be
    // multiplied in before the range check.
    EXPECT_FALSE(Decimale::daTesto(u"1234567890123456789012345678901e18"));
    EXPECT_FALSE(Decimale::daTesto(u"-12345678901234567890123456789012e18"));
    // This is 9223372036854775807.5 millionths: the tie goes to the even ...808, one more than a
    // signed 64-bit integer holds.
    EXPECT_FALSE(Decimale::daTesto(u"9223372036854.7758075"));
    EXPECT_EQ(Decimale::daTesto(u"-9223372036854.775808")->unita(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decimale::daTesto(u"9223372036854775807e-6")->unita(), std::numeric_limits<std::int64_t>::max());

    const Decimale massimo = Decimale::daUnita(std::numeric_limits<std::int64_t>::max());
    const Decimale minimo = Decimale::daUnita(std::numeric_limits<std::int64_t>::min());
    // The negative side reaches one unit further than the positive, so the smallest value has no
    // opposite.
    EXPECT_EQ(numeroErrore([&] { -minimo; }), NumeroErrore::Overflow);
    EXPECT_EQ(numeroErrore([&] { massimo + Decimale::daUnita(1); }), NumeroErrore::Overflow);
    // Rounding alone can leave the range: ...854.775807 would become ...854.78, above the maximum.
    EXPECT_EQ(numeroErrore([&] { massimo.arrotonda(2); }), NumeroErrore::Overflow);
    // With -13 places the result is a multiple of ten million million. Rounding 5 up would give
    // 10000000000000, above the maximum of about 9223372036854; rounding to nearest, as below,
    // gives 0.
    EXPECT_EQ(numeroErrore([&] { Decimale(5).arrotonda(-13, Arrotondamento::Eccesso); }), NumeroErrore::Overflow);
    EXPECT_EQ(Decimale(5).arrotonda(-13), Decimale());
    EXPECT_EQ(Decimale(-5).arrotonda(-1000, Arrotondamento::Eccesso), Decimale());
    // The smallest int has no positive counterpart, so the number of places cannot just be
    // negated.
    EXPECT_EQ(Decimale(5).arrotonda(std::numeric_limits<int>::min()), Decimale());
    EXPECT_EQ(numeroErrore([] { Decimale::daIntero(9'223'372'036'855); }), NumeroErrore::Overflow);
    EXPECT_EQ(numeroErrore([] { Decimale::daDouble(1e300); }), NumeroErrore::Overflow);
    EXPECT_EQ(numeroErrore([] { Decimale::daDouble(std::nan("")); }), NumeroErrore::Overflow);

    // Formatting rounds beyond the range without failing.
    EXPECT_EQ(massimo.testo(2), QStringLiteral("9223372036854.78"));
    EXPECT_EQ(minimo.testoItaliano(0), QStringLiteral("-9.223.372.036.855"));
    // Places beyond the sixth are filled with zeros.
    EXPECT_EQ(Decimale::daTesto(u"1.5")->testo(8), QStringLiteral("1.50000000"));
    EXPECT_EQ(Decimale::daUnita(-1).testo(9), QStringLiteral("-0.000001000"));
}

TEST(Decimale, Formati)
{
    const Decimale d = *Decimale::daTestoItaliano(u"1234567,8");
    // Grouping points are on unless the second argument turns them off.
    EXPECT_EQ(d.testoItaliano(2), QStringLiteral("1.234.567,80"));
    EXPECT_EQ(d.testoItaliano(2, false), QStringLiteral("1234567,80"));
    EXPECT_EQ(d.testo(2), QStringLiteral("1234567.80"));
    EXPECT_EQ(Decimale(-1234).testoItaliano(0), QStringLiteral("-1.234"));
    EXPECT_EQ(Decimale(0).testo(2), QStringLiteral("0.00"));
    // A negative value that rounds to zero is printed without its minus sign.
    EXPECT_EQ(Decimale::daTesto(u"-0.004")->testo(2), QStringLiteral("0.00"));
}

} // namespace
