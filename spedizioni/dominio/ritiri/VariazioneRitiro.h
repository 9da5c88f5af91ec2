#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "ldv/RigaLdv.h"
#include "ritiri/NuovoRitiro.h"

class Connessione;

namespace spedizioni {

// Writes the screen of the pickup window back over a stored pickup
// (SalvaVariazioneRitiro): the consignee, carrier and lines, goods, sender's
// reference and its date, freight terms, quantities, tariff, sender, cost,
// notes, the extra service's code and amount, the goods' value, and the date of
// arrival at the branch when the box holds one; never the pickup's key, date,
// client or invoice. Every text is converted before anything is written: a
// weight, parcel count or reference date that cannot be used is refused naming
// its field, with the row left as it was. Numbers are rounded to the cent.
namespace VariazioneRitiro {

inline const QString Origine = QStringLiteral("Salva Variazione Ritiro");

// The columns a change writes, with their values, in the order written.
RigaLdv colonne(const NuovoRitiro &schermo);

// The change, one statement inside the transaction open on `conn`; a key that
// matches no row is reported, nothing written.
void Salva(Connessione &conn, const ChiaveLdv &chiave, const NuovoRitiro &schermo);

// The same on a connection and a transaction of its own.
void SalvaVariazioneRitiro(const ContestoLibreria &contesto, const ChiaveLdv &chiave, const NuovoRitiro &schermo);

} // namespace VariazioneRitiro

} // namespace spedizioni
