/*
 * Fixes how values become printed text. Tables of value, pattern and expected result cover the
 * corner cases of number patterns, and a random comparison with Qt's Italian locale covers
 * ordinary numbers. Decimale counts exact millionths, so results on a half can be stated without
 * the doubt a double would bring. The last tests go through Formato, which picks the layout from
 * the kind of value and also decides whether a value counts as above zero.
 */
#include "Errore.h"
#include "Formato.h"
#include "FormatoNumero.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace {

// The text must be a valid number with a dot, since the parsed result is dereferenced directly.
Decimale d(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

// Number patterns print with Italian separators: '0' always, '#' when significant.
TEST(Formato, SchemiNumerici)
{
    // Halves round away from zero: 2.5 gives 3 and -2.675 gives -2,68. A '#' before the separator
    // drops a lone zero, so 0.6 prints as ",60", while zeros in the pattern set a minimum width
    // and never cut digits: 123456 under "00000" stays whole. The sign goes when the rounded value
    // is zero. The last two values are the limits of a signed 64-bit count of millionths.
    const struct {
        const char *valore;
        const char *schema;
        const char *atteso;
    } casi[] = {
        {"1234.5", "#,##0.00", "1.234,50"},
        {"0", "#,##0.00", "0,00"},
        {"0.4", "#,##0.00", "0,40"},
        {"1234567.891", "#,##0.00", "1.234.567,89"},
        {"-1234.5", "#,##0.00", "-1.234,50"},
        {"1234.5", "#.00", "1234,50"},
        {"0.6", "#.00", ",60"},
        {"12.5", "0.000", "12,500"},
        {"3", "0", "3"},
        {"2.5", "0", "3"},
        {"350", "€ #,##0.00", "€ 350,00"},
        {"0.005", "0.00", "0,01"},
        {"12.50", "0.##", "12,5"},
        {"42", "00000", "00042"},
        {"-42", "00000", "-00042"},
        {"123456", "00000", "123456"},
        {"1.5", "0.00000000", "1,50000000"},
        {"0.000001", "#,##0.0000000#", "0,0000010"},
        {"-0.004", "0.00", "0,00"},
        {"-2.675", "0.00", "-2,68"},
        {"-9223372036854.775808", "#,##0.000000", "-9.223.372.036.854,775808"},
        {"9223372036854.775807", "0.00", "9223372036854,78"},
    };
    // Patterns and results are read as UTF-8 because the euro sign does not exist in Latin-1.
    for (const auto &c : casi)
        EXPECT_EQ(FormatoNumero::testo(d(c.valore), QString::fromUtf8(c.schema)), QString::fromUtf8(c.atteso))
            << c.valore << " " << c.schema;
}

// Sections: positive and zero; negative with its own sign; zero. An empty
// section is laid out as the first; a value rounding to zero is a zero.
TEST(Formato, SchemiASezioni)
{
    // The section is chosen after rounding: with two decimals -0.004 becomes zero and loses its
    // brackets, while -0.005 becomes -0.01 and prints as "(0,01)". With an empty second section,
    // -7 falls back to the first and gets a minus sign. A percent sign multiplies by a hundred, so
    // 0.125 prints as "12,5%".
    const struct {
        const char *valore;
        const char *schema;
        const char *atteso;
    } casi[] = {
        {"1234.5", "#,##0.00;-#,##0.00", "1.234,50"},
        {"-1234.5", "#,##0.00;-#,##0.00", "-1.234,50"},
        {"-1234.5", "#,##0.00;(#,##0.00)", "(1.234,50)"},
        {"-0.004", "#,##0.00;(#,##0.00)", "0,00"},
        {"-0.005", "#,##0.00;(#,##0.00)", "(0,01)"},
        {"0", R"(#,##0.00;(#,##0.00);\-)", "-"},
        {"0.004", R"(0.00;(0.00);"zero")", "zero"},
        {"-0.004", R"(0.00;(0.00);"zero")", "zero"},
        {"-7", R"(0;;"nulla")", "-7"},
        {"0", R"(0;;"nulla")", "nulla"},
        {"0.125", "0.0%", "12,5%"},
        {"12", R"(0 "kg")", "12 kg"},
        {"12", R"(0 \k\g)", "12 kg"},
        {"5", "0.", "5,"},
        {"0.5", ".00", ",50"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(FormatoNumero::testo(d(c.valore), QString::fromUtf8(c.schema)), QString::fromUtf8(c.atteso))
            << c.valore << " " << c.schema;
}

// A pattern that cannot be honoured is refused naming it, never printed garbled.
TEST(Formato, SchemiNonValidi)
{
    // Covers a fourth section, an exponent, misplaced thousands commas, a second decimal point, an
    // unclosed quote and a bare letter between digits.
    for (const char *schema : {"0;0;0;0", "0.00E+00", "#,##0,", "0.0.0", R"(0 "kg)", "#,##0,.00", "0 x 0"}) {
        try {
            const QString stampato = FormatoNumero::testo(d("1234.5"), QString::fromLatin1(schema));
            // Reached only when the pattern was accepted; the failure shows what was printed, and
            // the loop goes on to the other patterns.
            ADD_FAILURE() << schema << " -> " << stampato.toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido) << schema;
            // Only the start of the message is compared, so the reason after the colon can be
            // reworded freely.
            EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Schema numerico \"%1\" non valido: ")
                                                       .arg(QString::fromLatin1(schema))))
                << e.descrizione().toStdString();
        }
    }
}

// Away from halves, number patterns print as the Italian locale prints the value.
TEST(Formato, SchemiNumericiComeLocaleItaliano)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // The fixed seed repeats the same sequence at each run, so a failing value can be met again.
    std::mt19937_64 caso(20260317);
    // Thirteen digits at most: a double prints them exactly even with eight decimals.
    std::uniform_int_distribution<qint64> unita(-9'999'999'999'999, 9'999'999'999'999);
    const struct {
        const char *schema;
        int decimali;
        bool migliaia;
    } schemi[] = {{"#,##0.00", 2, true}, {"0.000", 3, false}, {"#,##0", 0, true}, {"0.00000000", 8, false}};
    int confrontati = 0;
    while (confrontati < 2000) {
        // About half of the draws are divided by a million, which leaves values below 10 in size;
        // otherwise small numbers and leading zeros would hardly ever come up.
        const qint64 u = caso() % 2 ? unita(caso) : unita(caso) / 1'000'000;
        const auto &s = schemi[caso() % std::size(schemi)];
        // Only values whose dropped digits stay clear of a half: doubles cannot tell.
        const qint64 passo = s.decimali >= 6 ? 1 : qint64(std::pow(10, 6 - s.decimali));
        // With two decimals `passo` is 10000. For u = 1234565000, that is 1234.565, `resto` is
        // 5000, exactly half, so the draw is skipped; a rest of 5002 is the first above the half
        // to be compared.
        const qint64 resto = std::abs(u % passo);
        if (passo > 1 && std::abs(2 * resto - passo) < 4)
            continue;
        QString atteso = italiano.toString(double(u) / 1e6, 'f', s.decimali);
        // The locale groups thousands on its own, but a pattern without a comma must not.
        if (!s.migliaia)
            atteso.remove(italiano.groupSeparator());
        // A small negative such as -0.0004 under "0.000" may come from the locale as "-0,000",
        // while the patterns print zero without a sign. `mid` returns a copy, so the removals in
        // the test leave `atteso` as it was.
        if (atteso.startsWith(u'-') && atteso.mid(1).remove(u'0').remove(u',').remove(u'.').isEmpty())
            atteso.remove(0, 1);
        EXPECT_EQ(FormatoNumero::testo(Decimale::daUnita(u), QString::fromLatin1(s.schema)).toStdString(),
                  atteso.toStdString())
            << u << " " << s.schema;
        // Counts only the values really compared, so skipped draws do not shorten the test.
        ++confrontati;
    }
}

// Month and day names are Italian in every date pattern, as the Italian locale writes them.
TEST(Formato, DateItaliane)
{
    // Fixed texts come first: a comparison with the locale alone would not notice a name that both
    // sides got wrong.
    EXPECT_EQ(Formato::applica(Valore(QDate(2003, 3, 9)), QStringLiteral("d MMMM yyyy")), QStringLiteral("9 marzo 2003"));
    EXPECT_EQ(Formato::applica(Valore(QDate(2003, 3, 10)), QStringLiteral("dddd")), QStringLiteral("lunedì"));
    EXPECT_EQ(Formato::applica(Valore(QDateTime(QDate(2003, 12, 7), QTime(8, 5))), QStringLiteral("ddd d MMM yy HH:mm")),
              QStringLiteral("dom 7 dic 03 08:05"));
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QString schemi[] = {QStringLiteral("d MMMM yyyy"), QStringLiteral("dddd dd/MM/yyyy"),
                              QStringLiteral("ddd d MMM"), QStringLiteral("MMMM")};
    // Steps of three days meet every weekday, since 3 and 7 share no factor, and every month,
    // across two changes of year.
    for (QDate data(1999, 12, 27); data < QDate(2001, 3, 5); data = data.addDays(3))
        for (const QString &schema : schemi)
            EXPECT_EQ(Formato::applica(Valore(data), schema), italiano.toString(data, schema))
                << data.toString(Qt::ISODate).toStdString() << " " << schema.toStdString();
}

// Values print by their kind; NULL prints nothing whatever the pattern.
TEST(Formato, ApplicaPerTipo)
{
    // Without a pattern a date prints as day, month and year, and a number keeps just its
    // significant decimals, without thousands separators. Text that reads as a number follows the
    // pattern, so "7.25" under "0.0" gives "7,3"; other text is printed unchanged.
    EXPECT_EQ(Formato::applica(Valore(), QStringLiteral("#,##0.00")), QString());
    EXPECT_EQ(Formato::applica(Valore(QDate(2024, 3, 5)), QStringLiteral("dd/MM/yyyy")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(Formato::applica(Valore(QDate(2024, 3, 5)), QString()), QStringLiteral("05/03/2024"));
    EXPECT_EQ(Formato::applica(Valore(d("12.5")), QString()), QStringLiteral("12,5"));
    EXPECT_EQ(Formato::applica(Valore(d("1234.5")), QString()), QStringLiteral("1234,5"));
    EXPECT_EQ(Formato::applica(Valore(42), QStringLiteral("0.00")), QStringLiteral("42,00"));
    EXPECT_EQ(Formato::applica(Valore(QStringLiteral("7.25")), QStringLiteral("0.0")), QStringLiteral("7,3"));
    EXPECT_EQ(Formato::applica(Valore(QStringLiteral("VEDI DDT")), QStringLiteral("0.00")), QStringLiteral("VEDI DDT"));
}

// "Above 0" is decided on the value rounded to a whole number, halves to even.
TEST(Formato, SopraZero)
{
    // This rounding differs from the printed one: 0.5 goes to the even 0 and is not above zero,
    // while 0.6 goes to 1 and 1.5 to 2. NULL and text that is not a number count as not above
    // zero.
    const std::pair<Valore, bool> casi[] = {
        {Valore(d("0.4")), false}, {Valore(d("0.5")), false}, {Valore(d("0.6")), true},
        {Valore(d("1.5")), true},  {Valore(0), false},        {Valore(3), true},
        {Valore(d("-2")), false},  {Valore(), false},         {Valore(QStringLiteral("x")), false},
    };
    for (const auto &[v, atteso] : casi)
        EXPECT_EQ(Formato::sopraZero(v), atteso) << v.testo().toStdString();
}

} // namespace
