#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "CostiGiacenza.h"
#include "db/Recordset.h"

#include <QDate>
#include <optional>
#include <vector>

class Connessione;

namespace giacenza {

// The reads of the management and redelivery windows: a record with its note,
// the storage terms of a note's client, the notes held under a record.
namespace LettureGestione {

// The record of that number and held-goods date with its note, in the columns
// of LettureGiacenza::colonneNota(); no row when none.
Recordset giacenzaPerNumero(Connessione &conn, qint64 numero, const QDate &data);

// The storage terms of the note's client for the note's tariff table, read
// through the note by its full key; none when the client has no such terms.
std::optional<CondizioniGiacenza> condizioniNota(Connessione &conn, const ChiaveLdv &nota);

// The notes that belong to a record (the held note and every redelivery or
// return issued from it) and the record's release date.
struct NoteGiacenza {
    qint64 note = 0;
    QDate dataBuonFine;
    friend bool operator==(const NoteGiacenza &, const NoteGiacenza &) = default;
};
NoteGiacenza noteGiacenza(Connessione &conn, const ChiaveGiacenza &chiave);

// The freight terms of `porto` in code order: code and description.
struct Porto {
    int codice = 0;
    QString descrizione;
};
std::vector<Porto> porti(Connessione &conn);

} // namespace LettureGestione

} // namespace giacenza
