#pragma once

#include "ArchivioLdv.h"
#include "ldv/RigaLdv.h"
#include "variazione/SchermoVariazione.h"

class Connessione;

namespace spedizioni {

// The note-change window's writes: the save of the fields on screen, with the
// hand-over of the delivery kind to the note's bordereaux, and the rimessa
// giro. Each joins the transaction open on the connection it is given; a lost
// connection is never retried (a rimessa giro is not safe to run twice).
namespace SalvataggioVariazione {

inline const QString Origine = QStringLiteral("Salva Variazioni");

// The columns the save writes, in the order of the screen, each by its write
// form: an empty field is not written (the column keeps its value) but the
// bordereau number, written NULL; a date or a time only when valid; a check
// box always; a list only with an entry chosen. Amounts, weight and parcels
// are read as the Italian locale shows them ("1.234,50"); a text that is no
// number raises error 13 naming its field.
RigaLdv colonne(const SchermoVariazione &schermo);

// Writes the fields into the note of `chiave` and the delivery kind into the
// bordereaux that carry it (matched by number and year). A note no longer there
// (changed or removed elsewhere) raises 513 and writes nothing; a value the
// server refuses becomes its field's message.
void Salva(Connessione &conn, const ChiaveLdv &chiave, const SchermoVariazione &schermo);

// Takes the note of `chiave` off its bordereaux: its history row copied from
// it, its links (of every branch's note of that number and year) removed, and
// the note itself not on a bordereau, its bordereau number, date and delivery
// date cleared. Returns false, writing nothing, when the note is not there.
bool RimessaGiro(Connessione &conn, const ChiaveLdv &chiave);

} // namespace SalvataggioVariazione

} // namespace spedizioni
