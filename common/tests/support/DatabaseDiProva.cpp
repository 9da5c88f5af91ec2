/*
 * Creates throwaway databases on the server described by the environment and drops them again.
 * Each constructor settles on a server and a name, then runs a schema script there; connection
 * strings are later put together from those two values. The server settings are read first, so
 * without a port nothing is created.
 */
#include "DatabaseDiProva.h"

#include "EsecutoreScript.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtGlobal>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

StringaConnessione serverDiProva()
{
    const QString porta = qEnvironmentVariable("KOLVEX_DB_PORT");
    // The port is the one setting whose absence stops the run; host and user have defaults, and a
    // missing password stays empty.
    if (porta.isEmpty())
        throw std::runtime_error("KOLVEX_DB_PORT is not set: run the suites through ./test");
    StringaConnessione s;
    s.server = qEnvironmentVariable("KOLVEX_DB_HOST", QStringLiteral("127.0.0.1"));
    s.porta = porta.toInt();
    s.utente = qEnvironmentVariable("KOLVEX_DB_USER", QStringLiteral("kolvex"));
    s.password = qEnvironmentVariable("KOLVEX_DB_PASSWORD");
    return s;
}

namespace {

QString nomeNuovo()
{
    // The counter separates databases of one process, the pid separates processes, and the random
    // part avoids leftovers of an earlier process with the same pid. The third name of process
    // 4321 could be "kolvext_4321_2_77".
    static std::atomic<int> contatore{0};
    return QStringLiteral("kolvext_%1_%2_%3")
        .arg(::getpid())
        .arg(contatore++)
        .arg(QRandomGenerator::global()->bounded(1000000));
}

} // namespace

StringaConnessione serverSpento()
{
    // A port the system has just handed out and taken back.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves port 0, which asks the system to pick a free one; getsockname then
    // tells which.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr *>(&indirizzo), &lunghezza) != 0) {
        if (s >= 0)
            ::close(s);
        throw std::runtime_error("no free port for a server that is not there");
    }
    ::close(s);
    // User and password stay those of the test server, so KOLVEX_DB_PORT is needed here too.
    StringaConnessione spento = serverDiProva();
    spento.server = QStringLiteral("127.0.0.1");
    spento.porta = ntohs(indirizzo.sin_port);
    return spento;
}

QString DatabaseDiProva::percorsoSorgenti(const QString &relativo)
{
    return QDir(QStringLiteral(KOLVEX_SORGENTI)).filePath(relativo);
}

DatabaseDiProva::DatabaseDiProva(const QString &scriptSchema) : m_server(serverDiProva())
{
    m_nome = nomeNuovo();
    EsecutoreScript::esegui(m_server, percorsoSorgenti(scriptSchema), m_nome);
}

DatabaseDiProva::DatabaseDiProva(bool conDatiDemo) : DatabaseDiProva(serverDiProva(), conDatiDemo) {}

DatabaseDiProva::DatabaseDiProva(const StringaConnessione &server, bool conDatiDemo, const QString &nome)
    : m_server(server), m_nome(nome.isEmpty() ? nomeNuovo() : nome)
{
    // The schema goes first, because the demo script works on the same database.
    EsecutoreScript::esegui(m_server, percorsoSorgenti(QStringLiteral("sql/kolvex.sql")), m_nome);
    if (conDatiDemo)
        EsecutoreScript::esegui(m_server, percorsoSorgenti(QStringLiteral("sql/demo.sql")), m_nome);
}

DatabaseDiProva::~DatabaseDiProva()
{
    try {
        // IF EXISTS covers a test that has already dropped its database. Exceptions are swallowed
        // because one leaving a destructor would end the program.
        EsecutoreScript::eseguiTesto(m_server, QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(m_nome));
    } catch (...) {
        // The server goes away with the test run anyway.
    }
}

QString DatabaseDiProva::stringaConnessione() const
{
    StringaConnessione s = m_server;
    s.database = m_nome;
    return s.componi();
}

std::unique_ptr<Connessione> DatabaseDiProva::connetti() const
{
    return std::make_unique<Connessione>(stringaConnessione());
}
