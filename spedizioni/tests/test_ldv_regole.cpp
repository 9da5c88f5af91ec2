#include "Errore.h"
#include "ldv/RegoleLdv.h"
#include "ValoriDigitati.h"
#include "db/Valore.h"

#include <gtest/gtest.h>

namespace spedizioni {

using namespace RegoleLdv;

namespace {

Decimale dec(const char *testo) { return *Decimale::daTesto(QString::fromLatin1(testo)); }

// Labels come from the pallets when they make at least one, else from the packages,
// each taken to the nearest whole number with halves going to the even number.
TEST(RegoleLdv, QuantiSegnacolli)
{
    struct Caso {
        const char *pallett;
        const char *colli;
        qint64 attesi;
    };
    const Caso casi[] = {
        {"3", "10", 3},      {"", "10", 10},      {"0", "10", 10},    {"  ", "7", 7},
        {"2,5", "10", 2},    {"3,5", "10", 4},    {"0,5", "7", 7},    {"1,5", "7", 2},
        {"", "10,5", 10},    {"", "11,5", 12},    {"-2", "6", 6},     {"pochi", "6", 6},
        {"1.000", "6", 1000}, {"", "0", 0},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(QuantiSegnacolli(QString::fromUtf8(c.pallett), QString::fromUtf8(c.colli)), c.attesi)
            << c.pallett << " / " << c.colli;
}

// Without usable pallets the packages must be a number, and not a negative one.
TEST(RegoleLdv, ColliNonValidi)
{
    for (const char *colli : {"", "dieci", "1,2,3", "-3"}) {
        try {
            QuantiSegnacolli(QString(), QString::fromUtf8(colli));
            ADD_FAILURE() << "accettato: " << colli;
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
            EXPECT_EQ(e.origine(), OrigineAssegnaCampi);
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("olli"))) << e.descrizione().toStdString();
        }
    }
}

// The note's labels follow the last one issued; its last label becomes the counter.
TEST(RegoleLdv, NumeriSegnacollo)
{
    const Segnacolli s = NumeriSegnacollo(100, 3);
    EXPECT_EQ(s.primo, 101);
    EXPECT_EQ(s.ultimo, 103);
    const Segnacolli dieci = NumeriSegnacollo(100, 10);
    EXPECT_EQ(dieci.primo, 101);
    EXPECT_EQ(dieci.ultimo, 110);
    const Segnacolli primo = NumeriSegnacollo(0, 1);
    EXPECT_EQ(primo.primo, 1);
    EXPECT_EQ(primo.ultimo, 1);
}

// Freight collect: VAT on the exact taxable amount, to the cent, halves to even;
// the amount to collect is taxable plus VAT.
TEST(RegoleLdv, PortoAssegnato)
{
    struct Caso {
        const char *imponibile;
        qint64 aliquota;
        const char *iva;
        const char *totale;
    };
    const Caso casi[] = {
        {"150.50", 22, "33.11", "183.61"}, {"100.50", 20, "20.10", "120.60"}, {"0.25", 22, "0.06", "0.31"},
        {"0.45", 10, "0.04", "0.49"},      {"10.25", 10, "1.02", "11.27"},    {"10.35", 10, "1.04", "11.39"},
        {"0", 22, "0", "0"},               {"99.99", 0, "0", "99.99"},         {"1234.56", 4, "49.38", "1283.94"},
    };
    for (const Caso &c : casi) {
        const ImportiPortoAssegnato r = CalcolaPortoAssegnato(dec(c.imponibile), c.aliquota);
        EXPECT_EQ(r.imponibile, dec(c.imponibile)) << c.imponibile;
        EXPECT_EQ(r.aliquota, c.aliquota);
        EXPECT_EQ(r.iva, dec(c.iva)) << c.imponibile << " al " << c.aliquota;
        EXPECT_EQ(r.totale, dec(c.totale)) << c.imponibile << " al " << c.aliquota;
    }
}

// The date rule error carries its number, source and text.
TEST(RegoleLdv, ErroreDataLdv)
{
    const Errore e = ErroreDataLdvNonValida();
    EXPECT_EQ(e.numero(), NumeroErrore::DatoNonValido);
    EXPECT_EQ(e.origine(), QStringLiteral("Assegna ai Campi del Database"));
    EXPECT_EQ(e.descrizione(),
              QStringLiteral("Data lettera di vettura non valida o numero lettera di vettura non consecutivo. "
                             "Controllare la data immessa o l'ultimo numero lettera di vettura nella tabella "
                             "generale"));
}

// Typed numbers use the decimal comma and the grouping point; empty boxes are 0 where allowed.
TEST(ValoriDigitati, Numeri)
{
    struct Caso {
        const char *testo;
        const char *atteso;
    };
    const Caso casi[] = {{"150,50", "150.5"}, {"1.234,56", "1234.56"}, {" 12 ", "12"}, {"-3,5", "-3.5"},
                         {"0,001", "0.001"}, {"", "0"}};
    for (const Caso &c : casi)
        EXPECT_EQ(ValoriDigitati::numero(QStringLiteral("Costo"), QString::fromUtf8(c.testo), true), dec(c.atteso))
            << c.testo;
    EXPECT_EQ(ValoriDigitati::intero(QStringLiteral("Paia"), QStringLiteral("2,5"), true), 2);
    EXPECT_EQ(ValoriDigitati::intero(QStringLiteral("Paia"), QStringLiteral("3,5"), true), 4);
    EXPECT_THROW(ValoriDigitati::numero(QStringLiteral("Peso in Kg"), QString(), false), Errore);
    try {
        ValoriDigitati::numero(QStringLiteral("Peso in Kg"), QStringLiteral("12 kg"), false);
        FAIL() << "accettato";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
        EXPECT_EQ(e.origine(), OrigineAssegnaCampi);
        EXPECT_EQ(e.descrizione(),
                  QStringLiteral("Il campo \"Peso in Kg\" deve contenere un numero: \"12 kg\" non è valido."));
    }
}

// Dates are dd/mm/yyyy; an empty box or an untouched mask is no date.
TEST(ValoriDigitati, Date)
{
    EXPECT_EQ(ValoriDigitati::data(QStringLiteral("Data Consegna"), QStringLiteral("15/03/2025")), QDate(2025, 3, 15));
    EXPECT_EQ(ValoriDigitati::data(QStringLiteral("Data Consegna"), QStringLiteral("5/3/2025")), QDate(2025, 3, 5));
    for (const QString &vuota : {QString(), QStringLiteral("__/__/____"), QStringLiteral("//"), QStringLiteral("  ")})
        EXPECT_FALSE(ValoriDigitati::data(QStringLiteral("Data Consegna"), vuota).has_value())
            << vuota.toStdString();
    for (const QString &cattiva : {QStringLiteral("31/02/2025"), QStringLiteral("12/__/2025"),
                                   QStringLiteral("2025-03-15"), QStringLiteral("01/01/0099")}) {
        try {
            ValoriDigitati::data(QStringLiteral("Data Consegna"), cattiva);
            ADD_FAILURE() << "accettata: " << cattiva.toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("\"Data Consegna\""))) << e.descrizione().toStdString();
        }
    }
}

} // namespace

} // namespace spedizioni
