#pragma once

#include "db/Connessione.h"
#include "db/Recordset.h"

#include <memory>

// Opens a connection and the rows of a table or statement, and closes them:
// a thin layer over Connessione. Set the connection string, open the
// connection, set the mode and the source, open the recordset; read; close the
// recordset and the connection. Every failure is raised to the caller.
//
// The rows are read into memory (positioned on the first; with none both eof()
// and bof() hold). Mode 1 callers store their changes with statements over the
// same open connection: conn->esegui("UPDATE ... WHERE ... = ?", {...}).
class TableAccessProvider
{
public:
    enum Modo { Aggiornabile = 1, SolaLettura = 2 };

    // A table name (checked as an identifier: all its rows, every column of
    // ColonneTabelle's list) or a statement with its bound values.
    void setSorgente(const QString &tabellaOIstruzione, const Parametri &parametri = {});
    void setStringaConnessione(const QString &stringaConnessione) { m_stringa = stringaConnessione; }
    void setModo(int modo) { m_modo = modo; }
    int modo() const { return m_modo; }

    void ApriConnessione(std::unique_ptr<Connessione> &conn) const;
    // The connection must have been opened by ApriConnessione.
    void ApriRecordset(std::unique_ptr<Connessione> &conn, Recordset &rs) const;
    void ChiudiRecordset(Recordset &rs) const;
    void ChiudiConnessione(std::unique_ptr<Connessione> &conn) const;

    // The statement the source stands for.
    QString istruzione() const;

private:
    QString m_sorgente;
    Parametri m_parametri;
    QString m_stringa;
    int m_modo = SolaLettura;
};
