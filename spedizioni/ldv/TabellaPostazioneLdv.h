#pragma once

#include "ContestoLibreria.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"

#include <QString>

namespace spedizioni {

// The workstation's LDV work table: the hand-over between storing a note and
// printing it. Created on first use from LETVE00F (the settings-file template);
// the window empties it after each print.
class TabellaPostazioneLdv
{
public:
    // Keeps the context: the connection string is read at each use.
    explicit TabellaPostazioneLdv(const ContestoLibreria &contesto);

    const QString &nome() const { return m_tabella.nome(); }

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

    // Rows of the note with that key.
    bool contieneLdv(Connessione &conn, const QString &filiale, const QString &numero, const QString &anno) const;
    // Copies the stored note into the table; returns the rows copied (0 when the
    // note is not in letve00f).
    qint64 copiaLdv(Connessione &conn, const QString &filiale, const QString &numero, const QString &anno) const;
    // Puts the stored note in the table once, replacing an older copy of it.
    qint64 sostituisciLdv(Connessione &conn, const QString &filiale, const QString &numero,
                          const QString &anno) const;

private:
    const ContestoLibreria &m_contesto;
    TabellaLavoro m_tabella;
};

} // namespace spedizioni
