#include "IniSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString scriviFile(const QTemporaryDir &dir, const QByteArray &contenuto)
{
    const QString p = dir.filePath(QStringLiteral("imp"));
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
    return p;
}

QByteArray leggiFile(const QString &p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Names match without regard to case; what is missing reads as empty text.
TEST(IniSettings, LetturaSenzaDistinzioneMaiuscole)
{
    QTemporaryDir dir;
    const QString p = scriviFile(dir, "; commento\r\n[DataBase]\r\nStringa=DRIVER={x};PWD=a=b\r\n"
                                      "[FRMBOLLCARICHIINT]\r\nPESO = Peso non valido, è obbligatorio\r\n");
    EXPECT_EQ(IniSettings::leggi(p, "database", "STRINGA"), QStringLiteral("DRIVER={x};PWD=a=b"));
    EXPECT_EQ(IniSettings::leggi(p, "FrmBollCarichiInt", "peso"), QStringLiteral("Peso non valido, è obbligatorio"));
    EXPECT_EQ(IniSettings::leggi(p, "DataBase", "Manca"), QString());
    EXPECT_EQ(IniSettings::leggi(p, "Manca", "Stringa"), QString());
    EXPECT_EQ(IniSettings::leggi(dir.filePath("nessuno"), "DataBase", "Stringa"), QString());
}

// Writing a key changes that line only and keeps comments, order and line ends.
TEST(IniSettings, ScritturaConservaLeAltreRighe)
{
    QTemporaryDir dir;
    const QString p = scriviFile(dir, "; commento\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(IniSettings::scrivi(p, "a", "X", "10"));
    ASSERT_TRUE(IniSettings::scrivi(p, "A", "z", "3"));
    ASSERT_TRUE(IniSettings::scrivi(p, "C", "w", "4"));
    EXPECT_EQ(leggiFile(p), QByteArray("; commento\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n"));
    EXPECT_EQ(IniSettings::leggi(p, "A", "x"), QStringLiteral("10"));
}

// A file the suite creates can hold the connection string: owner only.
TEST(IniSettings, NuovoFileSoloProprietario)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("imp"));
    ASSERT_TRUE(IniSettings::scrivi(p, "DataBase", "Stringa", "PWD=segreta"));
    EXPECT_EQ(QFile::permissions(p) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(IniSettings::leggi(p, "DataBase", "Stringa"), QStringLiteral("PWD=segreta"));
}

// The setup scripts write the connection string with imposta-chiave, the value
// on standard input: it never shows on a command line.
TEST(IniSettings, ImpostaChiaveLeggeIlValoreDaStdin)
{
    QTemporaryDir dir;
    const QString p = scriviFile(dir, "[DataBase]\nStringa=vecchia\n[Altro]\nk=1\n");
    const QString stringa = QStringLiteral("DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PWD=a b;c=è;OPTION=3");
    QProcess programma;
    programma.start(QDir(QStringLiteral(KOLVEX_PROGRAMMI_COMUNE)).filePath(QStringLiteral("imposta-chiave")),
                    {p, QStringLiteral("DataBase"), QStringLiteral("Stringa")});
    ASSERT_TRUE(programma.waitForStarted());
    programma.write(stringa.toUtf8() + "\n");
    programma.closeWriteChannel();
    ASSERT_TRUE(programma.waitForFinished());
    EXPECT_EQ(programma.exitCode(), 0) << programma.readAllStandardError().constData();
    EXPECT_EQ(IniSettings::leggi(p, "DataBase", "Stringa"), stringa);
    EXPECT_EQ(IniSettings::leggi(p, "Altro", "k"), QStringLiteral("1"));

    // The old form with the value as an argument is refused and writes nothing.
    programma.start(programma.program(), {p, QStringLiteral("DataBase"), QStringLiteral("Stringa"), QStringLiteral("x")});
    ASSERT_TRUE(programma.waitForFinished());
    EXPECT_EQ(programma.exitCode(), 2);
    EXPECT_EQ(IniSettings::leggi(p, "DataBase", "Stringa"), stringa);
}

} // namespace
