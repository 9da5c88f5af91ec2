#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>

class Connessione;

namespace giacenza {

// The reads of the new held-goods window: the note with the record it is held
// under, the client's name, a branch's name. Every search is limited to the
// notes of the client in the client box, so that the record's client is the
// note's.
namespace LettureGiacenza {

// The note statement's select list: every column of the note (l) and of its
// record (g), the carrier's name as `Vettore`, the note branch's as `filiale`
// and the line's as `linea`.
QString colonneNota();
// Its FROM clause: the note LEFT JOIN its record, branch, line and carrier.
QString originiNota();

// The client's note of branch, number and date; no row when none.
Recordset notaPerNumero(Connessione &conn, qint64 cliente, const QString &filiale, const QString &numero,
                        const QDate &data);
// The client's note of branch, sender's reference and its date.
Recordset notaPerRiferimento(Connessione &conn, qint64 cliente, const QString &filiale, const QString &riferimento,
                             const QDate &data);
// The client's note by its full key (a note picked from a list).
Recordset notaPerChiave(Connessione &conn, qint64 cliente, const ChiaveLdv &chiave);

// The branch's name; empty when no branch has the code.
QString descrizioneFiliale(Connessione &conn, const QString &codice);

} // namespace LettureGiacenza

} // namespace giacenza
