/*
 * Checks the error log from the outside: where its file lies, how an error of each kind becomes
 * one line, which rights the file gets, when a full file is set aside and which values are masked.
 * The log folder is a setting shared by the whole process, so the fixture saves it, points it at a
 * temporary directory for the test and puts it back. The tests write through scrivi and read the
 * file back as lines, while senzaSegreti is also called directly on single texts.
 */
#include "Errore.h"
#include "RegistroErrori.h"
#include "db/ErroreDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Octal 0600. It is compared for equality, so one extra group, other or execute bit is enough to
// fail a test.
constexpr QFileDevice::Permissions SoloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permessi(const QString &file)
{
    // The owner's rights as the file system keeps them, without Qt's "user" copies.
    return QFile::permissions(file)
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
              | QFileDevice::ExeOther);
}

// The log in a folder of the test's own, back to the process's one afterwards.
struct RegistroErroriTest : ::testing::Test {
    void SetUp() override
    {
        // An invalid QTemporaryDir has an empty path, and an empty folder selects the default one,
        // so going on would write into the process's own log.
        ASSERT_TRUE(cartella.isValid());
        // Must come before impostaCartella, which replaces the value being saved. percorso()
        // includes the file name, so only its folder is kept.
        prima = QFileInfo(RegistroErrori::percorso()).absolutePath();
        RegistroErrori::impostaCartella(cartella.path());
    }
    void TearDown() override { RegistroErrori::impostaCartella(prima); }

    static QStringList righe()
    {
        // A log that is missing or cannot be opened gives an empty list, so the tests assert the
        // size before they index a line.
        QFile f(RegistroErrori::percorso());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The text after the last newline is an empty piece; skipping it makes the list's size the
        // number of lines written.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Deleted with the fixture object, which happens after TearDown has already moved the log
    // elsewhere.
    QTemporaryDir cartella;
    QString prima;
};

TEST_F(RegistroErroriTest, NellaCartellaDatiSalvoAltraIndicazione)
{
    EXPECT_EQ(RegistroErrori::percorso(), QDir(cartella.path()).filePath(QStringLiteral("kolvopc.log")));
    // An empty folder drops the explicit choice. KOLVOPC_HOME is set only after this call and
    // still counts, so it is looked up no earlier than percorso().
    RegistroErrori::impostaCartella({});
    const QByteArray home = qgetenv("KOLVOPC_HOME");
    qputenv("KOLVOPC_HOME", QDir(cartella.path()).filePath(QStringLiteral("dati")).toUtf8());
    EXPECT_EQ(RegistroErrori::percorso(), QDir(cartella.path()).filePath(QStringLiteral("dati/kolvopc.log")));
    qputenv("KOLVOPC_HOME", home);
}

// One line per error, with what the message leaves out; the file is the
// owner's only, even when it was there before with wider rights, and its
// folder is made when missing.
TEST_F(RegistroErroriTest, UnaRigaPerErroreLeggibileSoloDalProprietario)
{
    // Two levels are missing here, so the whole path has to be created, not just its last folder.
    RegistroErrori::impostaCartella(QDir(cartella.path()).filePath(QStringLiteral("nuova/cartella")));
    // The message and the statement each hold a newline, which must come out as a space; otherwise
    // this error would take three lines and the count below would be 5 instead of 3.
    RegistroErrori::scrivi(QStringLiteral("frmBollCarichi \"Bollettazione\""),
                           ErroreDatabase(1406, QStringLiteral("22001"), QStringLiteral("Data too long\nfor column"),
                                          QStringLiteral("UPDATE letve00f\nSET LENOTE = ?"),
                                          QStringLiteral("Esecuzione istruzione")));
    EXPECT_EQ(permessi(RegistroErrori::percorso()), SoloProprietario);

    // Turns 0600 into 0644 between two writes, so the second check of the rights covers appending
    // to an existing file and not only creating one.
    QFile::setPermissions(RegistroErrori::percorso(), SoloProprietario | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    RegistroErrori::scrivi(QStringLiteral("frmAltra"),
                           Errore(NumeroErrore::DatoNonValido, QStringLiteral("Assegna ai Campi del Database"),
                                  QStringLiteral("Data non valida")));
    // A plain standard exception has no number and no origin, so its line reads "errore
    // imprevisto" where the others have the origin and "errore" with the number.
    RegistroErrori::scrivi(QStringLiteral("frmAltra"), std::runtime_error("guasto"));
    EXPECT_EQ(permessi(RegistroErrori::percorso()), SoloProprietario);

    const QStringList r = righe();
    ASSERT_EQ(r.size(), 3);
    // Only the shape can be checked, since time and bracketed number change from run to run:
    // "2025-03-04 10:15:30.123 [4711] " would match.
    const QRegularExpression inizio(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[\\d+\\] "));
    for (const QString &riga : r)
        EXPECT_TRUE(inizio.match(riga).hasMatch()) << riga.toStdString();
    // The order is fixed: context, origin, number, SQLSTATE in brackets, message, then the
    // statement. The statement and the SQLSTATE are absent from the next line, whose error is not
    // a database one.
    EXPECT_TRUE(r[0].endsWith(QStringLiteral(
        " frmBollCarichi \"Bollettazione\" -- Esecuzione istruzione: errore 1406 [22001] Data too long for column"
        " -- istruzione: UPDATE letve00f SET LENOTE = ?")))
        << r[0].toStdString();
    EXPECT_TRUE(r[1].endsWith(QStringLiteral(" frmAltra -- Assegna ai Campi del Database: errore 514 Data non valida")));
    EXPECT_TRUE(r[2].endsWith(QStringLiteral(" frmAltra -- errore imprevisto: guasto")));
}

// A full log is kept as kolvopc.log.1 and a new one starts.
TEST_F(RegistroErroriTest, UnRegistroPienoPassaAlPrecedente)
{
    {
        // The inner block closes the file, which flushes it, before scrivi runs; bytes still in
        // the buffer would make the log look smaller than it is.
        QFile pieno(RegistroErrori::percorso());
        ASSERT_TRUE(pieno.open(QIODevice::WriteOnly));
        pieno.write(QByteArray(1024 * 1024, 'x'));
    }
    RegistroErrori::scrivi(QStringLiteral("frmProva"), std::runtime_error("dopo"));
    // The size is still exactly 1048576 bytes, so the new line was not appended before the file
    // was set aside.
    EXPECT_EQ(QFileInfo(RegistroErrori::percorso() + QStringLiteral(".1")).size(), 1024 * 1024);
    ASSERT_EQ(righe().size(), 1);
    EXPECT_TRUE(righe()[0].endsWith(QStringLiteral("errore imprevisto: dopo")));
}

// Password values never reach the log, whatever form they come in.
TEST_F(RegistroErroriTest, LePasswordSonoMascherate)
{
    // Pairs of text and expected result. The mask has a fixed length and SQL values come out in
    // single quotes even when they were typed in double ones. An unbraced connection value runs to
    // the semicolon, spaces included, while a semicolon inside braces belongs to the value. Pairs
    // with equal sides guard against masking too much: a column called PASSWORDS, or a bare -p
    // followed by another option.
    const struct {
        QString testo;
        QString atteso;
    } casi[] = {
        {QStringLiteral("DRIVER={MariaDB Unicode};SERVER=db;UID=kolvex;PWD=s3gr3t0;OPTION=3"),
         QStringLiteral("DRIVER={MariaDB Unicode};SERVER=db;UID=kolvex;PWD=****;OPTION=3")},
        {QStringLiteral("uid=a;pwd = {con;punto};db=x"), QStringLiteral("uid=a;pwd = ****;db=x")},
        {QStringLiteral("Password=due parole"), QStringLiteral("Password=****")},
        {QStringLiteral("CREATE USER 'u'@'%' IDENTIFIED BY 'a\\'b' -- fine"),
         QStringLiteral("CREATE USER 'u'@'%' IDENTIFIED BY '****' -- fine")},
        {QStringLiteral("ALTER USER u IDENTIFIED WITH mysql_native_password BY \"x y\""),
         QStringLiteral("ALTER USER u IDENTIFIED WITH mysql_native_password BY '****'")},
        {QStringLiteral("SELECT PASSWORDS FROM t WHERE a = ?"), QStringLiteral("SELECT PASSWORDS FROM t WHERE a = ?")},
        // Braced values: "}}" is a '}' of the value.
        {QStringLiteral("DRIVER={MariaDB Unicode};PWD={a}}b};OPTION=3"),
         QStringLiteral("DRIVER={MariaDB Unicode};PWD=****;OPTION=3")},
        {QStringLiteral("UID=u;pwd={x;}}}}y};DATABASE=d"), QStringLiteral("UID=u;pwd=****;DATABASE=d")},
        {QStringLiteral("CREATE USER u IDENTIFIED BY PASSWORD '*94BDCEBE19083CE2A1F959FD02F964C7AF4CFC29'"),
         QStringLiteral("CREATE USER u IDENTIFIED BY PASSWORD '****'")},
        {QStringLiteral("ALTER USER u IDENTIFIED VIA mysql_native_password USING PASSWORD('s3gr3t0')"),
         QStringLiteral("ALTER USER u IDENTIFIED VIA mysql_native_password USING PASSWORD('****')")},
        {QStringLiteral("ALTER USER u IDENTIFIED VIA ed25519 USING 'hash''s'"),
         QStringLiteral("ALTER USER u IDENTIFIED VIA ed25519 USING '****'")},
        {QStringLiteral("SET PASSWORD FOR 'kolvex'@'127.0.0.1' = PASSWORD('s3gr3t0') -- fine"),
         QStringLiteral("SET PASSWORD FOR 'kolvex'@'127.0.0.1' = PASSWORD('****') -- fine")},
        {QStringLiteral("set password for u = old_password(\"a b\")"),
         QStringLiteral("set password for u = old_password('****')")},
        {QStringLiteral("SET PASSWORD FOR u = '*94BDCEBE19083CE2A1F959FD02F964C7AF4CFC29'"),
         QStringLiteral("SET PASSWORD FOR u = '****'")},
        {QStringLiteral("mariadb -ukolvex -ps3gr3t0 -h 127.0.0.1"), QStringLiteral("mariadb -ukolvex -p**** -h 127.0.0.1")},
        {QStringLiteral("-p's3 gr3t0' kolvex01"), QStringLiteral("-p**** kolvex01")},
        {QStringLiteral("mariadb -u kolvex -p -h db --port=3306"),
         QStringLiteral("mariadb -u kolvex -p -h db --port=3306")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(RegistroErrori::senzaSegreti(c.testo), c.atteso) << c.testo.toStdString();

    // The same password stands in the message and in the comment that ends the statement, after
    // another masked value, so both fields must be masked and the search must not stop at its
    // first find.
    RegistroErrori::scrivi(QStringLiteral("frmProva"),
                           ErroreDatabase(1045, QStringLiteral("28000"), QStringLiteral("Access denied; PWD=s3gr3t0"),
                                          QStringLiteral("SET PASSWORD = PASSWORD('x'); -- PWD=s3gr3t0"),
                                          QStringLiteral("Connessione al database")));
    ASSERT_EQ(righe().size(), 1);
    EXPECT_FALSE(righe()[0].contains(QStringLiteral("s3gr3t0"))) << righe()[0].toStdString();
}

} // namespace
