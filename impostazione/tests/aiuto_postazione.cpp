/*
 * Gives each test a throwaway workstation and a known server state. The workstation builds its
 * folders under one temporary root, points five environment variables at them, and puts the old
 * values back when destroyed. Its path helpers derive from that same root, so a test reads and
 * writes the files the settings code uses. The server guard drops the test databases at both ends
 * of its life and creates or fills the register only when asked.
 */
#include "aiuto_postazione.h"

#include "DatabaseDiProva.h"
#include "DittaDiProva.h"
#include "EsecutoreScript.h"
#include "IniSettings.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <stdexcept>
#include <sys/stat.h>

namespace impostazione {

PostazioneDiProva::PostazioneDiProva()
{
    for (const char *cartella : {"casa", "tmp", "dati"})
        QDir(m_radice.path()).mkdir(QString::fromLatin1(cartella));
    const std::pair<const char *, QString> ambiente[] = {
        {"HOME", casa()},
        {"ODBCINI", fileOrigineDati()},
        {"XDG_CONFIG_HOME", QDir(casa()).filePath(QStringLiteral(".config"))},
        {"TMPDIR", temporanea()},
        {"KOLVOPC_HOME", dati()},
    };
    for (const auto &[nome, valore] : ambiente) {
        // The old value is saved before it is overwritten. An empty optional means the variable
        // was not set, which differs from set to an empty string.
        m_ambiente.append({nome, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt});
        qputenv(nome, QFile::encodeName(valore));
    }
    // QSettings keeps the user's folder it found first.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir(casa()).filePath(QStringLiteral(".config")));
    // Tests rewrite the settings file and append to a script, so they work on copies in the data
    // folder.
    copiaDalleSorgenti(QStringLiteral("config/imp"), dato(QStringLiteral("imp")));
    copiaDalleSorgenti(QStringLiteral("sql/ditte.sql"), dato(QStringLiteral("ditte.sql")));
    copiaDalleSorgenti(QStringLiteral("sql/kolvex.sql"), dato(QStringLiteral("kolvex.sql")));
}

PostazioneDiProva::~PostazioneDiProva()
{
    // This body runs before m_radice is destroyed, so the variables stop pointing at the folders
    // before these are removed.
    for (const auto &[nome, valore] : m_ambiente) {
        if (valore)
            qputenv(nome, *valore);
        else
            qunsetenv(nome);
    }
}

QString PostazioneDiProva::casa() const
{
    return QDir(m_radice.path()).filePath(QStringLiteral("casa"));
}

QString PostazioneDiProva::temporanea() const
{
    return QDir(m_radice.path()).filePath(QStringLiteral("tmp"));
}

QString PostazioneDiProva::dati() const
{
    return QDir(m_radice.path()).filePath(QStringLiteral("dati"));
}

QString PostazioneDiProva::dato(const QString &file) const
{
    return QDir(dati()).filePath(file);
}

QString PostazioneDiProva::fileOrigineDati() const
{
    return QDir(casa()).filePath(QStringLiteral(".odbc.ini"));
}

void PostazioneDiProva::scriviStringa(const QString &database)
{
    StringaConnessione s = serverDiProva();
    s.database = database;
    IniSettings::scrivi(dato(QStringLiteral("imp")), QStringLiteral("DataBase"), QStringLiteral("Stringa"),
                        s.componi());
}

QString PostazioneDiProva::stringa() const
{
    return IniSettings::leggi(dato(QStringLiteral("imp")), QStringLiteral("DataBase"), QStringLiteral("Stringa"));
}

QString PostazioneDiProva::ditta() const
{
    return Registro::LeggiValoreRegistro(Registro::Radice::Utente, QStringLiteral("Default"), QStringLiteral("Ditta"));
}

QString PostazioneDiProva::origine(const QString &nome) const
{
    return Registro::LeggiValoreRegistro(Registro::Radice::OrigineDati, QStringLiteral("Kolvex"), nome);
}

void PostazioneDiProva::scriviLogo(const QString &file) const
{
    // The format is named in save(), so the content is a bitmap whatever the file name says.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    if (!logo.save(dato(file), "BMP"))
        throw std::runtime_error("cannot write a logo");
}

int modoFile(const QString &percorso)
{
    struct stat s {};
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0)
        return -1;
    // The mask drops the file type bits: a regular file with mode 0100600 gives 0600. The -1 above
    // can't be mistaken for a permission value.
    return int(s.st_mode & 07777);
}

ServerPulito::ServerPulito()
{
    pulisci();
}

ServerPulito::~ServerPulito()
{
    // An exception leaving a destructor would end the whole test process.
    try {
        pulisci();
    } catch (...) {
        // The server goes with the test run anyway.
    }
}

void ServerPulito::pulisci() const
{
    // IF EXISTS lets the same text run on a server that has none of them. A test using another
    // company code needs its database added here.
    EsecutoreScript::eseguiTesto(serverDiProva(), QStringLiteral("DROP DATABASE IF EXISTS KolvexDitta;\n"
                                                                 "DROP DATABASE IF EXISTS KolvexQ4;\n"
                                                                 "DROP DATABASE IF EXISTS KolvexQ5;\n"));
}

void ServerPulito::creaRegistro() const
{
    EsecutoreScript::esegui(serverDiProva(), DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/ditte.sql")),
                            ArchivioDitte::nomeDatabase());
}

void ServerPulito::registra(const Ditta &ditta, int numeroCopie, int stampaLogo) const
{
    // The companies database must already exist, so creaRegistro comes first. The copies are
    // stored as given: one test passes 8 to see the window show 5.
    auto conn = connetti(ArchivioDitte::nomeDatabase());
    ArchivioDitte::inserisci(*conn, ditta);
    conn->esegui(QStringLiteral("UPDATE ditte SET NumeroCopieFatt = ?, StampaLogoFatt = ? WHERE CodiceDitta = ?"),
                 {numeroCopie, stampaLogo, ditta.codice});
}

std::unique_ptr<Connessione> ServerPulito::connetti(const QString &database) const
{
    StringaConnessione s = serverDiProva();
    s.database = database;
    return std::make_unique<Connessione>(s.componi());
}

bool ServerPulito::esisteDatabase(const QString &database) const
{
    // The connection goes to information_schema because the database asked about may not exist.
    // The name is lowered, so KolvexQ4 is looked up as kolvexq4.
    auto conn = connetti(QStringLiteral("information_schema"));
    return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM SCHEMATA WHERE SCHEMA_NAME = LOWER(?)"), {database})
               .intero()
           > 0;
}

} // namespace impostazione
