#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

class Connessione;

namespace spedizioni {

// The reads of the shipments library's travel-sheet windows (the viewer and
// the reprint window), built on the travel-sheet and bordereau gateways' key
// conditions and column lists.
namespace LettureFogli {

// The last sheet saved: the highest number and, apart, the latest date of the
// sheets that carry at least one movement; none when no sheet does.
struct UltimoFoglio {
    qint64 numero = 0;
    QDate data;
};
std::optional<UltimoFoglio> ultimoFoglio(Connessione &conn);

// The client's name; none when no client has the code.
std::optional<QString> ragioneSocialeCliente(Connessione &conn, qint64 cliente);

// The client's sheets numbered `numero` dated in `anno` (a sheet counts when
// one of its movements is the client's), as Num_Borderau, Data_borderau,
// targaMotrice, TargaRimorchio, autista; the newest first.
Recordset fogliCliente(Connessione &conn, qint64 numero, qint64 cliente, int anno);

// The lookup of the client's older travel sheets, kept as bordereaux marked
// FoglioViaggio 'TRUE' that carry one of the client's notes, dated in `anno`:
// Num_Borderau, Data_borderau, targa, autista, TipoBorderau.
std::pair<QString, Parametri> fogliPrecedenti(qint64 cliente, int anno);

// Every movement of the sheet of that number and date whose client is in the
// client table, whatever the client: idborderau, Num_LDV, Cliente, Linea_1,
// Linea_2, Destinatario, Data_emissione, Colli, Peso, in number order.
Recordset movimentiPerNumero(Connessione &conn, qint64 numero, const QDate &data);

} // namespace LettureFogli

} // namespace spedizioni
