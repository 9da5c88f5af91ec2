#include "FiscalCodeChecker.h"

#include <QDate>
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

namespace {

// A person's code with the given birth year (two digits), month letter and day.
QString codiceNato(int anno, QChar mese, int giorno)
{
    const QString quindici = QStringLiteral("RSSMRA%1%2%3A562")
                                 .arg(anno, 2, 10, QLatin1Char('0'))
                                 .arg(mese)
                                 .arg(giorno, 2, 10, QLatin1Char('0'));
    return quindici + FiscalCodeChecker::carattereControllo(quindici);
}

} // namespace

// The birth date must exist: 30 February, 31 April, 29 February of a year leap in
// neither century are refused, for women (day + 40) too.
TEST(FiscaleCodiceFiscale, DataDiNascitaImpossibile)
{
    const struct {
        int anno;
        char mese;
        int giorno;
        bool valido;
    } casi[] = {
        {85, 'B', 30, false}, {85, 'D', 31, false}, {1, 'B', 29, false}, {0, 'B', 29, true},
        {4, 'B', 29, true},   {85, 'B', 28, true},  {85, 'B', 70, false}, {1, 'B', 69, false},
        {0, 'B', 69, true},   {85, 'D', 71, false}, {85, 'D', 70, true},  {85, 'T', 31, true},
        {85, 'T', 0, false},  {85, 'T', 40, false},
    };
    for (const auto &c : casi) {
        const QString codice = codiceNato(c.anno, QChar(c.mese), c.giorno);
        EXPECT_EQ(FiscalCodeChecker::verificaCodiceFiscale(codice), c.valido) << codice.toStdString();
    }
    // Omocodia letters in the year: "0M" is 01.
    QString omocodia = QStringLiteral("RSSMRALMB29A562");
    EXPECT_FALSE(FiscalCodeChecker::verificaCodiceFiscale(omocodia + FiscalCodeChecker::carattereControllo(omocodia)));

    // Every year, month and day against the calendar.
    const QString mesi = QStringLiteral("ABCDEHLMPRST");
    for (int anno = 0; anno < 100; ++anno)
        for (int m = 0; m < 12; ++m)
            for (int giorno = 1; giorno <= 31; ++giorno) {
                const bool esiste = QDate(1900 + anno, m + 1, giorno).isValid() || QDate(2000 + anno, m + 1, giorno).isValid();
                EXPECT_EQ(FiscalCodeChecker::verificaCodiceFiscale(codiceNato(anno, mesi[m], giorno)), esiste);
                EXPECT_EQ(FiscalCodeChecker::verificaCodiceFiscale(codiceNato(anno, mesi[m], giorno + 40)), esiste);
            }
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
