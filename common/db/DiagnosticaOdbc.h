#pragma once

#include <QString>

// For the classes of db/ that call ODBC themselves: raises the ErroreDatabase
// of a failed call (`risultato` an SQLRETURN, `tipoHandle` SQL_HANDLE_STMT or
// SQL_HANDLE_DBC) with the server's number, SQLSTATE and text, as Connessione does.
void verificaOdbc(short risultato, short tipoHandle, void *handle, const QString &istruzione,
                  const QString &operazione);
