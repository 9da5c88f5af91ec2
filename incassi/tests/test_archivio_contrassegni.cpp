/*
 * Checks how the payment rows of a remittance are written, counted and deleted in `contrassegni`,
 * each case on its own test database. One case looks at the rows themselves, the other at how they
 * follow the caller's transaction; both take their payment from pagamento(), varying its number
 * and date.
 */
#include "ArchivioContrassegni.h"

#include "DatabaseDiProva.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

using incassi::ArchivioContrassegni;
using incassi::PagamentoRimessa;

PagamentoRimessa pagamento(qint64 numero, const QDate &data)
{
    // The amount is in Italian notation, with a decimal comma; it is compared later with 1500,50,
    // the same value.
    return {numero, data, QStringLiteral("A123"), QStringLiteral("BANCA ROSSA"), *Decimale::daTestoItaliano(u"1500,5")};
}

// One equal row per note; a remittance's rows go by number and date together,
// leaving those of the same number on another day.
TEST(ArchivioContrassegni, RigheDellaRimessa)
{
    DatabaseDiProva db;
    auto c = db.connetti();
    const QDate oggi(2025, 3, 4);
    ArchivioContrassegni::registra(*c, pagamento(10, oggi), 3);
    // Same number, a year earlier: deleting by number alone would remove 5 rows instead of 3.
    ArchivioContrassegni::registra(*c, pagamento(10, oggi.addYears(-1)), 2);
    EXPECT_EQ(ArchivioContrassegni::conta(*c, 10, oggi), 3);
    const Recordset r = c->interroga(QStringLiteral("SELECT DISTINCT Riferimento, Banca, Importo FROM contrassegni "
                                                    "WHERE NrDistinta = ? AND DataDistinta = ?"),
                                     {10, oggi});
    // DISTINCT folds the three rows into one just when reference, bank and amount are equal in
    // all.
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["Riferimento"].testo(), QStringLiteral("A123"));
    EXPECT_EQ(r["Banca"].testo(), QStringLiteral("BANCA ROSSA"));
    EXPECT_EQ(r["Importo"].decimale(), *Decimale::daTestoItaliano(u"1500,50"));

    EXPECT_EQ(ArchivioContrassegni::elimina(*c, 10, oggi), 3);
    EXPECT_EQ(ArchivioContrassegni::conta(*c, 10, oggi), 0);
    EXPECT_EQ(ArchivioContrassegni::conta(*c, 10, oggi.addYears(-1)), 2);
    EXPECT_EQ(ArchivioContrassegni::elimina(*c, 11, oggi), 0);
}

// The rows join the caller's transaction: a rollback leaves none.
TEST(ArchivioContrassegni, NellaTransazioneDelChiamante)
{
    DatabaseDiProva db;
    auto c = db.connetti();
    const QDate oggi(2025, 3, 4);
    {
        // Left without conferma(), so the end of the block rolls it back.
        Transazione t(*c);
        ArchivioContrassegni::registra(*c, pagamento(12, oggi), 2);
        EXPECT_EQ(ArchivioContrassegni::conta(*c, 12, oggi), 2);
    }
    EXPECT_EQ(ArchivioContrassegni::conta(*c, 12, oggi), 0);
    {
        Transazione t(*c);
        ArchivioContrassegni::registra(*c, pagamento(12, oggi), 2);
        t.conferma();
    }
    EXPECT_EQ(ArchivioContrassegni::conta(*c, 12, oggi), 2);
}

} // namespace
