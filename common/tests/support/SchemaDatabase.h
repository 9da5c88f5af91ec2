#pragma once

#include "db/Connessione.h"

class DatabaseDiProva;

#include <QStringList>
#include <utility>

// The rows of a query, each as its values joined by '|' (NULL as "NULL").
QStringList righeDi(Connessione &conn, const QString &sql, const Parametri &parametri = {});

// What the schema of a database is made of, one line per table, column, key
// part, foreign key, view, routine, routine parameter and trigger, with the
// character sets and collations of each and the database's own name taken out of
// the view definitions: two databases with equal lines have one schema.
QStringList schemaDi(Connessione &conn, const QString &database);

// Runs the tool ./run uses to bring a company to the scripts of `cartella`, the
// connection string on standard input: its exit code and what it wrote on
// standard error.
std::pair<int, QString> aggiornaSchema(const QString &cartella, const DatabaseDiProva &db);
