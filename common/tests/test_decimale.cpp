#include "Decimale.h"
#include "Errore.h"

#include <gtest/gtest.h>

namespace {

struct CasoTesto {
    const char *ingresso;
    bool italiano;
    const char *atteso;  // testo() with as few decimals as needed; nullptr = refused
};

// Clerks type with a decimal comma and grouping points; statements speak with a point.
TEST(Decimale, LetturaDaTesto)
{
    const CasoTesto casi[] = {
        {"1234.5", false, "1234.5"},   {"-3", false, "-3"},        {"+0.25", false, "0.25"},
        {"1e-2", false, "0.01"},       {"", false, nullptr},       {"12a", false, nullptr},
        {"1.2.3", false, nullptr},     {"1.234,56", true, "1234.56"}, {"1234,5", true, "1234.5"},
        {"1.000", true, "1000"},       {"-2", true, "-2"},         {"  7,25 ", true, "7.25"},
        {"abc", true, nullptr},        {"0,0000005", true, "0"},   {"0,0000015", true, "0.000002"},
    };
    for (const auto &c : casi) {
        const auto d = c.italiano ? Decimale::daTestoItaliano(QString::fromUtf8(c.ingresso))
                                  : Decimale::daTesto(QString::fromUtf8(c.ingresso));
        if (!c.atteso) {
            EXPECT_FALSE(d.has_value()) << c.ingresso;
        } else {
            ASSERT_TRUE(d.has_value()) << c.ingresso;
            EXPECT_EQ(d->testo().toStdString(), c.atteso) << c.ingresso;
        }
    }
}

// Rounding modes, the halves in particular.
TEST(Decimale, Arrotondamenti)
{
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
    EXPECT_EQ(Decimale::daTesto(u"2.5")->intero(), 2);
    EXPECT_EQ(Decimale::daTesto(u"3.5")->intero(), 4);
}

TEST(Decimale, Aritmetica)
{
    const Decimale a = *Decimale::daTesto(u"150.50");
    EXPECT_EQ((a * Decimale(22) / Decimale(100)).testo(), QStringLiteral("33.11"));
    EXPECT_EQ((Decimale(1) / Decimale(3)).testo(), QStringLiteral("0.333333"));
    EXPECT_EQ((Decimale(2) / Decimale(3)).testo(), QStringLiteral("0.666667"));
    EXPECT_EQ((*Decimale::daTesto(u"0.1") + *Decimale::daTesto(u"0.2")), *Decimale::daTesto(u"0.3"));
    EXPECT_LT(Decimale(-1), Decimale(0));
    EXPECT_THROW(Decimale(1) / Decimale(0), Errore);
}

TEST(Decimale, Formati)
{
    const Decimale d = *Decimale::daTestoItaliano(u"1234567,8");
    EXPECT_EQ(d.testoItaliano(2), QStringLiteral("1.234.567,80"));
    EXPECT_EQ(d.testoItaliano(2, false), QStringLiteral("1234567,80"));
    EXPECT_EQ(d.testo(2), QStringLiteral("1234567.80"));
    EXPECT_EQ(Decimale(-1234).testoItaliano(0), QStringLiteral("-1.234"));
    EXPECT_EQ(Decimale(0).testo(2), QStringLiteral("0.00"));
    EXPECT_EQ(Decimale::daTesto(u"-0.004")->testo(2), QStringLiteral("0.00"));
}

} // namespace
