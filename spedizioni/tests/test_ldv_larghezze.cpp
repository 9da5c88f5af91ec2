#include "aiuto_boll.h"
#include "ldv/LarghezzeLdv.h"

#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_boll::Ditta;

// The widths of the note's text columns are those of the schema on the server:
// every text column of letve00f, each with its width.
TEST(LarghezzeLdv, ComeLoSchema)
{
    Ditta ditta;
    const Recordset colonne = ditta.conn->interroga(
        QStringLiteral("SELECT UPPER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'letve00f' "
                       "AND DATA_TYPE IN ('varchar', 'char')"));
    QHash<QString, int> server;
    for (int i = 0; i < colonne.conteggio(); ++i)
        server.insert(colonne.riga(i).at(0).testo(), int(colonne.riga(i).at(1).intero()));
    ASSERT_FALSE(server.isEmpty());
    EXPECT_EQ(LarghezzeLdv::colonne(), server);
    EXPECT_EQ(LarghezzeLdv::larghezza(QStringLiteral("ledeso")), server.value(QStringLiteral("LEDESO")));
    EXPECT_EQ(LarghezzeLdv::larghezza(QStringLiteral("LEPESO")), 0);
}

} // namespace spedizioni
