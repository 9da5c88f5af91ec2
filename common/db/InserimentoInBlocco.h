#pragma once

#include "db/Valore.h"

#include <QString>
#include <memory>

class Connessione;

// One INSERT … VALUES (?, …) run over many rows in one round trip, through ODBC
// parameter arrays: each marker is bound once per block to a column of values,
// whole numbers as 64-bit integers and everything else as UTF-8 text (exact
// amounts and dates in the form the server reads exactly), so that the driver
// converts nothing value by value. Values are bound, never spliced. Runs on the
// connection given, inside its open transaction if any.
class InserimentoInBlocco
{
public:
    InserimentoInBlocco(Connessione &conn, const QString &sql, int parametriPerRiga);
    ~InserimentoInBlocco();
    InserimentoInBlocco(const InserimentoInBlocco &) = delete;
    InserimentoInBlocco &operator=(const InserimentoInBlocco &) = delete;

    // Inserts the rows of `valori`, one after another with parametriPerRiga
    // values each (in the markers' order); returns the rows sent. A row the
    // server refuses raises its error.
    qint64 esegui(const Parametri &valori);

private:
    struct Colonne;
    void scarta();

    Connessione &m_conn;
    QString m_sql;
    int m_parametri;
    void *m_stmt = nullptr;
    std::unique_ptr<Colonne> m_colonne;
};
