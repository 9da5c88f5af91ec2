#include "DuplicaRecord.h"

#include <gtest/gtest.h>

namespace {

Recordset dueRighe()
{
    return Recordset({QStringLiteral("LENRLV"), QStringLiteral("LEDEST")},
                     {{Valore(1), Valore(QStringLiteral("A"))}, {Valore(2), Valore()}});
}

// Each row stands N times in a row, the copies of one document together.
TEST(DuplicaRecord, CopieAffiancate)
{
    const Recordset copia = DuplicaRecord(dueRighe(), 3);
    ASSERT_EQ(copia.conteggio(), 6);
    const int attesi[] = {1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(copia.valore(i, QStringLiteral("LENRLV")).intero(), attesi[i]) << i;
    EXPECT_TRUE(copia.valore(5, QStringLiteral("LEDEST")).nullo());
    EXPECT_EQ(copia.nomiCampi(), dueRighe().nomiCampi());
}

// Zero copies or fewer keep the fields and no row.
TEST(DuplicaRecord, NessunaCopia)
{
    for (int copie : {0, -2}) {
        const Recordset copia = DuplicaRecord(dueRighe(), copie);
        EXPECT_TRUE(copia.vuoto());
        EXPECT_TRUE(copia.haCampo(QStringLiteral("LEDEST")));
    }
    EXPECT_EQ(DuplicaRecord(dueRighe(), 1).conteggio(), 2);
}

} // namespace
