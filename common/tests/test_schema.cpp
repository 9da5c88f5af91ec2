#include "DatabaseDiProva.h"
#include "db/ErroreDatabase.h"

#include <gtest/gtest.h>

namespace {

// Two company databases live side by side on one server and never share rows.
TEST(Schema, DueDitteAffiancate)
{
    DatabaseDiProva prima;
    DatabaseDiProva seconda;
    auto a = prima.connetti();
    auto b = seconda.connetti();
    a->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = 57 WHERE idTabella = 8"));
    EXPECT_EQ(a->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero(), 57);
    EXPECT_EQ(b->scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero(), 0);
    EXPECT_EQ(a->database(), prima.nome());
    EXPECT_EQ(b->database(), seconda.nome());
}

// The fixed rows the programs expect: one settings row keyed 8, the three freight terms.
TEST(Schema, RigheFisse)
{
    DatabaseDiProva db;
    auto c = db.connetti();
    Recordset impostazioni = c->interroga(QStringLiteral("SELECT idTabella FROM ekolvexfzn_tabge00f"));
    ASSERT_EQ(impostazioni.conteggio(), 1);
    EXPECT_EQ(impostazioni["idTabella"].intero(), 8);
    Recordset porto = c->interroga(QStringLiteral("SELECT idPorto, Descrizione FROM porto ORDER BY idPorto"));
    ASSERT_EQ(porto.conteggio(), 3);
    const char *attese[] = {"FRANCO", "ASSEGNATO", "SERVIZIO"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(porto.valore(i, QStringLiteral("idPorto")).intero(), i + 1);
        EXPECT_EQ(porto.valore(i, QStringLiteral("Descrizione")).testo(), QString::fromLatin1(attese[i]));
    }
    // Table names are matched without regard to case (lower_case_table_names=1).
    EXPECT_EQ(c->scalare(QStringLiteral("SELECT COUNT(*) FROM LETVE00F")).intero(), 0);
}

// A note's key is branch + number + year: the same number may recur in another year or branch only.
TEST(Schema, ChiaveDellaNota)
{
    DatabaseDiProva db;
    auto c = db.connetti();
    const QString ins = QStringLiteral("INSERT INTO letve00f (lefili, lenrlv, leanlv, ledtlv) VALUES (?, ?, ?, ?)");
    c->esegui(ins, {QStringLiteral("01"), 1, 2026, QDate(2026, 1, 2)});
    c->esegui(ins, {QStringLiteral("01"), 1, 2027, QDate(2027, 1, 2)});
    c->esegui(ins, {QStringLiteral("02"), 1, 2026, QDate(2026, 1, 2)});
    EXPECT_THROW(c->esegui(ins, {QStringLiteral("01"), 1, 2026, QDate(2026, 3, 2)}), ErroreDatabase);
}

// A held-goods record is keyed by number and year; a new one, inserted without
// naming them, reads not invoiced (GINRFA 0), no notice (GINRAV NULL), not released.
TEST(Schema, RecordDiGiacenza)
{
    DatabaseDiProva db;
    auto c = db.connetti();
    const QString ins = QStringLiteral("INSERT INTO giace00f (GINRGI, GIANGI, GIFILI, GINRLV, GIANLV, GICODI, GIFIGI, "
                                       "GIDTGI) VALUES (?, ?, '01', 7, 2025, 100, '02', ?)");
    c->esegui(ins, {7, 2025, QDate(2025, 1, 15)});
    const Recordset r = c->interroga(QStringLiteral("SELECT GINRFA, GINRAV, GIDTAV, GIDTBF, GIGGSO, FissoGiacenza, "
                                                    "GIIMGI FROM giace00f WHERE GINRGI = ? AND GIANGI = ?"),
                                     {7, 2025});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["GINRFA"].intero(), 0);
    EXPECT_FALSE(r["GINRFA"].nullo());
    EXPECT_TRUE(r["GINRAV"].nullo());
    EXPECT_TRUE(r["GIDTAV"].nullo());
    EXPECT_TRUE(r["GIDTBF"].nullo());
    EXPECT_EQ(r["GIGGSO"].intero(), 0);
    EXPECT_TRUE(r["FissoGiacenza"].decimale().zero());
    EXPECT_TRUE(r["GIIMGI"].decimale().zero());
    c->esegui(ins, {7, 2026, QDate(2026, 1, 2)});
    EXPECT_THROW(c->esegui(ins, {7, 2025, QDate(2025, 3, 2)}), ErroreDatabase);
}

} // namespace
