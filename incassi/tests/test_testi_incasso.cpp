#include "TestiIncasso.h"

#include <gtest/gtest.h>

namespace {

using incassi::testoImportoIncasso;
using incassi::testoStatoIncasso;

// Code and sent flag joined by "." as the list reads them from the view.
TEST(TestiIncasso, StatoDellIncasso)
{
    const struct {
        const char *stato;
        const char *atteso;
    } casi[] = {
        {"1.0", "Cassa"},          {"1.1", "Cassa-inviato"},      {"2.1", "Ass.Mitt.-inviato"},
        {"2", "Ass.Mitt."},        {"3.0", "Ns.Ass."},            {"3.1", "Ns.Ass.-inviato"},
        {"4", "Bonifico"},         {"4.1", "Bonifico-inviato"},   {"4.2", "Bonifico-inviato"},
        {"0.1", ""},               {"0.0", ""},                   {"5.0", ""},
        {"7.0", ""},               {"", ""},                      {".1", ""},
        {"x.1", ""},               {"-1.0", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(testoStatoIncasso(QString::fromLatin1(c.stato)), QString::fromLatin1(c.atteso)) << c.stato;
}

// Zero or no amount leaves the cell empty; any other amount in the currency form.
TEST(TestiIncasso, Importi)
{
    EXPECT_EQ(testoImportoIncasso(Valore()), QString());
    EXPECT_EQ(testoImportoIncasso(Valore(0)), QString());
    EXPECT_EQ(testoImportoIncasso(Valore(*Decimale::daTestoItaliano(u"0,00"))), QString());
    EXPECT_EQ(testoImportoIncasso(Valore(150)), QStringLiteral("€ 150,00"));
    EXPECT_EQ(testoImportoIncasso(Valore(*Decimale::daTestoItaliano(u"1.500,5"))), QStringLiteral("€ 1.500,50"));
    EXPECT_EQ(testoImportoIncasso(Valore(*Decimale::daTestoItaliano(u"30"))), QStringLiteral("€ 30,00"));
}

} // namespace
