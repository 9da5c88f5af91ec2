// The movement window's 21 texts turned into the columns the editor writes.

#include "ModificheMovimento.h"

#include <gtest/gtest.h>

using namespace carichi;

namespace {

// Has the exact length the conversion accepts. A test that fills one element can then put every
// resulting column down to that element, and a rejected case can't pass merely because the list
// was too short.
QStringList vuoti()
{
    return QStringList(ModificheMovimento::NumeroTesti, QString());
}

struct Caso {
    int elemento;
    QString testo;
    QString colonna;  // empty: the text does not qualify
    // Stays at its default in the rejected cases, where the loop moves on before comparing it.
    Valore valore;
};

} // namespace

// Each element goes to its column only when its rule holds, with the value the rule reads.
TEST(ModificheMovimento, OgniTestoSecondoLaSuaRegola)
{
    // Dates must exist, not just look right: 31/02/2025 and the blank mask give nothing. A weight
    // is read with a decimal comma and optional thousands dots, so "1250,5" and "1.250,5" both
    // become 1250.5. From "2 - ASSEGNATO" only the leading 2 is kept.
    const Caso casi[] = {
        {0, QStringLiteral("ROSSI SPA"), QStringLiteral("LEDEST"), Valore(QStringLiteral("ROSSI SPA"))},
        {1, QString(), QString(), {}},
        {5, QStringLiteral("MIP"), QStringLiteral("LELIN1"), Valore(QStringLiteral("MIP"))},
        {7, QStringLiteral("12/05/2025"), QStringLiteral("LERIFD"), Valore(QDate(2025, 5, 12))},
        {7, QStringLiteral("31/02/2025"), QString(), {}},
        {7, QStringLiteral("__/__/____"), QString(), {}},
        {8, QStringLiteral("2 - ASSEGNATO"), QStringLiteral("LEPORT"), Valore(qint64(2))},
        {8, QStringLiteral("X - ALTRO"), QString(), {}},
        {9, QStringLiteral("1250,5"), QStringLiteral("LEPESO"), Valore(*Decimale::daTesto(u"1250.5"))},
        {9, QStringLiteral("1.250,5"), QStringLiteral("LEPESO"), Valore(*Decimale::daTesto(u"1250.5"))},
        {9, QStringLiteral("12,x"), QString(), {}},
        {10, QStringLiteral("7"), QStringLiteral("LECOLL"), Valore(qint64(7))},
        {11, QStringLiteral("150,25"), QStringLiteral("LECNSS"), Valore(*Decimale::daTesto(u"150.25"))},
        {17, QStringLiteral("due"), QString(), {}},
        {18, QStringLiteral("03/02/2025"), QStringLiteral("LEDTCO"), Valore(QDate(2025, 2, 3))},
        {19, QStringLiteral("600"), QStringLiteral("Km"), Valore(qint64(600))},
        {20, QStringLiteral("DDT 44"), QStringLiteral("DocCommittente"), Valore(QStringLiteral("DDT 44"))},
    };
    for (const Caso &c : casi) {
        QStringList testi = vuoti();
        testi[c.elemento] = c.testo;
        const ModificheMovimento::Assegnazioni a = ModificheMovimento::assegnazioni(testi);
        SCOPED_TRACE(c.testo.toStdString());
        if (c.colonna.isEmpty()) {
            EXPECT_TRUE(a.colonne.isEmpty());
            continue;
        }
        // One column exactly also proves that the untouched elements add none. The size check must
        // stop the test, since front() on an empty container is undefined.
        ASSERT_EQ(a.colonne, QStringList{c.colonna});
        ASSERT_EQ(a.valori.size(), 1u);
        EXPECT_EQ(a.valori.front(), c.valore);
    }
}

// The columns follow the order of the texts, and a list of another length writes nothing.
TEST(ModificheMovimento, OrdineELunghezza)
{
    // Filled as 20, 0, 9, so the expected 0, 9, 20 can only come from the position of each text.
    QStringList testi = vuoti();
    testi[20] = QStringLiteral("DOC");
    testi[0] = QStringLiteral("DEST");
    testi[9] = QStringLiteral("10");
    EXPECT_EQ(ModificheMovimento::assegnazioni(testi).colonne,
              (QStringList{QStringLiteral("LEDEST"), QStringLiteral("LEPESO"), QStringLiteral("DocCommittente")}));
    // Elements 0 and 9 still qualify on their own, so the empty result is due to the length alone.
    testi.removeLast();
    EXPECT_TRUE(ModificheMovimento::assegnazioni(testi).colonne.isEmpty());
    EXPECT_EQ(ModificheMovimento::colonne().size(), ModificheMovimento::NumeroTesti);
}
