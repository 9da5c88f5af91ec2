#pragma once

#include "StringaConnessione.h"

#include <QString>
#include <QTemporaryDir>

// A MariaDB server of one test's own, started by scripts/db-server in a private
// folder, for tests that stop, restart or freeze the server: the suites share
// the test server and must never see it go away. It has the application account
// of the test server, so company databases are made on it as on that one.
class ServerPrivato
{
public:
    ServerPrivato();
    ~ServerPrivato();
    ServerPrivato(const ServerPrivato &) = delete;
    ServerPrivato &operator=(const ServerPrivato &) = delete;

    // The application account on this server, no database chosen.
    StringaConnessione server() const;
    int porta() const { return m_porta; }

    // Stops the server (SIGTERM, waiting for it to end) and starts it again on
    // the same port: every open connection is lost.
    void riavvia();

private:
    void dbServer(const QStringList &argomenti, const QByteArray &ingresso = {});
    void leggiAmbiente();

    QTemporaryDir m_cartella{QStringLiteral("/tmp/kvs.XXXXXX")};
    QString m_password;
    int m_porta = 0;
};
