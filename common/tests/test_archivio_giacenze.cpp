#include "ArchivioGiacenze.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

long numeroErrore(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Errore &e) {
        return e.numero();
    }
    return 0;
}

} // namespace

// A record written, changed and read back by its key; the other record of the
// same number in another year is another row.
TEST(ArchivioGiacenze, ScriveLeggeECambiaPerChiave)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    for (int anno : {2024, 2025})
        ArchivioGiacenze::inserisci(*conn, {"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GIDES1"},
                                    {7, anno, "01", 12, anno, QStringLiteral("l'avviso %1").arg(anno)});
    EXPECT_EQ(ArchivioGiacenze::registraAvviso(*conn, {7, 2025}, QStringLiteral("1"), QDate(2025, 3, 1)), 1);
    EXPECT_EQ(ArchivioGiacenze::registraAvviso(*conn, {8, 2025}, QStringLiteral("1"), QDate(2025, 3, 1)), 0);
    const Recordset r = ArchivioGiacenze::leggi(*conn, {7, 2025}, {"ginrav", "GIDTAV", "GIDES1", "GINRFA"});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.nomiCampi(), (QStringList{"GINRAV", "GIDTAV", "GIDES1", "GINRFA"}));
    EXPECT_EQ(r["GINRAV"].testo(), QStringLiteral("1"));
    EXPECT_EQ(r["GIDTAV"].data(), QDate(2025, 3, 1));
    EXPECT_EQ(r["GIDES1"].testo(), QStringLiteral("l'avviso 2025"));
    EXPECT_EQ(r["GINRFA"].intero(), 0);
    EXPECT_TRUE(ArchivioGiacenze::leggi(*conn, {7, 2024}, {"GINRAV"})["GINRAV"].nullo());
    EXPECT_EQ(ArchivioGiacenze::leggi(*conn, {7, 2024}).numeroCampi(), ArchivioGiacenze::colonne().size());
}

// A column outside the list, values that do not match the columns, and a lock
// outside a transaction are refused before anything reaches the server.
TEST(ArchivioGiacenze, Rifiuti)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    EXPECT_EQ(numeroErrore([&] { ArchivioGiacenze::leggi(*conn, {1, 2025}, {"GINRGI; DROP TABLE x"}); }),
              NumeroErrore::ArgomentoNonValido);
    EXPECT_EQ(numeroErrore([&] { ArchivioGiacenze::aggiorna(*conn, {1, 2025}, {"GINRAV", "GIDTAV"}, {"1"}); }),
              NumeroErrore::ArgomentoNonValido);
    EXPECT_EQ(numeroErrore([&] { ArchivioGiacenze::blocca(*conn, {1, 2025}); }),
              NumeroErrore::OperazioneNonConsentita);
    Transazione t(*conn);
    EXPECT_TRUE(ArchivioGiacenze::blocca(*conn, {1, 2025}).vuoto());
}
