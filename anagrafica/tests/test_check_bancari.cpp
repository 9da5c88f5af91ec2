/*
 * Checks the bank-coordinate calculations: the CIN, BBAN and IBAN built from ABI, CAB and account,
 * the test of a finished IBAN, and the text helpers for long division and for splitting an IBAN
 * into boxes. The calculations work on a CheckBancari object that is filled in order, CIN before
 * BBAN and BBAN before IBAN. DivisioneLunga, DividiIban and NormalizzaIBAN are called without an
 * object.
 */
#include "AiutiProve.h"
#include "CheckBancari.h"

#include <gtest/gtest.h>

using namespace anagrafica;

namespace {

// The CIN, BBAN and IBAN of known coordinates, with the padded properties.
TEST(CheckBancari, CinBbanIban)
{
    struct Caso {
        const char *abi, *cab, *conto, *paddedAbi, *paddedCab, *paddedConto, *cin, *bban, *iban;
    };
    // The BBAN is the CIN, five digits each of ABI and CAB, and the account padded to twelve; the
    // IBAN puts IT and two check digits in front, 27 characters in total. The last case checks the
    // padding alone, 3069 to 03069, hence its null results.
    const Caso casi[] = {
        {"02008", "01600", "654321", "02008", "01600", "000000654321", "T", "T0200801600000000654321",
         "IT73T0200801600000000654321"},
        {"05428", "11101", "000000123456", "05428", "11101", "000000123456", "X", "X0542811101000000123456",
         "IT60X0542811101000000123456"},
        {"3069", "9400", "12345", "03069", "09400", "000000012345", nullptr, nullptr, nullptr},
    };
    for (const Caso &c : casi) {
        CheckBancari b;
        b.setAbi(QString::fromLatin1(c.abi));
        b.setCab(QString::fromLatin1(c.cab));
        b.setContoCorrente(QString::fromLatin1(c.conto));
        const QString cin = b.CalcolaCin();
        EXPECT_EQ(b.Abi(), QString::fromLatin1(c.paddedAbi));
        EXPECT_EQ(b.Cab(), QString::fromLatin1(c.paddedCab));
        EXPECT_EQ(b.ContoCorrente(), QString::fromLatin1(c.paddedConto));
        EXPECT_TRUE(b.Cin().isEmpty()) << "CalcolaCin does not set Cin";
        if (!c.cin)
            continue;
        EXPECT_EQ(cin, QString::fromLatin1(c.cin));
        b.setCin(cin);
        b.setBBAN(b.CalcolaBBAN());
        EXPECT_EQ(b.BBAN(), QString::fromLatin1(c.bban));
        b.setIBAN(b.CalcolaIBAN());
        EXPECT_EQ(b.IBAN(), QString::fromLatin1(c.iban));
        EXPECT_EQ(b.CalcolaCheckIBAN(), QString::fromLatin1(c.iban).mid(2, 2));
        EXPECT_TRUE(b.CheckIBAN(b.IBAN()));
    }
}

TEST(CheckBancari, CinDiContiParticolari)
{
    const auto cin = [](const QString &abi, const QString &cab, const QString &conto) {
        CheckBancari b;
        b.setAbi(abi);
        b.setCab(cab);
        b.setContoCorrente(conto);
        return b.CalcolaCin();
    };
    const QString base = cin(QStringLiteral("02008"), QStringLiteral("01600"), QStringLiteral("654321"));
    // Blanks inside the account do not count and letters match in either case, but a slash yields
    // an empty CIN.
    EXPECT_EQ(cin(QStringLiteral("02008"), QStringLiteral("01600"), QStringLiteral("65 43 21")), base);
    EXPECT_EQ(cin(QStringLiteral("02008"), QStringLiteral("01600"), QStringLiteral("AB12")),
              cin(QStringLiteral("02008"), QStringLiteral("01600"), QStringLiteral("ab12")));
    EXPECT_EQ(cin(QStringLiteral("02008"), QStringLiteral("01600"), QStringLiteral("65/4321")), QString());
    // Nothing typed: the CIN of zeros.
    EXPECT_EQ(cin({}, {}, {}), QStringLiteral("L"));

    CheckBancari b;
    b.setAbi(QStringLiteral("05428"));
    b.setCab(QStringLiteral("11101"));
    b.setContoCorrente(QStringLiteral("000000123456"));
    EXPECT_TRUE(b.VerificaCin(QStringLiteral("X")));
    // Unlike the letters of the account, the CIN itself is compared with regard to case.
    EXPECT_FALSE(b.VerificaCin(QStringLiteral("x")));
}

// The IBAN test takes any case and blanks, and refuses any digit changed.
TEST(CheckBancari, CheckIban)
{
    const QString iban = QStringLiteral("IT73T0200801600000000654321");
    CheckBancari b;
    EXPECT_TRUE(b.CheckIBAN(QStringLiteral("it73 t020 0801 6000 0000 0654 321")));
    for (qsizetype i = 0; i < iban.size(); ++i) {
        if (!iban.at(i).isDigit())
            continue;
        QString cambiato = iban;
        // Adds one to a single digit, 9 wrapping to 0. Either change shifts the number by 1 or 9
        // times a power of ten, which 97 never divides, so the remainder must differ.
        cambiato[i] = QChar(u'0' + (iban.at(i).digitValue() + 1) % 10);
        EXPECT_FALSE(b.CheckIBAN(cambiato)) << cambiato.toStdString();
    }
    EXPECT_FALSE(b.CheckIBAN(QString()));
    EXPECT_EQ(CheckBancari::NormalizzaIBAN(QStringLiteral("it-73 t.02")), QStringLiteral("IT73T02"));
}

TEST(CheckBancari, DivisioneLunga)
{
    struct Caso {
        const char *dividendo, *divisore, *quoziente, *resto;
    };
    // 1234 is 12 x 97 + 70. Leading zeros vanish from the remainder, and an empty dividend gives
    // quotient 0 with an empty remainder, not 0.
    const Caso casi[] = {
        {"123456789", "97", "1272750", "39"},
        {"1234", "97", "12", "70"},
        {"0012", "97", "0", "12"},
        {"", "97", "0", ""},
        {"97", "97", "1", "0"},
    };
    for (const Caso &c : casi) {
        const auto [q, r] = DivisioneLunga(QString::fromLatin1(c.dividendo), QString::fromLatin1(c.divisore));
        EXPECT_EQ(q, QString::fromLatin1(c.quoziente)) << c.dividendo;
        EXPECT_EQ(r, QString::fromLatin1(c.resto)) << c.dividendo;
    }
    EXPECT_EQ(numeroErrore([] { DivisioneLunga(QStringLiteral("12a"), QStringLiteral("97")); }),
              NumeroErrore::TipoNonCorrispondente);
}

TEST(CheckBancari, DividiIban)
{
    // Groups of four: IT73 T020 0801 6000 0000 0654, then the three characters left over, 321, at
    // index 6.
    const auto a = DividiIban(QStringLiteral("IT73T0200801600000000654321"));
    EXPECT_EQ(a[0], QStringLiteral("IT73"));
    EXPECT_EQ(a[5], QStringLiteral("0654"));
    EXPECT_EQ(a[6], QStringLiteral("321"));
    for (const QString &vuoto : {QString(), QString(27, u' ')})
        for (const QString &casella : DividiIban(vuoto))
            EXPECT_TRUE(casella.isEmpty());
    // A short IBAN fills the boxes as far as it goes: the second gets three characters and the
    // next stays empty.
    const auto corto = DividiIban(QStringLiteral("IT73T02"));
    EXPECT_EQ(corto[1], QStringLiteral("T02"));
    EXPECT_TRUE(corto[2].isEmpty());
}

} // namespace
