#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace spedizioni {

// The note-change window's own reads; every value bound.
namespace LettureVariazione {

// The note of `chiave` dated `data`, every column of letve00f with its branch's
// name (filDesc), its client's name (cliente) and its carrier's (vettore, NULL
// for a carrier not among the suppliers). No row when the note, its branch or
// its client is missing.
Recordset nota(Connessione &conn, const ChiaveLdv &chiave, const QDate &data);

// fadefa of the first tariff row with that code, whatever its client.
std::optional<QString> descrizioneTariffa(Connessione &conn, const QString &codice);
// Descrizione of the extra service with that code.
std::optional<QString> descrizioneServizio(Connessione &conn, const QString &codice);

} // namespace LettureVariazione

} // namespace spedizioni
