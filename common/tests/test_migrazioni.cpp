#include "DatabaseDiProva.h"
#include "Errore.h"
#include "MigrazioniSchema.h"
#include "SchemaDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Baseline = QStringLiteral("sql/migrazioni/0001-schema-iniziale.sql");

QString cartellaMigrazioni()
{
    return DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/migrazioni"));
}

QStringList tabelle(Connessione &conn, const QString &db)
{
    return righeDi(conn, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                      "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"), {db});
}

// Every row of every table, by the columns each table had at the start.
std::map<QString, QStringList> contenuto(Connessione &conn, const QString &db,
                                         const std::map<QString, QString> &colonne)
{
    std::map<QString, QStringList> c;
    for (const auto &[tabella, elenco] : colonne) {
        QStringList r = righeDi(conn, QStringLiteral("SELECT %1 FROM `%2`.`%3`").arg(elenco, db, tabella));
        r.sort();
        c[tabella] = r;
    }
    return c;
}

std::map<QString, QString> colonne(Connessione &conn, const QString &db)
{
    std::map<QString, QString> c;
    for (const QString &t : tabelle(conn, db))
        c[t] = righeDi(conn, QStringLiteral("SELECT CONCAT('`', COLUMN_NAME, '`') FROM information_schema.COLUMNS "
                                          "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                     {db, t})
                   .join(u',');
    return c;
}

// A company database at version 1, as ./run created it before versions were
// recorded, holding notes and master data, is upgraded by the program ./run
// uses (connection string on standard input): it ends with the tables,
// columns, keys, views and fixed rows of a company created today, and every
// row it held.
TEST(Migrazioni, DatabaseVecchioComeNuovoConLeSueRighe)
{
    DatabaseDiProva vecchio(Baseline);
    DatabaseDiProva nuovo;
    auto conn = vecchio.connetti();
    conn->esegui(QStringLiteral("INSERT INTO letve00f (lefili, lenrlv, leanlv, ledtlv, LEDEST) VALUES "
                                "('01', 1, 2026, '2026-03-02', 'TRASPORTI ROSSI SRL'), "
                                "('01', 2, 2026, '2026-03-02', 'Società è'), ('02', 1, 2025, NULL, '')"));
    conn->esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale, Localita) VALUES (17, 'ROSSI SPA', 'MILANO')"));
    conn->esegui(QStringLiteral("INSERT INTO local00f (LONOME, LOPROV, LOCAP, LOCAPO) VALUES ('MILANO', 'MI', '20100', 1)"));
    const std::map<QString, QString> colonneIniziali = colonne(*conn, vecchio.nome());
    const auto prima = contenuto(*conn, vecchio.nome(), colonneIniziali);
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), vecchio.nome()), 1);

    const auto [esito, errori] = aggiornaSchema(cartellaMigrazioni(), vecchio);
    ASSERT_EQ(esito, 0) << errori.toStdString();

    const int ultima = int(MigrazioniSchema::elenco(cartellaMigrazioni()).size());
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), vecchio.nome()), ultima);
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), nuovo.nome()), ultima);
    // One text, so that a difference shows as the lines that differ.
    EXPECT_EQ(schemaDi(*conn, vecchio.nome()).join(u'\n').toStdString(),
              schemaDi(*conn, nuovo.nome()).join(u'\n').toStdString());
    EXPECT_EQ(contenuto(*conn, vecchio.nome(), colonneIniziali), prima);

    // The fixed rows of a new company are there too (the fill left them as
    // they were); the versions carry the time they were applied, and the
    // checksums of the scripts the same as a new company's.
    std::map<QString, QString> colonneNuove = colonne(*conn, nuovo.nome());
    colonneNuove[QStringLiteral("versioneschema")] = QStringLiteral("Versione, Nome, Impronta");
    const auto fisse = contenuto(*conn, nuovo.nome(), colonneNuove);
    const auto aggiornate = contenuto(*conn, vecchio.nome(), colonneNuove);
    for (const auto &[tabella, righeFisse] : fisse)
        for (const QString &r : righeFisse)
            EXPECT_TRUE(aggiornate.at(tabella).contains(r)) << qPrintable(tabella) << ": " << qPrintable(r);
    EXPECT_EQ(aggiornate.at(QStringLiteral("versioneschema")), fisse.at(QStringLiteral("versioneschema")));

    // A second run finds nothing to do.
    EXPECT_TRUE(MigrazioniSchema::aggiorna(serverDiProva(), vecchio.nome(), cartellaMigrazioni()).isEmpty());
    EXPECT_TRUE(MigrazioniSchema::aggiorna(serverDiProva(), nuovo.nome(), cartellaMigrazioni()).isEmpty());
}

// A database that a newer program has upgraded, or one that is not a
// company's, is left as it is with a message.
TEST(Migrazioni, DatabaseNonAggiornabile)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    const int ultima = int(MigrazioniSchema::elenco(cartellaMigrazioni()).size());
    conn->esegui(QStringLiteral("INSERT INTO versioneschema (Versione, Nome) VALUES (?, 'dal-futuro')"), {ultima + 1});
    EXPECT_THROW(MigrazioniSchema::aggiorna(serverDiProva(), db.nome(), cartellaMigrazioni()), Errore);
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), db.nome()), ultima + 1);

    conn->esegui(QStringLiteral("DROP TABLE versioneschema"));
    conn->esegui(QStringLiteral("DROP TABLE ekolvexfzn_tabge00f"));
    EXPECT_THROW(MigrazioniSchema::aggiorna(serverDiProva(), db.nome(), cartellaMigrazioni()), Errore);
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                          "AND TABLE_NAME = 'versioneschema'"), {db.nome()}),
              QStringList());
}

// The scripts of a folder: numbered from 1 without gaps or repeats, named
// NNNN-nome.sql; other files are not scripts.
TEST(Migrazioni, ElencoDegliScript)
{
    struct Caso {
        QStringList file;
        QList<int> versioni;  // empty: the folder is refused
    };
    const Caso casi[] = {
        {{"0001-base.sql", "0002-nuova-colonna.sql", "README.md"}, {1, 2}},
        {{"0002-b.sql", "0001-a.sql", "0003-c.sql"}, {1, 2, 3}},
        {{"0001-a.sql", "0003-c.sql"}, {}},
        {{"0001-a.sql", "0001-b.sql"}, {}},
        {{"0001-a.sql", "0002-Maiuscole.sql"}, {}},
        {{"0001-a.sql", "2-corto.sql"}, {}},
        {{"0002-b.sql"}, {}},
        {{}, {}},
    };
    for (const Caso &caso : casi) {
        QTemporaryDir cartella;
        for (const QString &f : caso.file) {
            QFile file(cartella.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        SCOPED_TRACE(caso.file.join(u' ').toStdString());
        if (caso.versioni.isEmpty()) {
            EXPECT_THROW(MigrazioniSchema::elenco(cartella.path()), Errore);
            continue;
        }
        QList<int> versioni;
        for (const auto &m : MigrazioniSchema::elenco(cartella.path())) {
            versioni << m.versione;
            EXPECT_TRUE(QFile::exists(m.percorso));
        }
        EXPECT_EQ(versioni, caso.versioni);
    }
}

// Every script of the folder, the newest too, is the one its line of
// checksum.sha256 names, and every line names a script: a landed script is
// never changed, and each new one comes with its line.
TEST(Migrazioni, ImpronteDegliScript)
{
    QFile elencoImpronte(QDir(cartellaMigrazioni()).filePath(QStringLiteral("checksum.sha256")));
    ASSERT_TRUE(elencoImpronte.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QString> perFile;
    static const QRegularExpression riga(QStringLiteral("^([0-9a-f]{64})  (\\S+)$"));
    for (const QString &r : QString::fromUtf8(elencoImpronte.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = riga.match(r);
        ASSERT_TRUE(m.hasMatch()) << "riga non valida: " << r.toStdString();
        EXPECT_TRUE(perFile.emplace(m.captured(2), m.captured(1)).second) << r.toStdString();
    }
    const auto migrazioni = MigrazioniSchema::elenco(cartellaMigrazioni());
    for (const auto &m : migrazioni) {
        const QString file = QFileInfo(m.percorso).fileName();
        ASSERT_TRUE(perFile.count(file)) << file.toStdString() << " non ha la sua riga in checksum.sha256";
        EXPECT_EQ(m.impronta, perFile.at(file)) << file.toStdString() << " è cambiato dopo essere stato applicato";
    }
    EXPECT_EQ(perFile.size(), size_t(migrazioni.size()));
}

// A company whose recorded checksum of a script differs from the script on disk
// (one byte changed, in an old script or in the newest) is refused by the tool
// with the script's name, and nothing is applied to it: not even a new script
// that would have run. With the scripts as they were, the upgrade goes on.
TEST(Migrazioni, ScriptCambiatoRifiutato)
{
    DatabaseDiProva db;
    auto conn = db.connetti();
    QTemporaryDir copia;
    const auto migrazioni = MigrazioniSchema::elenco(cartellaMigrazioni());
    for (const auto &m : migrazioni)
        ASSERT_TRUE(QFile::copy(m.percorso, copia.filePath(QFileInfo(m.percorso).fileName())));
    const QString nuovo = QStringLiteral("%1-prova-nuova.sql").arg(migrazioni.size() + 1, 4, 10, QLatin1Char('0'));
    {
        QFile f(copia.filePath(nuovo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE IF NOT EXISTS prova_nuova (id INT) ENGINE=InnoDB;\n");
    }
    auto cambiaUnByte = [&](const QString &file) {
        QFile f(copia.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray testo = f.readAll();
        testo[testo.size() / 2] = char(testo[testo.size() / 2] ^ 0x20);
        f.seek(0);
        f.write(testo);
        return testo;
    };
    auto ripristina = [&](const QString &file, QByteArray testo) {
        testo[testo.size() / 2] = char(testo[testo.size() / 2] ^ 0x20);
        QFile f(copia.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    auto tabellaNuova = [&] {
        return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'prova_nuova'")).intero();
    };

    QStringList cambiati{QFileInfo(migrazioni.first().percorso).fileName(),
                         QFileInfo(migrazioni[2].percorso).fileName(),
                         QFileInfo(migrazioni.last().percorso).fileName()};
    for (const QString &file : cambiati) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray cambiato = cambiaUnByte(file);
        const auto [esito, errori] = aggiornaSchema(copia.path(), db);
        EXPECT_EQ(esito, 1);
        EXPECT_TRUE(errori.contains(file)) << errori.toStdString();
        EXPECT_TRUE(errori.contains(QStringLiteral("Nessun aggiornamento eseguito"))) << errori.toStdString();
        EXPECT_EQ(tabellaNuova(), 0);
        EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), db.nome()), migrazioni.size());
        ripristina(file, cambiato);
    }

    // As they were: the new script is applied and recorded with its checksum,
    // and from then on it is held to it as well.
    const auto [esito, errori] = aggiornaSchema(copia.path(), db);
    ASSERT_EQ(esito, 0) << errori.toStdString();
    EXPECT_EQ(tabellaNuova(), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT Impronta FROM versioneschema WHERE Versione = ?"),
                            {qint64(migrazioni.size() + 1)})
                  .testo(),
              MigrazioniSchema::elenco(copia.path()).last().impronta);
    cambiaUnByte(nuovo);
    EXPECT_THROW(MigrazioniSchema::aggiorna(serverDiProva(), db.nome(), copia.path()), Errore);
}

} // namespace
