#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <utility>

class Connessione;

namespace spedizioni {

// The filters of a client's note list: the notes `utente` entered for
// `cliente` dated `data` (from `data` on when `dallaData`), of `filiale` only
// when one is given.
struct FiltroNoteCliente {
    QString utente;
    Valore cliente;
    QDate data;
    bool dallaData = false;
    QString filiale;
};

// The list of "Ricerca spedizioni": the archive's notes matching the filters,
// oldest first and by number, as Numero_LDV, Destinatario, Data_LDV,
// Data_Consegna, Riconsegna, Filiale. The index idx_letve_ricerca covers it:
// the notes of one user and client are read in date and number order from the
// index alone, however many the client has.
Recordset noteCliente(Connessione &conn, const FiltroNoteCliente &filtro, const ArchivioLdv &archivio = ArchivioLdv());
// Its statement and values (to read its plan).
std::pair<QString, Parametri> istruzioneNoteCliente(const FiltroNoteCliente &filtro,
                                                    const ArchivioLdv &archivio = ArchivioLdv());

} // namespace spedizioni
