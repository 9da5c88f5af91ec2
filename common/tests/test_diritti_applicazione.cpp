#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "db/ErroreDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The suites connect with the application account, as the programs do (./test
// makes it through scripts/db-server utente); the schema upgrade tests run the
// tool with it too.
class DirittiApplicazione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn = db.connetti();
        conn->esegui(QStringLiteral("CREATE TABLE diritti_prova (id INT) ENGINE=InnoDB"));
    }
    DatabaseDiProva db;
    std::unique_ptr<Connessione> conn;
};

// What the programs, the schema upgrade and the settings program do on the
// companies runs; events, triggers, LOCK TABLES, the server's own tables and
// databases that are no company's are refused.
TEST_F(DirittiApplicazione, SoloQuelloCheIProgrammiUsano)
{
    const QString ammesse[] = {
        QStringLiteral("INSERT INTO diritti_prova (id) VALUES (1)"),
        QStringLiteral("ALTER TABLE diritti_prova ADD COLUMN testo VARCHAR(10)"),
        QStringLiteral("CREATE INDEX diritti_indice ON diritti_prova (testo)"),
        QStringLiteral("CREATE OR REPLACE VIEW diritti_vista AS SELECT id FROM diritti_prova"),
        QStringLiteral("CREATE OR REPLACE FUNCTION diritti_funzione(p INT) RETURNS INT DETERMINISTIC RETURN p + 1"),
        QStringLiteral("SELECT diritti_funzione(1)"),
        QStringLiteral("DROP FUNCTION diritti_funzione"),
        QStringLiteral("CREATE OR REPLACE PROCEDURE diritti_procedura() SELECT 1"),
        QStringLiteral("DROP PROCEDURE diritti_procedura"),
        QStringLiteral("CREATE TEMPORARY TABLE diritti_appunti (id INT)"),
        QStringLiteral("DROP VIEW diritti_vista"),
        QStringLiteral("CREATE DATABASE kolvext_diritti_%1").arg(QCoreApplication::applicationPid()),
        QStringLiteral("DROP DATABASE kolvext_diritti_%1").arg(QCoreApplication::applicationPid()),
        QStringLiteral("TRUNCATE TABLE diritti_prova"),
    };
    for (const QString &sql : ammesse)
        EXPECT_NO_THROW(conn->esegui(sql)) << sql.toStdString();

    const QString rifiutate[] = {
        QStringLiteral("CREATE EVENT diritti_evento ON SCHEDULE EVERY 1 DAY DO DELETE FROM diritti_prova"),
        QStringLiteral("CREATE TRIGGER diritti_trigger BEFORE INSERT ON diritti_prova FOR EACH ROW SET NEW.id = 1"),
        QStringLiteral("LOCK TABLES diritti_prova WRITE"),
        QStringLiteral("SELECT User FROM mysql.user"),
        QStringLiteral("CREATE DATABASE diritti_altra"),
    };
    for (const QString &sql : rifiutate) {
        try {
            conn->esegui(sql);
            ADD_FAILURE() << "eseguita: " << sql.toStdString();
        } catch (const ErroreDatabase &e) {
            // Access denied: to the database, or to the table.
            EXPECT_TRUE(e.nativo() == 1044 || e.nativo() == 1142) << e.diagnostica().toStdString();
        }
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS "
                                           "WHERE TRIGGER_SCHEMA = DATABASE()")).intero(),
              0);
}

// The server reads no file a client sends (LOAD DATA LOCAL), even for a client
// that offers to send one.
TEST_F(DirittiApplicazione, NessunFileDalClient)
{
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT @@local_infile")).intero(), 0);

    QTemporaryDir cartella;
    const QString dati = cartella.filePath(QStringLiteral("righe.txt"));
    const QString opzioni = cartella.filePath(QStringLiteral("client.cnf"));
    const StringaConnessione s = serverDiProva();
    {
        QFile f(dati);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("7\n8\n");
        QFile o(opzioni);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly));
        o.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        o.write(QStringLiteral("[client]\nuser=%1\npassword=\"%2\"\nhost=%3\nport=%4\n")
                    .arg(s.utente, s.password, s.server)
                    .arg(s.porta)
                    .toUtf8());
    }
    QString client = QStandardPaths::findExecutable(QStringLiteral("mariadb"));
    ASSERT_FALSE(client.isEmpty());
    QProcess p;
    p.start(client, {QStringLiteral("--defaults-extra-file=") + opzioni, QStringLiteral("--protocol=TCP"),
                     QStringLiteral("--local-infile=1"), db.nome(), QStringLiteral("-e"),
                     QStringLiteral("LOAD DATA LOCAL INFILE '%1' INTO TABLE diritti_prova").arg(dati)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    const QString errore = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(errore.contains(QLatin1String("local infile")) || errore.contains(QLatin1String("1148")))
        << errore.toStdString();
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM diritti_prova")).intero(), 0);
}

} // namespace
