#pragma once

#include "StringaConnessione.h"
#include "db/Connessione.h"

#include <QString>
#include <memory>

// The test server named by KOLVEX_DB_HOST, KOLVEX_DB_PORT, KOLVEX_DB_USER and
// KOLVEX_DB_PASSWORD (set by ./test).
StringaConnessione serverDiProva();
// The same server's address with a port where nothing listens: every
// connection through it is refused, as when the server has gone.
StringaConnessione serverSpento();

// A company database created for one suite from sql/kolvex.sql (and the demo
// seed when asked), under a unique name, dropped when the object goes.
class DatabaseDiProva
{
public:
    explicit DatabaseDiProva(bool conDatiDemo = false);
    // On another server (one of the test's own), under a name of the test's
    // when given (a company's database "Kolvex" + code).
    DatabaseDiProva(const StringaConnessione &server, bool conDatiDemo, const QString &nome = {});
    // Created from another schema script of the tree (an earlier version).
    explicit DatabaseDiProva(const QString &scriptSchema);
    // A string literal would pick the bool constructor.
    DatabaseDiProva(const char *) = delete;
    ~DatabaseDiProva();
    DatabaseDiProva(const DatabaseDiProva &) = delete;
    DatabaseDiProva &operator=(const DatabaseDiProva &) = delete;

    const QString &nome() const { return m_nome; }
    QString stringaConnessione() const;
    std::unique_ptr<Connessione> connetti() const;

    static QString percorsoSorgenti(const QString &relativo);

private:
    StringaConnessione m_server;
    QString m_nome;
};
