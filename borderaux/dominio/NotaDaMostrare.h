#pragma once

#include "db/Recordset.h"

#include <QDate>

class Connessione;

namespace borderaux {

// The note the bordereau editor's note view shows: the note of that number
// and date (the first branch's) with its branch's description (`Filiale`) and
// its freight terms' (`Portodescrizione`), the view's columns in its order;
// no row when there is none, or its branch or freight terms are missing.
Recordset notaDaMostrare(Connessione &conn, qint64 numero, const QDate &data);

} // namespace borderaux
