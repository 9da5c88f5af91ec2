/*
 * Checks the replacement of one tax rate by another across the invoicing terms. The first tests
 * need no database: they parse a typed rate, check its range and look it up among the rates in
 * use. The others insert rows into tabfatturazione, call CambioAliquotaIva on an open connection
 * and read the rates back with a separate query. A rate has two written forms, with a comma for
 * the clerk ("22,5") and with a dot in the text of a Decimale ("22.5"), and the expected strings
 * follow whichever applies.
 */
#include "CambioAliquotaIva.h"
#include "DatabaseDiProva.h"

#include <gtest/gtest.h>

namespace redizovov {

namespace {

// Inserts one row. The rate must be a valid number with a decimal point, since the parsed result
// is dereferenced directly.
void terminiFatturazione(Connessione &c, const QString &tipo, int codice, const QString &tariffa, const char *iva)
{
    c.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FAIVA) VALUES (?, ?, ?, ?)"),
             {tipo, codice, tariffa, *Decimale::daTesto(QString::fromLatin1(iva))});
}

// Reads back one rate, as text with a decimal point. Type, code and tariff together must pick out
// a row already inserted.
QString ivaDi(Connessione &c, const QString &tipo, int codice, const QString &tariffa)
{
    return c.scalare(QStringLiteral("SELECT FAIVA FROM tabfatturazione WHERE FALCOD = ? AND FACODI = ? AND FACMPE = ?"),
                     {tipo, codice, tariffa})
        .decimale()
        .testo();
}

// Rates are read as the clerk types them, with a decimal comma.
TEST(AliquotaDigitata, Numeri)
{
    EXPECT_EQ(CambioAliquotaIva::numero(QStringLiteral("22")), Decimale(22));
    EXPECT_EQ(CambioAliquotaIva::numero(QStringLiteral("22,5")), *Decimale::daTesto(u"22.5"));
    EXPECT_EQ(CambioAliquotaIva::numero(QStringLiteral(" 4 ")), Decimale(4));
    // Text that is not a number as a whole gives no value, not zero and not its leading digits:
    // "22%" is not read as 22.
    EXPECT_FALSE(CambioAliquotaIva::numero(QString()));
    EXPECT_FALSE(CambioAliquotaIva::numero(QStringLiteral("  ")));
    EXPECT_FALSE(CambioAliquotaIva::numero(QStringLiteral("ventidue")));
    EXPECT_FALSE(CambioAliquotaIva::numero(QStringLiteral("22%")));
}

// A rate fits the column from 0 to 100 with two decimals at most.
TEST(AliquotaDigitata, Ammessa)
{
    // Both ends of the range are allowed.
    EXPECT_TRUE(CambioAliquotaIva::aliquotaAmmessa(Decimale(0)));
    EXPECT_TRUE(CambioAliquotaIva::aliquotaAmmessa(Decimale(100)));
    EXPECT_TRUE(CambioAliquotaIva::aliquotaAmmessa(*Decimale::daTesto(u"22.75")));
    // Lies within the range and fails for its third decimal alone; it is not rounded to fit.
    EXPECT_FALSE(CambioAliquotaIva::aliquotaAmmessa(*Decimale::daTesto(u"22.755")));
    EXPECT_FALSE(CambioAliquotaIva::aliquotaAmmessa(Decimale(-1)));
    EXPECT_FALSE(CambioAliquotaIva::aliquotaAmmessa(Decimale(101)));
}

// The typed old rate matches a rate in use only as the same text.
TEST(AliquotaDigitata, ConfrontoComeTesto)
{
    const QStringList inUso{QStringLiteral("22,5"), QStringLiteral("20")};
    EXPECT_TRUE(CambioAliquotaIva::inUso(inUso, QStringLiteral("20")));
    EXPECT_TRUE(CambioAliquotaIva::inUso(inUso, QStringLiteral("22,5")));
    // Equal to 20 as numbers, this and "020" are still refused, because the texts differ.
    EXPECT_FALSE(CambioAliquotaIva::inUso(inUso, QStringLiteral("20,0")));
    EXPECT_FALSE(CambioAliquotaIva::inUso(inUso, QStringLiteral("020")));
    EXPECT_FALSE(CambioAliquotaIva::inUso(inUso, QStringLiteral("21")));
}

// Gives each test its own database object and connection. The connection is declared after the
// database, so it is destroyed first.
class AliquotaIva : public ::testing::Test
{
protected:
    void SetUp() override { c = db.connetti(); }
    DatabaseDiProva db;
    std::unique_ptr<Connessione> c;
};

// The rates in use come highest first, written without trailing zeros.
TEST_F(AliquotaIva, AliquoteInUso)
{
    EXPECT_TRUE(CambioAliquotaIva::aliquoteInUso(*c).isEmpty());
    terminiFatturazione(*c, QStringLiteral("C"), 1, QString(), "20");
    terminiFatturazione(*c, QStringLiteral("C"), 2, QString(), "4");
    terminiFatturazione(*c, QStringLiteral("F"), 1, QString(), "22.5");
    // Repeats the rate 20 under another type and tariff: four rows must give three entries.
    terminiFatturazione(*c, QStringLiteral("F"), 2, QStringLiteral("01"), "20");
    // The order is numeric. Sorted downwards as text, "4" would come before "22,5".
    EXPECT_EQ(CambioAliquotaIva::aliquoteInUso(*c),
              (QStringList{QStringLiteral("22,5"), QStringLiteral("20"), QStringLiteral("4")}));
}

// Every row with the old rate, client or supplier, any tariff, takes the new one; no other row changes.
TEST_F(AliquotaIva, SostituisceSoloLaVecchia)
{
    terminiFatturazione(*c, QStringLiteral("C"), 1, QString(), "20");
    terminiFatturazione(*c, QStringLiteral("C"), 1, QStringLiteral("01"), "20");
    terminiFatturazione(*c, QStringLiteral("F"), 7, QString(), "20");
    terminiFatturazione(*c, QStringLiteral("C"), 2, QString(), "4");
    terminiFatturazione(*c, QStringLiteral("C"), 3, QString(), "10");
    // Three of the five rows hold 20, and the return value counts them.
    EXPECT_EQ(CambioAliquotaIva::sostituisci(*c, Decimale(20), Decimale(22)), 3);
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 1, QString()), QStringLiteral("22"));
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 1, QStringLiteral("01")), QStringLiteral("22"));
    EXPECT_EQ(ivaDi(*c, QStringLiteral("F"), 7, QString()), QStringLiteral("22"));
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 2, QString()), QStringLiteral("4"));
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 3, QString()), QStringLiteral("10"));
}

// A rate with decimals is stored exactly; the same rate as old and new changes nothing.
TEST_F(AliquotaIva, DecimaliEStessaAliquota)
{
    terminiFatturazione(*c, QStringLiteral("C"), 1, QString(), "22");
    EXPECT_EQ(CambioAliquotaIva::sostituisci(*c, Decimale(22), *Decimale::daTesto(u"22.5")), 1);
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 1, QString()), QStringLiteral("22.5"));
    // The count is of the rows that matched, so it is 1 even though the value stays 22.5.
    EXPECT_EQ(CambioAliquotaIva::sostituisci(*c, *Decimale::daTesto(u"22.5"), *Decimale::daTesto(u"22.5")), 1);
    EXPECT_EQ(ivaDi(*c, QStringLiteral("C"), 1, QString()), QStringLiteral("22.5"));
    // An old rate that no row has gives 0 and is not an error.
    EXPECT_EQ(CambioAliquotaIva::sostituisci(*c, Decimale(99), Decimale(5)), 0);
}

} // namespace

} // namespace redizovov
