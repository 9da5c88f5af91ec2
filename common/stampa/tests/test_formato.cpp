#include "Formato.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

Decimale d(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

// Number patterns print with Italian separators: '0' always, '#' when significant.
TEST(Formato, SchemiNumerici)
{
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
    };
    for (const auto &c : casi)
        EXPECT_EQ(Formato::numero(d(c.valore), QString::fromUtf8(c.schema)), QString::fromUtf8(c.atteso))
            << c.valore << " " << c.schema;
}

// Values print by their kind; NULL prints nothing whatever the pattern.
TEST(Formato, ApplicaPerTipo)
{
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
    const std::pair<Valore, bool> casi[] = {
        {Valore(d("0.4")), false}, {Valore(d("0.5")), false}, {Valore(d("0.6")), true},
        {Valore(d("1.5")), true},  {Valore(0), false},        {Valore(3), true},
        {Valore(d("-2")), false},  {Valore(), false},         {Valore(QStringLiteral("x")), false},
    };
    for (const auto &[v, atteso] : casi)
        EXPECT_EQ(Formato::sopraZero(v), atteso) << v.testo().toStdString();
}

} // namespace
