#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <utility>

class Connessione;

namespace spedizioni {

// The pickup window's own reads of the archive: a client's pickups for the
// search, and one pickup with its descriptions for the screen. Built on the
// archive's key condition and column lists.
namespace LettureRitiri {

// The pickups of `cliente` dated `data` (from `data` on when `dallaData`).
struct FiltroRitiri {
    Valore cliente;
    QDate data;
    bool dallaData = false;
};

// "Ricerca Ritiro": Numero_Ritiro, Destinatario, Data_Ritiro and Filiale, in
// number order (from a date: by date, then number). Notes never appear.
Recordset ritiriCliente(Connessione &conn, const FiltroRitiri &filtro);
// Its statement and values (to read its plan).
std::pair<QString, Parametri> istruzioneRitiriCliente(const FiltroRitiri &filtro);

// The stored pickup of `chiave` when it is the client's: every column, with the
// carrier's name (vettore), the extra service's description (SpeseAggiuntive)
// and the client's tariff description (DescrizioneTariffa), each empty when it
// has none; no row otherwise.
Recordset ritiroCliente(Connessione &conn, const ChiaveLdv &chiave, const Valore &cliente);

} // namespace LettureRitiri

} // namespace spedizioni
