/*
 * Reads and writes named text values in two stores, picked by the Radice argument: QSettings for
 * Utente, the user's ODBC ini file for OrigineDati. Reads of both stores end in
 * ElencaValoriRegistro, which LeggiValoreRegistro searches. Writes to the ini file go through the
 * odbcinst installer while reads parse it directly, so both sides depend on fileOrigineDati naming
 * the file the installer uses.
 */
#include "Registro.h"

#include "Errore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <odbcinst.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace impostazione::Registro {

namespace {

const QString Origine = QStringLiteral("Registro");
constexpr const char *FileIni = "odbc.ini";

// Writes go to the user's data sources only.
class ModoUtente
{
public:
    // The mode belongs to the whole process, not to this object. The destructor sets both kinds of
    // source rather than the mode found here, so nested use would end the user mode early.
    ModoUtente() { SQLSetConfigMode(ODBC_USER_DSN); }
    ~ModoUtente() { SQLSetConfigMode(ODBC_BOTH_DSN); }
    ModoUtente(const ModoUtente &) = delete;
    ModoUtente &operator=(const ModoUtente &) = delete;
};

// Takes just the first record the installer left, with a fixed text when there is none.
QString erroreInstallatore()
{
    DWORD codice = 0;
    char testo[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD lunghezza = 0;
    if (SQLInstallerError(1, &codice, testo, sizeof testo, &lunghezza) == SQL_SUCCESS)
        return QString::fromUtf8(testo).trimmed();
    return QStringLiteral("errore sconosciuto");
}

// The group stays open in the returned object, so callers use bare names relative to `chiave`.
std::unique_ptr<QSettings> chiaveUtente(const QString &chiave)
{
    auto s = std::make_unique<QSettings>(QStringLiteral("ZentVurudorivoz"), QStringLiteral("RedizovovZent"));
    s->beginGroup(chiave);
    return s;
}

} // namespace

QString fileOrigineDati()
{
    // Where unixODBC looks: ODBCINI, else the account's home (not HOME).
    const QString scelto = qEnvironmentVariable("ODBCINI");
    // An ODBCINI set to nothing counts as not set.
    if (!scelto.isEmpty())
        return scelto;
    const passwd *utente = getpwuid(getuid());
    const QString casa = utente && utente->pw_dir ? QString::fromLocal8Bit(utente->pw_dir) : QDir::homePath();
    return QDir(casa).filePath(QStringLiteral(".odbc.ini"));
}

// A missing or unreadable file gives the same empty list as a missing key.
Valori ElencaValoriRegistro(Radice radice, const QString &chiave)
{
    Valori valori;
    if (radice == Radice::Utente) {
        const auto s = chiaveUtente(chiave);
        for (const QString &nome : s->childKeys())
            valori.append({nome, s->value(nome).toString()});
        return valori;
    }
    // Read as unixODBC reads it: "[section]" lines, "name = value" lines, ';' and '#'
    // starting a comment line; every line of the key, in order.
    QFile file(fileOrigineDati());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return valori;
    bool dentro = false;
    for (const QString &grezza : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString riga = grezza.trimmed();
        if (riga.isEmpty() || riga.startsWith(u';') || riga.startsWith(u'#'))
            continue;
        if (riga.startsWith(u'[') && riga.endsWith(u']')) {
            // Entering any other section ends the current one; a section that appears twice gives
            // the values of both parts.
            dentro = riga.mid(1, riga.size() - 2).trimmed().compare(chiave, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The first '=' splits the line, so "Password = a=b" gives "a=b"; a line with no name
        // before '=' is dropped.
        const qsizetype uguale = riga.indexOf(u'=');
        if (dentro && uguale > 0)
            valori.append({riga.left(uguale).trimmed(), riga.mid(uguale + 1).trimmed()});
    }
    return valori;
}

QString LeggiValoreRegistro(Radice radice, const QString &chiave, const QString &nome, const QString &predefinito)
{
    QString valore = predefinito;
    // No early exit: going on to the end is what lets the later duplicate win.
    for (const auto &[n, v] : ElencaValoriRegistro(radice, chiave))
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            valore = v;
    return valore;
}

void ScriviValoreRegistro(Radice radice, const QString &chiave, const QString &nome, const QString &valore)
{
    if (radice == Radice::Utente) {
        const auto s = chiaveUtente(chiave);
        // One spelling of the name: the one already there, else the one given.
        QString scritto = nome;
        for (const QString &n : s->childKeys())
            if (n.compare(nome, Qt::CaseInsensitive) == 0)
                scritto = n;
        s->setValue(scritto, valore);
        // setValue may only fill the cache; sync forces the write, so that status can report a
        // failure.
        s->sync();
        if (s->status() != QSettings::NoError)
            throw Errore(NumeroErrore::RegistroNonScrivibile, Origine,
                         QStringLiteral("Impossibile scrivere %1 nelle impostazioni dell'utente (%2).")
                             .arg(nome, s->fileName()));
        return;
    }
    // The file holds a password: made owner-only before anything goes in.
    const QString file = fileOrigineDati();
    if (!QFile::exists(file)) {
        QFile nuovo(file);
        if (nuovo.open(QIODevice::WriteOnly))
            nuovo.close();
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const ModoUtente modo;
    if (!SQLWritePrivateProfileString(chiave.toUtf8().constData(), nome.toUtf8().constData(),
                                      valore.toUtf8().constData(), FileIni))
        throw Errore(NumeroErrore::RegistroNonScrivibile, Origine,
                     QStringLiteral("Impossibile scrivere %1 nell'origine dati %2 (%3): %4.")
                         .arg(nome, chiave, file, erroreInstallatore()));
    // Set again in case the write replaced the file. On failure the exception skips this step, but
    // the mode set before the write was already requested.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace impostazione::Registro
