/*
 * Runs a private MariaDB server by calling the scripts/db-server script and by sending signals to
 * the process named in its PID file. The constructor starts the server, reads the port it was
 * given from the env file and creates the application account; restarts then pass that same port,
 * so connection strings already handed out stay good. Starting, stopping and administrator SQL all
 * go through dbServer, which blocks and throws on failure. Killing and freezing bypass the script
 * and poll /proc until the signal has taken effect.
 */
#include "ServerPrivato.h"

#include "DatabaseDiProva.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace {

// Takes the first line that begins with the key and '=': "PORTA=3310" gives "3310" for PORTA. An
// unreadable file or an absent key gives an empty value, which the constructor turns into port 0
// and refuses.
QByteArray valore(const QString &file, const QByteArray &chiave)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith(chiave + '='))
            return riga.mid(chiave.size() + 1).trimmed();
    return {};
}

} // namespace

ServerPrivato::ServerPrivato() : m_password(QUuid::createUuid().toString(QUuid::Id128))
{
    if (!m_cartella.isValid())
        throw std::runtime_error("ServerPrivato: cartella temporanea non creata");
    // A first setup that failed (it has crashed under load) is tried once more.
    try {
        avvia();
    } catch (const std::runtime_error &) {
        // Stopped before its folder is removed, so that no half-started server is still using the
        // files. A failure of the second start leaves the constructor as an exception.
        dbServer({QStringLiteral("stop"), cartella()});
        QDir(cartella()).removeRecursively();
        avvia();
    }
    m_porta = valore(cartella() + QStringLiteral("/env"), "KOLVEX_DB_PORT").toInt();
    // A PID of 0 or 1 is refused because kill() would take 0 as the caller's whole process group,
    // and 1 is the init process.
    if (m_porta <= 0 || processo() <= 1)
        throw std::runtime_error("ServerPrivato: server senza processo o porta");
    dbServer({QStringLiteral("utente"), cartella(), serverDiProva().utente}, m_password.toUtf8() + '\n');
}

ServerPrivato::~ServerPrivato()
{
    // A stopped process does not act on SIGTERM until it is continued, so this must come before
    // the stop.
    riprendi();
    try {
        dbServer({QStringLiteral("stop"), cartella()});
    } catch (...) {
        // Nothing more to do: the folder goes with the object.
    }
}

StringaConnessione ServerPrivato::server() const
{
    // The fields not replaced below, the user name among them, stay those of the shared test
    // server; the constructor created the account under that same name.
    StringaConnessione s = serverDiProva();
    s.server = QStringLiteral("127.0.0.1");
    s.porta = m_porta;
    s.password = m_password;
    return s;
}

void ServerPrivato::sql(const QByteArray &istruzioni)
{
    dbServer({QStringLiteral("sql"), cartella()}, istruzioni);
}

void ServerPrivato::riavvia()
{
    arresta();
    riparti();
}

void ServerPrivato::arresta()
{
    dbServer({QStringLiteral("stop"), cartella()});
}

void ServerPrivato::riparti()
{
    avvia({QString::number(m_porta)});
}

void ServerPrivato::uccidiERiavvia(std::chrono::milliseconds fermo)
{
    const pid_t pid = processo();
    ::kill(pid, SIGKILL);
    // Gone, or a zombie nobody reaps: either way its port and files are free.
    for (int i = 0; stato(pid) != 0 && stato(pid) != 'Z'; ++i) {
        // kill() returns before the process has ended, so its state is polled every millisecond,
        // for at least ten seconds before giving up.
        if (i == 10000)
            throw std::runtime_error("il server ucciso non finisce");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After SIGKILL the server cannot remove its own PID file, and the old number must not be
    // taken for that of the next server.
    QFile::remove(filePid());
    std::this_thread::sleep_for(fermo);
    avvia({QString::number(m_porta)});
}

void ServerPrivato::ferma()
{
    const pid_t pid = processo();
    ::kill(pid, SIGSTOP);
    // SIGSTOP also takes effect after kill() has returned; 'T' in /proc is the proof that the
    // process has stopped.
    for (int i = 0; i < 1000; ++i) {
        if (stato(pid) == 'T')
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("il server non si è fermato");
}

char ServerPrivato::stato(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray riga = f.readAll();
    // The process name stands in parentheses and may itself contain spaces or ')', so the search
    // is for the last one. In "4242 (mariadbd) S 1" it is at index 14 and the state letter at 16.
    const qsizetype dopoNome = riga.lastIndexOf(')');
    return dopoNome >= 0 && riga.size() > dopoNome + 2 ? riga[dopoNome + 2] : 0;
}

void ServerPrivato::riprendi()
{
    // Without a PID file processo() gives 0, and the test program's own process group would get
    // the signal. On a server that is not frozen SIGCONT changes nothing, so this can be called at
    // any time.
    if (const pid_t pid = processo(); pid > 1)
        ::kill(pid, SIGCONT);
}

QString ServerPrivato::cartella() const
{
    return m_cartella.filePath(QStringLiteral("db"));
}

QString ServerPrivato::filePid() const
{
    return cartella() + QStringLiteral("/mariadbd.pid");
}

// With no port given, as in the constructor, the choice is left to the script.
void ServerPrivato::avvia(const QStringList &porta)
{
    dbServer(QStringList{QStringLiteral("--prove"), QStringLiteral("start"), cartella()} + porta);
}

void ServerPrivato::dbServer(const QStringList &argomenti, const QByteArray &ingresso)
{
    QProcess p;
    // Temporary files of its own, apart from every other server's.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), m_cartella.path());
    p.setProcessEnvironment(ambiente);
    p.start(DatabaseDiProva::percorsoSorgenti(QStringLiteral("scripts/db-server")), argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    // A script that cannot be started also ends here, since waitForFinished then returns false.
    // The message quotes the arguments and standard error but not the input, which may hold the
    // password.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("db-server " + argomenti.join(u' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
}

// Read from the file at each call, as the number changes with every restart. A file that cannot be
// opened, or whose text is not a number, gives 0.
pid_t ServerPrivato::processo() const
{
    QFile pid(filePid());
    return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().trimmed().toLong()) : 0;
}
