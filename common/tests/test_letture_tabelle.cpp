#include "DatabaseDiProva.h"
#include "Errore.h"
#include "LettureTabelle.h"

#include <gtest/gtest.h>

using namespace LettureTabelle;

namespace {

class LettureTabelleDb : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new DatabaseDiProva(); }
    static void TearDownTestSuite() { delete db; }
    static DatabaseDiProva *db;
};
DatabaseDiProva *LettureTabelleDb::db = nullptr;

// The VAT rate of invoicing terms, a zone's kilometres, the last travel sheet.
TEST_F(LettureTabelleDb, AliquotaKmFoglioViaggio)
{
    auto conn = db->connetti();
    conn->esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FAIVA) VALUES ('C', 12, '', 22),"
                                " ('C', 12, 'EX', 10)"));
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral(" 12 "), QString()), 22);
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("0012"), QStringLiteral("EX")), 10);
    try {
        AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("13"), QString());
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    }

    conn->esegui(QStringLiteral("INSERT INTO codicizona (Codice, Descrizione, Km) VALUES ('Z1', 'Zona uno', 125)"));
    EXPECT_EQ(KmZona(*conn, QStringLiteral("Z1")), Decimale(125));
    EXPECT_EQ(KmZona(*conn, QStringLiteral("NO")), Decimale(0));

    conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNrFoglioViaggio = 41"));
    EXPECT_EQ(UltimoFoglioViaggio(db->stringaConnessione()), QStringLiteral("41"));
}

} // namespace
