#include "test_ldv_aiuto.h"

#include "MigrazioniSchema.h"
#include "SchemaDatabase.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"

#include <QFile>
#include <QFileInfo>

namespace spedizioni {

namespace {

using Migrazioni = ProvaLdv;

// Companies upgraded while scripts 0003 and 0004 read as at commits 5490aff and
// df5a0b9 (tests/dati/migrazioni-precedenti holds those texts) kept RegistraLdv as
// a procedure and an older token table; today's tool brings them to a new
// company's schema, character sets and checksums included, and they store a note.
TEST_F(Migrazioni, DitteAggiornateConGliScriptDiAllora)
{
    const QString cartellaOggi = DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/migrazioni"));
    const QString cartellaAllora =
        DatabaseDiProva::percorsoSorgenti(QStringLiteral("spedizioni/tests/dati/migrazioni-precedenti"));
    const auto migrazioni = MigrazioniSchema::elenco(cartellaOggi);
    const QStringList schemaNuovo = schemaDi(*conn, db->nome());
    const QString versioni = QStringLiteral("SELECT Versione, Nome, Impronta FROM versioneschema ORDER BY Versione");
    const QStringList versioniNuove = righeDi(*conn, versioni);

    const struct {
        const char *commit;
        int versione;  // the newest script then
    } allora[] = {{"5490aff", 3}, {"df5a0b9", 4}};
    for (const auto &a : allora) {
        SCOPED_TRACE(a.commit);
        DatabaseDiProva vecchio(QStringLiteral("sql/migrazioni/0001-schema-iniziale.sql"));
        // The scripts of then: today's, but those rewritten since.
        QTemporaryDir script;
        for (const auto &m : migrazioni) {
            if (m.versione > a.versione)
                break;
            const QString file = QFileInfo(m.percorso).fileName();
            const QString diAllora = QDir(cartellaAllora).filePath(QString::fromLatin1(a.commit) + u'/' + file);
            ASSERT_TRUE(QFile::copy(QFile::exists(diAllora) ? diAllora : m.percorso, script.filePath(file)));
        }
        EXPECT_EQ(MigrazioniSchema::aggiorna(serverDiProva(), vecchio.nome(), script.path()).size(), a.versione - 1);
        auto c = vecchio.connetti();
        EXPECT_EQ(c->scalare(QStringLiteral("SELECT ROUTINE_TYPE FROM information_schema.ROUTINES "
                                            "WHERE ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME = 'RegistraLdv'"))
                      .testo(),
                  QStringLiteral("PROCEDURE"));

        const auto [esito, errori] = aggiornaSchema(cartellaOggi, vecchio);
        ASSERT_EQ(esito, 0) << errori.toStdString();
        // One text, so that a difference shows as the lines that differ.
        EXPECT_EQ(schemaDi(*c, vecchio.nome()).join(u'\n').toStdString(), schemaNuovo.join(u'\n').toStdString());
        EXPECT_EQ(righeDi(*c, versioni), versioniNuove);

        const ::TabellaLavoro tabella = ::TabellaLavoro::ldv(contesto.PercorsoFileIni);
        tabella.prepara(*c);
        RegistrazioneLdv registrazione(*c);
        const QString gettone = RegistrazioneLdv::nuovoGettone();
        const NumeriPresi presi =
            registrazione.registra(Oggi, tabella, SalvataggioLdv::riga(notaFranco()), {qint64(2), false}, gettone);
        EXPECT_EQ(presi.chiave.numero, 1);
        EXPECT_EQ(presi.segnacolli.primo, 1);
        EXPECT_EQ(presi.segnacolli.ultimo, 2);
        const auto trovata = RegistrazioneLdv::cerca(*c, gettone);
        ASSERT_TRUE(trovata.has_value());
        EXPECT_EQ(trovata->chiave.numero, 1);
        EXPECT_EQ(c->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LENRLV = 1 AND LEANLV = ?"),
                             {qint64(Oggi.year())})
                      .intero(),
                  1);
    }
}

} // namespace

} // namespace spedizioni
