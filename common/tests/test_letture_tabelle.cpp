/*
 * Exercises the table readings on a test database: rows are inserted first, then each function is
 * asked for them and for keys that have no row. The database is built once for the suite, while
 * each test opens its own connection, so rows stay in place from one test to the next. The two
 * tests use different zone codes (Z1, then XR and XRP) and so do not collide.
 */
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "LettureTabelle.h"
#include "LocalitaScarico.h"

#include <gtest/gtest.h>

using namespace LettureTabelle;

namespace {

class LettureTabelleDb : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new DatabaseDiProva(); }
    static void TearDownTestSuite() { delete db; }
    // Static because the suite hooks run with no test object to hold it.
    static DatabaseDiProva *db;
};
DatabaseDiProva *LettureTabelleDb::db = nullptr;

// The VAT rate of invoicing terms, a zone's kilometres, the last travel sheet.
TEST_F(LettureTabelleDb, AliquotaKmFoglioViaggio)
{
    auto conn = db->connetti();
    // The rows differ only in FACMPE, so the last argument decides: empty gives 22, EX gives 10.
    conn->esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FAIVA) VALUES ('C', 12, '', 22),"
                                " ('C', 12, 'EX', 10)"));
    // The code is passed as text but matched by value: " 12 " and "0012" both reach FACODI 12.
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral(" 12 "), QString()), 22);
    EXPECT_EQ(AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("0012"), QStringLiteral("EX")), 10);
    try {
        AliquotaIvaTariffa(*conn, QStringLiteral("C"), QStringLiteral("13"), QString());
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
    }

    conn->esegui(QStringLiteral("INSERT INTO codicizona (Codice, Descrizione, Km) VALUES ('Z1', 'Zona uno', 125)"));
    // An unknown zone reads as zero kilometres, whereas an unknown tariff above is an error.
    EXPECT_EQ(KmZona(*conn, QStringLiteral("Z1")), Decimale(125));
    EXPECT_EQ(KmZona(*conn, QStringLiteral("NO")), Decimale(0));

    conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNrFoglioViaggio = 41"));
    // Takes the connection string, not conn, so the update must already be visible outside conn.
    EXPECT_EQ(UltimoFoglioViaggio(db->stringaConnessione()), QStringLiteral("41"));
}

// A locality's line is its province in the chief town, with "P" elsewhere; the
// unloading place pads the postal code to five digits and takes the line's
// kilometres when the place has none; a place whose region is missing is none.
TEST_F(LettureTabelleDb, LocalitaELocalitaScarico)
{
    auto conn = db->connetti();
    conn->esegui(QStringLiteral("INSERT INTO regioni (Codice, Descrizione) VALUES ('LZ1', 'LAZIO DI PROVA')"));
    conn->esegui(QStringLiteral("INSERT INTO codicizona (Codice, Descrizione, Km) VALUES ('XR', 'XR CITTA', 600), "
                                "('XRP', 'XR PROVINCIA', 0)"));
    conn->esegui(QStringLiteral(
        "INSERT INTO local00f (LONOME, LOCAP, LOPROV, LOCAPO, LOKILO, LOREGI) VALUES "
        "('XROMA', '100', 'XR', 1, 0, 'LZ1'), ('XTIVOLI', '12345', 'XR', 0, 0, 'LZ1'), "
        "('XFIUMICINO', '', 'XR', 0, 30, 'LZ1'), ('XSPERDUTA', '1', 'XR', 1, 5, 'NOR')"));

    const auto roma = LocalitaDaNome(*conn, QStringLiteral("XROMA"));
    ASSERT_TRUE(roma);
    EXPECT_TRUE(roma->capoluogo);
    EXPECT_EQ(roma->linea(), QStringLiteral("XR"));
    EXPECT_EQ(roma->descrizioneRegione, QStringLiteral("LAZIO DI PROVA"));
    // The plain reading gives the postal code as stored; only LocalitaScarico pads it to 00100.
    EXPECT_EQ(roma->cap, QStringLiteral("100"));
    const auto tivoli = LocalitaDaNome(*conn, QStringLiteral("XTIVOLI"));
    ASSERT_TRUE(tivoli);
    EXPECT_EQ(tivoli->linea(), QStringLiteral("XRP"));
    EXPECT_FALSE(LocalitaDaNome(*conn, QStringLiteral("XSPERDUTA")));

    struct Caso {
        const char *nome;
        const char *cap;
        const char *linea;
        const char *km;
    };
    // XROMA has LOKILO 0 and takes the 600 of line XR. XTIVOLI falls back on XRP, whose 0 comes
    // out as empty text. XFIUMICINO keeps its own 30, and its empty postal code stays empty
    // instead of becoming 00000.
    const Caso casi[] = {
        {"XROMA", "00100", "XR", "600"},
        {"XTIVOLI", "12345", "XRP", ""},
        {"XFIUMICINO", "", "XRP", "30"},
    };
    for (const Caso &c : casi) {
        const auto s = LocalitaScarico::leggi(*conn, QString::fromLatin1(c.nome));
        ASSERT_TRUE(s) << c.nome;
        EXPECT_EQ(s->provincia, QStringLiteral("XR")) << c.nome;
        EXPECT_EQ(s->cap, QString::fromLatin1(c.cap)) << c.nome;
        EXPECT_EQ(s->linea, QString::fromLatin1(c.linea)) << c.nome;
        EXPECT_EQ(s->km, QString::fromLatin1(c.km)) << c.nome;
    }
    EXPECT_FALSE(LocalitaScarico::leggi(*conn, QStringLiteral("XSPERDUTA")));
    // An unknown name gives the same empty result as a missing region.
    EXPECT_FALSE(LocalitaScarico::leggi(*conn, QStringLiteral("ATLANTIDE")));
}

} // namespace
