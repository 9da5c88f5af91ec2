#pragma once

#include "TabellaConChiave.h"
#include "db/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

class Connessione;

// Gateway of the settings row `ekolvexfzn_tabge00f` (one row, key 8), which
// several libraries write: every write to it but the taking of document numbers
// (Contatori) goes through here. Columns are checked against the row's one list
// (ColonneTabelle); operations run on the caller's connection and join its
// transaction (a date written with its counter runs under the counters' lock).
class RigaImpostazioni
{
public:
    static inline const QString Tabella = QStringLiteral("ekolvexfzn_tabge00f");
    static constexpr int Chiave = 8;

    // Every column of the row, in the table's order.
    static const QStringList &colonne();
    // The row's columns named (every one when none is); error 3021 when the row is missing.
    static Recordset leggi(Connessione &conn, const QStringList &colonne = {});

    // A column edited on a form: the value it showed and the value to store.
    struct Modifica {
        QString colonna;
        Valore mostrato;
        Valore nuovo;
    };
    // Stores the changed columns in one update of the row that also requires
    // each of them to still hold the value shown; false, nothing written, when
    // another writer changed one of them meanwhile. Columns not named are left
    // as they are (a counter moved on by another workstation stays).
    static bool aggiorna(Connessione &conn, const std::vector<Modifica> &modifiche);
    // Writes the columns given (print settings, the date written with a
    // counter); a document counter is refused: numbers are taken through Contatori.
    static void imposta(Connessione &conn, const TabellaConChiave::Assegnazioni &valori);
};
