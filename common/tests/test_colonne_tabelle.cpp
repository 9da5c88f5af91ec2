#include "ColonneTabelle.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>

namespace {

// Every list is the table's whole list, in the table's order, as a new company has it.
TEST(ColonneTabelle, ComeLoSchema)
{
    DatabaseDiProva db;
    const auto conn = db.connetti();
    ASSERT_GE(ColonneTabelle::tabelle().size(), 8);
    for (const QString &tabella : ColonneTabelle::tabelle()) {
        const Recordset r = conn->interroga(
            QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                           "TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
            {tabella});
        QStringList schema;
        for (int i = 0; i < r.conteggio(); ++i)
            schema << r.valore(i, QStringLiteral("COLUMN_NAME")).testo();
        EXPECT_FALSE(schema.isEmpty()) << tabella.toStdString();
        EXPECT_EQ(ColonneTabelle::di(tabella).join(u' ').toStdString(), schema.join(u' ').toStdString())
            << tabella.toStdString();
        // The statement built on the list reads every column by name.
        const Recordset letto =
            conn->interroga(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(ColonneTabelle::elenco(tabella, tabella), tabella));
        EXPECT_EQ(letto.nomiCampi(), schema) << tabella.toStdString();
    }
}

// A table's name in any case; a table without a list is refused naming it.
TEST(ColonneTabelle, NomiENessunElenco)
{
    EXPECT_EQ(ColonneTabelle::di(QStringLiteral("Clien")), ColonneTabelle::di(QStringLiteral("clien")));
    EXPECT_EQ(ColonneTabelle::elenco(QStringLiteral("regioni")), QStringLiteral("`Codice`, `Descrizione`"));
    EXPECT_EQ(ColonneTabelle::elenco(QStringLiteral("porto"), QStringLiteral("p")),
              QStringLiteral("p.`idPorto`, p.`Descrizione`"));
    try {
        ColonneTabelle::di(QStringLiteral("utenti"));
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
        EXPECT_EQ(e.descrizione(), QStringLiteral("La tabella \"utenti\" non ha un elenco di colonne da leggere."));
    }
}

} // namespace
