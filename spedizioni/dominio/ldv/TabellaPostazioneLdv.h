#pragma once

#include "ArchivioLdv.h"
#include "ContestoLibreria.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"

#include <QString>

namespace spedizioni {

// A workstation's note work table (LDV for notes, RIT for pickups): the
// hand-over between storing a note and printing it. Created on first use from
// LETVE00F (the settings-file template); the window empties it after each print.
class TabellaPostazioneLdv
{
public:
    // Keeps the context: the connection string is read at each use.
    TabellaPostazioneLdv(const ContestoLibreria &contesto, TabellaLavoro tabella);

    const QString &nome() const { return m_tabella.nome(); }
    const TabellaLavoro &tabella() const { return m_tabella; }

    // Creates the table from the model when it is missing, or adds the model's new
    // columns to it (never inside a transaction).
    void prepara() const;
    bool esiste() const;

    // The notes waiting to be printed, one row per note whose client is known:
    // Rif_Mitt, Data_Rif_Mitt, Cliente, Destinatario, Località_Dest, Colli, Peso,
    // Volume, Capi_App, Capi_Dist, Paia. A missing table lists nothing.
    Recordset elencoDaStampare() const;

    // Deletes every row (SvuotaTabellaPostazione).
    void svuota() const;
    // Deletes the rows elencoDaStampare lists, and only those; returns how many.
    qint64 svuotaElencati() const;

    // Puts the stored note in the table once, replacing an older copy of it, inside
    // the transaction open on `conn`; returns the rows copied (0 when the note is
    // not stored).
    qint64 sostituisciLdv(Connessione &conn, const ChiaveLdv &chiave) const;
    // A reprint: the table made ready, then the stored note put in it once, in a
    // transaction of its own; error 513 "Lettera di vettura non trovata in
    // database" (source "Ristampa LDV") when the note is not stored.
    void ristampa(const ChiaveLdv &chiave) const;

private:
    const ContestoLibreria &m_contesto;
    TabellaLavoro m_tabella;
};

} // namespace spedizioni
