// The bordereau gateway's column list and joins, which the features' own
// reads are built on.

#include "AiutiProve.h"
#include "ArchivioBorderaux.h"
#include "DatabaseDiProva.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

// The header's list is the table's columns in their order; a name that is not
// one of them is refused, never spliced.
TEST(ArchivioBorderaux, ColonneDellaTestata)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    const Recordset r = conn->interroga(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                                       "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'borderaux' "
                                                       "ORDER BY ORDINAL_POSITION"));
    QStringList schema;
    for (int i = 0; i < r.conteggio(); ++i)
        schema << r.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_EQ(ArchivioBorderaux::colonneTestate(), schema);
    EXPECT_EQ(ArchivioBorderaux::elencoColonneTestate({QStringLiteral("nbord"), QStringLiteral("Targa")},
                                                      QStringLiteral("b")),
              QStringLiteral("`b`.Nbord, `b`.Targa"));
    EXPECT_EQ(numeroErrore([] { ArchivioBorderaux::elencoColonneTestate({QStringLiteral("Targa; DROP")}); }), 5);
}

// Header, links and notes joined: a note is reached by its number as text and
// its year, whatever its branch; a note of the same number in another year is not.
TEST(ArchivioBorderaux, BorderauxDiUnaNota)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) VALUES "
                                "('01', 77, 2026, 5, '2026-03-01'), ('02', 77, 2025, 5, '2025-03-01')"));
    conn->esegui(QStringLiteral("INSERT INTO borderaux (IdBorderau, Nbord) VALUES (1, 10), (2, 20)"));
    conn->esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (1, '77', 2026), (2, '77', 2024)"));
    const Recordset r = conn->interroga(
        QStringLiteral("SELECT %1, n.LEFILI FROM borderaux b JOIN coll_borde_ldv c ON %2 JOIN letve00f n ON %3")
            .arg(ArchivioBorderaux::elencoColonneTestate({QStringLiteral("Nbord")}, QStringLiteral("b")),
                 ArchivioBorderaux::condizioneTestataLegame(QStringLiteral("b"), QStringLiteral("c")),
                 ArchivioBorderaux::condizioneLegameNota(QStringLiteral("c"), QStringLiteral("n"))));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.valore(0, QStringLiteral("Nbord")).intero(), 10);
    EXPECT_EQ(r.valore(0, QStringLiteral("LEFILI")).testo(), QStringLiteral("01"));
}

} // namespace
