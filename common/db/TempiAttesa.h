#pragma once

#include <QString>

// How long a connection waits for the server, in seconds: to connect, for each
// reply and for each send. A frozen server or a half-open connection then ends
// in an error instead of a window that no longer answers.
struct TempiAttesa {
    int connessione = 5;
    int lettura = 30;
    int scrittura = 30;

    // [DataBase] TimeoutConnessione, TimeoutLettura and TimeoutScrittura of the
    // settings file; a missing key, or one that is no positive whole number, keeps
    // the default.
    static TempiAttesa daImpostazioni(const QString &percorsoFileIni);
    // CONN_TIMEOUT, READ_TIMEOUT and WRITE_TIMEOUT of a connection string, with the
    // same rule.
    static TempiAttesa daStringa(const QString &stringaConnessione);
    // The connection string with these three options, in place of its own.
    QString applica(const QString &stringaConnessione) const;

    friend bool operator==(const TempiAttesa &, const TempiAttesa &) = default;
};
