#include "CredentialStore.h"
#include "Programma.h"
#include "Sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace redizovov {

namespace {

class Credenziali : public ::testing::Test
{
protected:
    CredentialStore nuovo() const
    {
        CredentialStore s(cartella.filePath(QStringLiteral("config/KolvoPc/utenti")));
        s.impostaNomeApplicazione(QStringLiteral("KolvoPc"));
        return s;
    }
    QTemporaryDir cartella;
};

mode_t modo(const QString &percorso)
{
    struct stat st {};
    ::stat(QFile::encodeName(percorso).constData(), &st);
    return st.st_mode & 0777;
}

// A store without users answers 1; after the first user, 2.
TEST_F(Credenziali, StatoSecondoGliUtenti)
{
    CredentialStore s = nuovo();
    EXPECT_EQ(s.stato(), CredentialStore::NessunUtente);
    EXPECT_EQ(s.stato(), 1);
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    EXPECT_EQ(s.stato(), 2);
    EXPECT_EQ(nuovo().stato(), 2);
}

// The file is readable by its owner only, in a folder of the owner only,
// and keeps no password in clear.
TEST_F(Credenziali, FileRiservatoSenzaPasswordInChiaro)
{
    CredentialStore s = nuovo();
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("anna"), QStringLiteral("AltraParola")));
    EXPECT_EQ(modo(s.percorso()), mode_t(0600));
    EXPECT_EQ(modo(QFileInfo(s.percorso()).absolutePath()), mode_t(0700));
    QFile f(s.percorso());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenuto = f.readAll();
    EXPECT_FALSE(contenuto.contains("Segreta1"));
    EXPECT_FALSE(contenuto.contains("AltraParola"));
    EXPECT_EQ(contenuto.count("$argon2id$"), 2);
}

// Adding a name that exists is refused and keeps the first password.
TEST_F(Credenziali, NomeEsistenteRifiutato)
{
    CredentialStore s = nuovo();
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Prima")));
    EXPECT_FALSE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Seconda")));
    EXPECT_TRUE(s.verificaUtente(QStringLiteral("mario"), QStringLiteral("Prima")));
    EXPECT_FALSE(s.verificaUtente(QStringLiteral("mario"), QStringLiteral("Seconda")));
}

// Only the exact pair is valid: letter case counts in the password, an
// unknown user and an empty password fail.
TEST_F(Credenziali, Verifica)
{
    CredentialStore s = nuovo();
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Città€1")));
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("anna"), QStringLiteral("parola")));
    CredentialStore letto = nuovo();
    EXPECT_TRUE(letto.verificaUtente(QStringLiteral("mario"), QStringLiteral("Città€1")));
    EXPECT_TRUE(letto.verificaUtente(QStringLiteral("anna"), QStringLiteral("parola")));
    EXPECT_FALSE(letto.verificaUtente(QStringLiteral("mario"), QStringLiteral("città€1")));
    EXPECT_FALSE(letto.verificaUtente(QStringLiteral("mario"), QStringLiteral("parola")));
    EXPECT_FALSE(letto.verificaUtente(QStringLiteral("giulia"), QStringLiteral("parola")));
    EXPECT_FALSE(letto.verificaUtente(QStringLiteral("mario"), QString()));
}

// Empty names and passwords are never stored.
TEST_F(Credenziali, ValoriVuotiRifiutati)
{
    CredentialStore s = nuovo();
    EXPECT_FALSE(s.aggiungiUtente(QString(), QStringLiteral("x")));
    EXPECT_FALSE(s.aggiungiUtente(QStringLiteral("mario"), QString()));
    EXPECT_EQ(s.stato(), 1);
}

// Each application name keeps its own users in the same file.
TEST_F(Credenziali, UtentiPerApplicazione)
{
    CredentialStore s = nuovo();
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    CredentialStore altra(s.percorso());
    altra.impostaNomeApplicazione(QStringLiteral("AltroProgramma"));
    EXPECT_EQ(altra.stato(), 1);
    EXPECT_FALSE(altra.verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    ASSERT_TRUE(altra.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Diversa")));
    EXPECT_TRUE(nuovo().verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
}

} // namespace

namespace {

// A store that cannot be understood is neither empty nor full, and is never overwritten.
TEST_F(Credenziali, FileIllegibile)
{
    CredentialStore s = nuovo();
    ASSERT_TRUE(s.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    QFile f(s.percorso());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{ non è json");
    f.close();
    EXPECT_EQ(s.stato(), CredentialStore::Illeggibile);
    EXPECT_FALSE(s.aggiungiUtente(QStringLiteral("anna"), QStringLiteral("parola")));
    EXPECT_FALSE(s.verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{ non è json"));
}

// The program keeps its users in its data folder (KOLVOPC_HOME): two data
// folders never share users, and each file stays owner-only in a folder of
// the owner only.
TEST(CartellaDati, UtentiPerCartellaDati)
{
    QTemporaryDir prima, seconda;
    const QByteArray precedente = qgetenv("KOLVOPC_HOME");
    auto utenti = [](const QString &cartellaDati) {
        qputenv("KOLVOPC_HOME", QFile::encodeName(cartellaDati));
        Programma programma;
        programma.cartella = Sistema::cartellaDati();
        CredentialStore s(programma.percorsoCredenziali());
        s.impostaNomeApplicazione(Programma::titolo());
        return s;
    };
    CredentialStore a = utenti(prima.path());
    ASSERT_TRUE(a.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    CredentialStore b = utenti(seconda.path());
    EXPECT_EQ(b.stato(), CredentialStore::NessunUtente);
    EXPECT_FALSE(b.verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    EXPECT_TRUE(utenti(prima.path()).verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    EXPECT_EQ(QFileInfo(a.percorso()).absoluteDir(), QDir(prima.path()));
    EXPECT_EQ(modo(a.percorso()), mode_t(0600));
    EXPECT_EQ(modo(prima.path()), mode_t(0700));
    qputenv("KOLVOPC_HOME", precedente);
}

} // namespace

} // namespace redizovov
