#pragma once

#include "StringaConnessione.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <sys/types.h>

// A MariaDB server of one test's own, started by scripts/db-server in a private
// folder, for tests that stop, restart or freeze the server: the suites share
// the test server and must never see it go away. It has the application account
// of the test server, so company databases are made on it as on that one.
class ServerPrivato
{
public:
    ServerPrivato();
    // Stopped whatever the test's outcome (frozen, it is let go on first).
    ~ServerPrivato();
    ServerPrivato(const ServerPrivato &) = delete;
    ServerPrivato &operator=(const ServerPrivato &) = delete;

    // The application account on this server, no database chosen.
    StringaConnessione server() const;
    int porta() const { return m_porta; }

    // Statements run as the server's administrator.
    void sql(const QByteArray &istruzioni);

    // Stops the server (SIGTERM, waiting for it to end) and starts it again on
    // the same port: every open connection is lost.
    void riavvia();
    // Kills the server (SIGKILL: no shutdown, as in a crash) and, after `fermo`,
    // starts it again on the same port, where it recovers what was committed.
    void uccidiERiavvia(std::chrono::milliseconds fermo = {});
    // Freezes the server (SIGSTOP); returns once it is stopped, since a reply
    // already on its way could otherwise still arrive.
    void ferma();
    void riprendi();
    // `db-server stop` and `db-server start` on the same port, one at a time.
    void arresta();
    void riparti();

    // The PID file of scripts/db-server, and the process it names.
    QString filePid() const;
    pid_t processo() const;
    // The state letter of /proc/PID/stat, 0 when there is no such process.
    static char stato(pid_t pid);

private:
    QString cartella() const;
    void avvia(const QStringList &porta = {});
    void dbServer(const QStringList &argomenti, const QByteArray &ingresso = {});

    QTemporaryDir m_cartella{QStringLiteral("/tmp/kvs.XXXXXX")};
    QString m_password;
    int m_porta = 0;
};

// Lets a frozen server go on whatever the test's outcome.
struct Ripresa {
    ServerPrivato &server;
    ~Ripresa() { server.riprendi(); }
};
