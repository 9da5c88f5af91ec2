#pragma once

#include "db/Recordset.h"

#include <QDate>

class Connessione;

// One movement of a travel sheet as the movement view shows it: every column
// of `movfviaggio`, with its branch's Descrizione, its freight terms'
// Descrizione as Portodescrizione and its client's RagioneSociale. Found by
// number and date; a movement whose branch, freight terms or client is missing
// is not found (no row).
namespace MovimentoFoglio {

Recordset leggi(Connessione &conn, qint64 numero, const QDate &data);

} // namespace MovimentoFoglio
