#pragma once

#include "db/Recordset.h"

#include <QString>
#include <optional>

class Connessione;
struct ChiaveLdv;

namespace spedizioni {

// The rows of a pre-printed layout and the notes printed on it.
namespace ModelloPrefincato {

// How [ModuloPrefincato] TRASPORTATORE names the carrier: by its
// trasportatori.IdTrasportatore (the entry window), or by that or else by its
// Nominativo (notes stored from a record).
enum class Trasportatore { PerIdentificativo, PerIdentificativoONominativo };

// Campo, Altezza, Larghezza, DistDaBordoSin, DistMargSup and CampoDB of the
// layout of that document type and carrier (both compared as text). A carrier
// found by its identifier comes first: its name is tried only when no layout
// is found by identifier.
Recordset campi(Connessione &conn, const QString &tipoDocumento, const QString &trasportatore, Trasportatore chiave);

// The distinct notes of the work table with the freight terms' `descrizione`;
// a note whose freight terms are missing is left out. With `solo`, only that note.
Recordset note(Connessione &conn, const QString &tabella, const ChiaveLdv *solo = nullptr);

} // namespace ModelloPrefincato

} // namespace spedizioni
