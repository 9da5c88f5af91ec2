#include "DatabaseDiProva.h"
#include "StringaConnessione.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

// A server of the test's own, frozen with SIGSTOP: the suites share the test
// server and must not see it stop.

namespace {

using namespace std::chrono;

class ServerPrivato
{
public:
    ServerPrivato()
    {
        // A first setup that failed (it has crashed under load) is tried once more.
        try {
            esegui({QStringLiteral("--prove"), QStringLiteral("start"), cartella()});
        } catch (const std::runtime_error &) {
            esegui({QStringLiteral("stop"), cartella()});
            QDir(cartella()).removeRecursively();
            esegui({QStringLiteral("--prove"), QStringLiteral("start"), cartella()});
        }
        QFile env(m_cartella.filePath(QStringLiteral("db/env")));
        env.open(QIODevice::ReadOnly);
        for (const QByteArray &riga : env.readAll().split('\n'))
            if (riga.startsWith("KOLVEX_DB_PORT="))
                m_porta = riga.mid(15).toInt();
        QFile pid(m_cartella.filePath(QStringLiteral("db/mariadbd.pid")));
        pid.open(QIODevice::ReadOnly);
        m_pid = pid_t(pid.readAll().trimmed().toLong());
        if (m_pid <= 1 || m_porta <= 0)
            throw std::runtime_error("server privato senza processo o porta");
        esegui({QStringLiteral("utente"), cartella(), QStringLiteral("prova")}, "prova\n");
        esegui({QStringLiteral("sql"), cartella()},
               "CREATE DATABASE kolvexfermo; CREATE TABLE kolvexfermo.righe (id INT PRIMARY KEY) ENGINE=InnoDB;");
    }
    ~ServerPrivato()
    {
        riprendi();
        try {
            esegui({QStringLiteral("stop"), cartella()});
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    }

    QString stringa(const QString &opzioni = {}) const
    {
        StringaConnessione s;
        s.porta = m_porta;
        s.database = QStringLiteral("kolvexfermo");
        s.utente = QStringLiteral("prova");
        s.password = QStringLiteral("prova");
        return s.componi() + opzioni;
    }

    // Returns once the server is stopped: a reply already on its way could
    // otherwise still arrive.
    void ferma()
    {
        ::kill(m_pid, SIGSTOP);
        QFile stato(QStringLiteral("/proc/%1/stat").arg(m_pid));
        for (int i = 0; i < 1000; ++i) {
            stato.open(QIODevice::ReadOnly);
            const QByteArray riga = stato.readAll();
            stato.close();
            const qsizetype dopoNome = riga.lastIndexOf(')');
            if (dopoNome >= 0 && riga.mid(dopoNome + 2, 1) == "T")
                return;
            std::this_thread::sleep_for(milliseconds(1));
        }
        throw std::runtime_error("il server non si è fermato");
    }
    void riprendi() { ::kill(m_pid, SIGCONT); }

private:
    QString cartella() const { return m_cartella.filePath(QStringLiteral("db")); }
    void esegui(const QStringList &argomenti, const QByteArray &ingresso = {})
    {
        QProcess p;
        // Temporary files of its own, apart from every other server's.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TMPDIR"), m_cartella.path());
        p.setProcessEnvironment(ambiente);
        p.start(DatabaseDiProva::percorsoSorgenti(QStringLiteral("scripts/db-server")), argomenti);
        p.write(ingresso);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            throw std::runtime_error("db-server " + argomenti.join(u' ').toStdString() + ": "
                                     + p.readAllStandardError().toStdString());
    }

    QTemporaryDir m_cartella{QStringLiteral("/tmp/kvf.XXXXXX")};
    int m_porta = 0;
    pid_t m_pid = 0;
};

// Starts the server again whatever the test's outcome.
struct Ripresa {
    ServerPrivato &server;
    ~Ripresa() { server.riprendi(); }
};

template<typename F>
std::pair<std::optional<ErroreDatabase>, duration<double>> misura(F &&operazione)
{
    const auto inizio = steady_clock::now();
    try {
        operazione();
    } catch (const ErroreDatabase &e) {
        return {e, steady_clock::now() - inizio};
    }
    return {std::nullopt, steady_clock::now() - inizio};
}

void attesoNonRisponde(const std::optional<ErroreDatabase> &e, duration<double> durata, seconds attesa)
{
    ASSERT_TRUE(e.has_value()) << "nessun errore";
    EXPECT_TRUE(e->descrizione().contains(QStringLiteral("il server non risponde"))) << e->descrizione().toStdString();
    EXPECT_FALSE(e->descrizione().contains(QStringLiteral("Lost connection")));
    EXPECT_TRUE(e->diagnostica().contains(QStringLiteral("Lost connection"))) << e->diagnostica().toStdString();
    EXPECT_FALSE(e->diagnostica().contains(QStringLiteral("PWD"))) << e->diagnostica().toStdString();
    EXPECT_GE(durata, attesa - milliseconds(200));
    EXPECT_LT(durata, attesa + seconds(3));
}

// One server for every case: starting one is the slow part.
TEST(ServerFermo, AttesaLimitata)
{
    ServerPrivato server;

    // A statement sent to a server that froze meanwhile fails after the read wait,
    // with the clear message; the transaction it was part of leaves nothing behind
    // once the server runs again.
    {
        const TempiAttesa tempi{2, 2, 2};
        Connessione conn(tempi.applica(server.stringa()));
        conn.iniziaTransazione();
        conn.esegui(QStringLiteral("INSERT INTO righe (id) VALUES (1)"));
        Istruzione inserisci(conn, QStringLiteral("INSERT INTO righe (id) VALUES (?)"));
        server.ferma();
        Ripresa ripresa{server};
        const auto [errore, durata] = misura([&] { inserisci.esegui({2}); });
        attesoNonRisponde(errore, durata, seconds(tempi.lettura));
    }
    {
        Connessione verifica(server.stringa());
        EXPECT_EQ(verifica.scalare(QStringLiteral("SELECT COUNT(*) FROM righe")).intero(), 0);
    }

    // Connecting to a frozen server gives up after the connection string's wait,
    // the one the caller gives instead, or the default when neither says.
    struct Caso {
        QString opzioni;
        int secondiAttesa;
        seconds atteso;
    };
    const Caso casi[] = {
        {QStringLiteral(";CONN_TIMEOUT=2"), 0, seconds(2)},
        {QStringLiteral(";CONN_TIMEOUT=20"), 1, seconds(1)},
        {QString(), 0, seconds(TempiAttesa().connessione)},
    };
    server.ferma();
    Ripresa ripresa{server};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.opzioni.toStdString());
        const auto [errore, durata] = misura([&] { Connessione(server.stringa(c.opzioni), c.secondiAttesa); });
        attesoNonRisponde(errore, durata, c.atteso);
    }
}

} // namespace
