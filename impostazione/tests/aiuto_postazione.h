#pragma once

#include "ArchivioDitte.h"
#include "StringaConnessione.h"
#include "db/Connessione.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>

namespace impostazione {

// A workstation of the test's own: a home folder (HOME, ODBCINI for the user
// data sources, the user's QSettings), a temporary folder (TMPDIR) and a data
// folder (KOLVOPC_HOME) holding the delivered settings file and the two
// creation scripts, as ./run fills it. The environment is given back when it goes.
class PostazioneDiProva
{
public:
    PostazioneDiProva();
    ~PostazioneDiProva();
    PostazioneDiProva(const PostazioneDiProva &) = delete;
    PostazioneDiProva &operator=(const PostazioneDiProva &) = delete;

    QString casa() const;
    QString temporanea() const;
    QString dati() const;
    QString dato(const QString &file) const;
    QString fileOrigineDati() const;

    // [DataBase] Stringa pointing at the test server, as ./run writes it.
    void scriviStringa(const QString &database = QStringLiteral("Kolvex01"));
    QString stringa() const;
    // The company in use of the user's program key.
    QString ditta() const;
    // A value of the data source Kolvex.
    QString origine(const QString &nome) const;
    // A small bitmap logo of the data folder.
    void scriviLogo(const QString &file) const;

private:
    QTemporaryDir m_radice;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_ambiente;
};

// The permission bits of a file (0600: its owner only).
int modoFile(const QString &percorso);

// The test server without the companies database and the companies Q4 and Q5,
// before the test and after it; the companies database made and filled on request.
class ServerPulito
{
public:
    ServerPulito();
    ~ServerPulito();
    ServerPulito(const ServerPulito &) = delete;
    ServerPulito &operator=(const ServerPulito &) = delete;

    void creaRegistro() const;
    void registra(const Ditta &ditta, int numeroCopie = 1, int stampaLogo = -1) const;
    std::unique_ptr<Connessione> connetti(const QString &database) const;
    bool esisteDatabase(const QString &database) const;

private:
    void pulisci() const;
};

} // namespace impostazione
