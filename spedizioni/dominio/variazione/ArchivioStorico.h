#pragma once

#include "ArchivioLdv.h"
#include "db/Recordset.h"

#include <QString>

class Connessione;

namespace spedizioni {

// A note's history `storico`: one row appended by each rimessa giro, copied
// from the note as it stood. Rows of a note are found by its number (as text)
// and year; none is ever changed or removed. Operations join the transaction
// open on the connection they are given.
class ArchivioStorico
{
public:
    // Appends the history row of the note of `chiave`, copied from letve00f in
    // the same statement; returns the rows written (0: no such note).
    static qint64 scrivi(Connessione &conn, const ChiaveLdv &chiave);
    static bool esiste(Connessione &conn, const QString &numero, int anno);

    // The client of the note's history (CodClie, RagioneSociale), from the
    // first row whose client is known; no row otherwise.
    static Recordset cliente(Connessione &conn, const QString &numero, int anno);
    // The history rows whose carrier is known, as frmStorico lists them:
    // InBordero ("*" when on a bordereau), Riconsegna, Rif_Num, Data_Rif,
    // Destinatario, Nr_Bordero, Data_Bordero, Vettore ("code - name").
    static Recordset righe(Connessione &conn, const QString &numero, int anno);
};

} // namespace spedizioni
