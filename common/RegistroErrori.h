#pragma once

#include <QString>
#include <exception>

// The error log of the data folder, `kolvopc.log`, readable by its owner only:
// one line for each error the windows report, with what the message leaves
// out (the server's number, the SQLSTATE, the statement). Passwords and
// connection strings are never written. Writing the log never fails the caller.
namespace RegistroErrori {

// The log file: kolvopc.log in the folder set, else in the data folder.
QString percorso();
// Puts the log in `cartella`; empty goes back to the data folder.
void impostaCartella(const QString &cartella);

// Appends the entry of error `e`, met in `dove` (the window, the action).
void scrivi(const QString &dove, const std::exception &e);
// Appends an entry made of `testo`.
void scrivi(const QString &dove, const QString &testo);

// What the log holds of `e`: source, number, SQLSTATE, description, statement.
QString diagnostica(const std::exception &e);

// `testo` with every password replaced by asterisks: the values of PWD=… and
// PASSWORD=… (braced ones too), of IDENTIFIED BY [PASSWORD] '…', IDENTIFIED
// WITH|VIA … BY|AS|USING '…', SET PASSWORD … = '…', PASSWORD('…'), and a
// client's -p….
QString senzaSegreti(QString testo);

} // namespace RegistroErrori
