#include "DatabaseDiProva.h"
#include "Errore.h"
#include "MigrazioniSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Baseline = QStringLiteral("sql/migrazioni/0001-schema-iniziale.sql");

QString cartellaMigrazioni()
{
    return DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/migrazioni"));
}

QStringList righe(Connessione &conn, const QString &sql, const Parametri &parametri = {})
{
    QStringList risultato;
    const Recordset r = conn.interroga(sql, parametri);
    for (const auto &riga : r.righe()) {
        QStringList campi;
        for (const Valore &v : riga)
            campi << (v.nullo() ? QStringLiteral("NULL") : v.testo());
        risultato << campi.join(u'|');
    }
    return risultato;
}

// What the schema of a database is made of, one line per table, column, key
// part, foreign key, view, routine, routine parameter and trigger, with the database's own name
// taken out of the view definitions.
QStringList schema(Connessione &conn, const QString &db)
{
    const Parametri p{db};
    QStringList s;
    s << righe(conn, QStringLiteral("SELECT 'tabella', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION, TABLE_COMMENT "
                                    "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME"), p);
    s << righe(conn, QStringLiteral("SELECT 'colonna', TABLE_NAME, ORDINAL_POSITION, COLUMN_NAME, COLUMN_TYPE, "
                                    "IS_NULLABLE, COLUMN_DEFAULT, EXTRA, COLLATION_NAME, COLUMN_COMMENT "
                                    "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                                    "ORDER BY TABLE_NAME, ORDINAL_POSITION"), p);
    s << righe(conn, QStringLiteral("SELECT 'chiave', TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE, "
                                    "SUB_PART, INDEX_TYPE FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                                    "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"), p);
    s << righe(conn, QStringLiteral("SELECT 'esterna', TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, "
                                    "REFERENCED_COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                    "WHERE TABLE_SCHEMA = ? AND REFERENCED_TABLE_NAME IS NOT NULL "
                                    "ORDER BY TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION"), p);
    s << righe(conn, QStringLiteral("SELECT 'vista', TABLE_NAME, REPLACE(VIEW_DEFINITION, CONCAT('`', ?, '`.'), ''), "
                                    "CHECK_OPTION, SECURITY_TYPE FROM information_schema.VIEWS "
                                    "WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME"), {db, db});
    s << righe(conn, QStringLiteral("SELECT 'routine', ROUTINE_NAME, ROUTINE_TYPE, ROUTINE_DEFINITION "
                                    "FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_NAME"), p);
    s << righe(conn, QStringLiteral("SELECT 'parametro', SPECIFIC_NAME, ORDINAL_POSITION, PARAMETER_MODE, "
                                    "PARAMETER_NAME, DTD_IDENTIFIER, CHARACTER_SET_NAME FROM information_schema.PARAMETERS "
                                    "WHERE SPECIFIC_SCHEMA = ? ORDER BY SPECIFIC_NAME, ORDINAL_POSITION"), p);
    s << righe(conn, QStringLiteral("SELECT 'trigger', TRIGGER_NAME, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, "
                                    "ACTION_TIMING, ACTION_STATEMENT FROM information_schema.TRIGGERS "
                                    "WHERE TRIGGER_SCHEMA = ? ORDER BY TRIGGER_NAME"), p);
    return s;
}

QStringList tabelle(Connessione &conn, const QString &db)
{
    return righe(conn, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                      "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"), {db});
}

// Every row of every table, by the columns each table had at the start.
std::map<QString, QStringList> contenuto(Connessione &conn, const QString &db,
                                         const std::map<QString, QString> &colonne)
{
    std::map<QString, QStringList> c;
    for (const auto &[tabella, elenco] : colonne) {
        QStringList r = righe(conn, QStringLiteral("SELECT %1 FROM `%2`.`%3`").arg(elenco, db, tabella));
        r.sort();
        c[tabella] = r;
    }
    return c;
}

std::map<QString, QString> colonne(Connessione &conn, const QString &db)
{
    std::map<QString, QString> c;
    for (const QString &t : tabelle(conn, db))
        c[t] = righe(conn, QStringLiteral("SELECT CONCAT('`', COLUMN_NAME, '`') FROM information_schema.COLUMNS "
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

    QProcess programma;
    programma.start(QDir(QStringLiteral(KOLVEX_PROGRAMMI_COMUNE)).filePath(QStringLiteral("aggiorna-schema")),
                    {cartellaMigrazioni(), vecchio.nome()});
    ASSERT_TRUE(programma.waitForStarted());
    programma.write(vecchio.stringaConnessione().toUtf8() + '\n');
    programma.closeWriteChannel();
    ASSERT_TRUE(programma.waitForFinished(120000));
    ASSERT_EQ(programma.exitCode(), 0) << programma.readAllStandardError().constData();

    const int ultima = int(MigrazioniSchema::elenco(cartellaMigrazioni()).size());
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), vecchio.nome()), ultima);
    EXPECT_EQ(MigrazioniSchema::versione(serverDiProva(), nuovo.nome()), ultima);
    // One text, so that a difference shows as the lines that differ.
    EXPECT_EQ(schema(*conn, vecchio.nome()).join(u'\n').toStdString(),
              schema(*conn, nuovo.nome()).join(u'\n').toStdString());
    EXPECT_EQ(contenuto(*conn, vecchio.nome(), colonneIniziali), prima);

    // The fixed rows of a new company are there too (the fill left them as
    // they were); the versions carry the time they were applied.
    std::map<QString, QString> colonneNuove = colonne(*conn, nuovo.nome());
    colonneNuove[QStringLiteral("versioneschema")] = QStringLiteral("Versione, Nome");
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
    EXPECT_EQ(righe(*conn, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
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

} // namespace
