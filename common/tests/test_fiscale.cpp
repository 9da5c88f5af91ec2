#include "FiscalCodeChecker.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *testo;
    bool valido;
    const char *perche;
};

} // namespace

// A VAT number is 11 digits whose last is the check digit of the first ten.
TEST(FiscalePartitaIva, CifraDiControllo)
{
    const Caso casi[] = {
        {"12345670157", true, "cifra di controllo esatta"},
        {"07654320378", true, "zero iniziale"},
        {"09998880158", true, "altra partita corretta"},
        {" 08887770157 ", true, "spazi intorno ignorati"},
        {"12345670158", false, "cifra di controllo sbagliata"},
        {"01234567890", false, "cifra di controllo sbagliata"},
        {"1234567015", false, "dieci cifre"},
        {"123456701570", false, "dodici cifre"},
        {"1234567O157", false, "lettera al posto di una cifra"},
        {"00000000000", false, "tutti zeri"},
        {"", false, "vuota"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FiscalCodeChecker::verificaPartitaIva(QString::fromUtf8(c.testo)), c.valido)
            << c.testo << " (" << c.perche << ")";
}

// The checker is used by setting a number and reading whether it is valid.
TEST(FiscalePartitaIva, ImpostaELeggi)
{
    FiscalCodeChecker verifica;
    verifica.setPartitaIva(QStringLiteral("12345670157"));
    EXPECT_TRUE(verifica.partitaIvaValida());
    verifica.setPartitaIva(QStringLiteral("12345670150"));
    EXPECT_FALSE(verifica.partitaIvaValida());
}

// A tax code's 16th character is the check letter of the first 15, omocodia included.
TEST(FiscaleCodiceFiscale, CarattereDiControllo)
{
    const Caso casi[] = {
        {"RSSMRA85T10A562S", true, "codice di una persona"},
        {"rssmra85t10a562s", true, "minuscole"},
        {"BNCLRA80A41F205G", true, "donna: giorno più 40"},
        {"RSSMRA85T10A56NH", true, "omocodia sull'ultima cifra"},
        {"RSSMRALRTMLA56NS", true, "omocodia su tutte le cifre"},
        {"12345670157", true, "codice di una società: la sua partita IVA"},
        {"RSSMRA85T10A562T", false, "lettera di controllo sbagliata"},
        {"RSSMRA85F10A562R", false, "lettera del mese inesistente"},
        {"RSSMRA85T32A562Y", false, "giorno 32"},
        {"RSSMR485T10A562S", false, "cifra nel nome"},
        {"RSSMRA85T10A562", false, "quindici caratteri"},
        {"RSSMRA85T10A562SX", false, "diciassette caratteri"},
        {"RSSMRA85T10A5W2S", false, "lettera non di omocodia al posto di una cifra"},
        {"12345670150", false, "partita IVA sbagliata"},
        {"", false, "vuoto"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FiscalCodeChecker::verificaCodiceFiscale(QString::fromUtf8(c.testo)), c.valido)
            << c.testo << " (" << c.perche << ")";
}

// The check letter is computed from odd and even positions with their own tables.
TEST(FiscaleCodiceFiscale, CalcoloDellaLettera)
{
    EXPECT_EQ(FiscalCodeChecker::carattereControllo(u"RSSMRA85T10A562"), QChar(u'S'));
    EXPECT_EQ(FiscalCodeChecker::carattereControllo(u"VRDGPP13R10B293"), QChar(u'P'));
    EXPECT_EQ(FiscalCodeChecker::carattereControllo(u"RSSMRA85T10A56-"), QChar());
    EXPECT_EQ(FiscalCodeChecker::carattereControllo(u"RSSMRA"), QChar());

    FiscalCodeChecker verifica;
    verifica.setCodiceFiscale(QStringLiteral("BNCMRA80A01F205D"));
    EXPECT_TRUE(verifica.codiceFiscaleValido());
}
