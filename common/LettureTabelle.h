#pragma once

#include "Decimale.h"
#include "db/Connessione.h"

#include <QString>
#include <optional>

// Single values every library looks up in the company's tables.
namespace LettureTabelle {

// FAIVA of the invoicing terms of kind ("C" clients), party and tariff code.
// No matching row raises error 3021.
qint64 AliquotaIvaTariffa(Connessione &conn, const QString &tipo, const QString &codice, const QString &tariffa);
// The last travel-sheet number of the settings row.
QString UltimoFoglioViaggio(const QString &stringaConnessione);
// The zone's kilometres; 0 for a zone that does not exist.
Decimale KmZona(Connessione &conn, const QString &codiceZona);
// The client's name (clien.RagioneSociale); none when no client has the code.
std::optional<QString> RagioneSocialeCliente(Connessione &conn, qint64 codice);

} // namespace LettureTabelle
