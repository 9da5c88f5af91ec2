// Storage days and the storage charge rule.

#include "CostiGiacenza.h"
#include "Errore.h"

#include <gtest/gtest.h>

using namespace giacenza;

namespace {

QDate d(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

Decimale dec(const char *testo)
{
    return *Decimale::daTesto(QString::fromLatin1(testo));
}

} // namespace

// Days run from the held-goods date to the release date, or to today without
// one; the same day is 0, a release before the record negative.
TEST(CostiGiacenza, GiorniSosta)
{
    struct Caso {
        const char *giacenza, *buonFine, *oggi;
        qint64 giorni;
    };
    const Caso casi[] = {
        {"20/12/2024", "05/01/2025", "20/03/2025", 16},
        {"28/02/2024", "", "01/03/2024", 2},
        {"10/03/2025", "", "10/03/2025", 0},
        {"09/03/2025", "", "10/03/2025", 1},
        {"05/03/2025", "05/03/2025", "20/03/2025", 0},
        {"05/03/2025", "01/03/2025", "20/03/2025", -4},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CalcoloGiorniSosta(d(c.giacenza), d(c.buonFine), d(c.oggi)), c.giorni) << c.giacenza << " " << c.buonFine;
}

// Chargeable days × rate to the cent, halves to the even cent, raised to the
// minimum only when some day is chargeable; the fixed fee stays apart.
TEST(CostiGiacenza, Addebito)
{
    struct Caso {
        qint64 giorni, franchigia;
        const char *tariffa;
        const char *minimo;  // nullptr: none
        const char *sosta;
    };
    const Caso casi[] = {
        {12, 5, "2.50", "10", "17.50"},
        {1, 0, "2.375", nullptr, "2.38"},
        {3, 0, "0.875", nullptr, "2.62"},
        {1, 0, "2.125", nullptr, "2.12"},
        {2, 0, "1.20", "15", "15.00"},
        {4, 5, "3.00", "15", "0"},
        {5, 5, "3.00", "15", "0"},
        {6, 5, "1.50", "20", "20.00"},
        {6, 5, "1.50", "0", "1.50"},
        {10, 3, "1.50", nullptr, "10.50"},
        {-4, 0, "1.50", "20", "0"},
    };
    for (const Caso &c : casi) {
        CondizioniGiacenza condizioni{dec("30"), c.franchigia, dec(c.tariffa), {}};
        if (c.minimo)
            condizioni.minimo = dec(c.minimo);
        const CostoGiacenza costo = CalcoloCostoGiacenza(condizioni, c.giorni);
        EXPECT_EQ(costo.sosta, dec(c.sosta)) << c.giorni << " x " << c.tariffa;
        EXPECT_EQ(costo.fisso, dec("30"));
    }
}

// Days beyond a 16-bit count are an overflow, not a wrong amount.
TEST(CostiGiacenza, GiorniOltreSedicibit)
{
    const CondizioniGiacenza condizioni{dec("0"), 0, dec("1"), {}};
    EXPECT_EQ(CalcoloCostoGiacenza(condizioni, 32767).sosta, dec("32767"));
    try {
        CalcoloCostoGiacenza(condizioni, 32768);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::Overflow);
    }
}
