#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>

class Connessione;

namespace giacenza {

// The lists of the held-goods picker, each limited to one client: the notes
// from a sender's reference on (kind 1) or from a note number on (7), the
// notes of one record (10), the client's records (11). Each row ends with the
// note's full key (`Filiale_Ldv`, `Anno_Ldv`: hidden in the list) so that the
// chosen note is loaded by it.
struct FiltroRicercaGia {
    enum Tipo { Riferimento = 1, Numero = 7, NoteGiacenza = 10, Giacenze = 11 };
    int tipo = Numero;
    bool visualizza = false;  // the list again with the values typed
    qint64 cliente = 0;
    QString filiale = {};          // kinds 1 and 7
    QString riferimento = {};      // kind 1: from this reference on
    QString numero = {};           // kind 7: from this note number on (as text on opening, as a number after)
    QString anno = {};             // kinds 1 and 7 on opening: the year, when numeric; kind 7 after: from this year on
    qint64 giacenza = 0;      // kind 10: the record
    int annoGiacenza = 0;
    QDate dataDa = {};             // kind 11 after: records from this date on
    QDate oggi = {};               // kind 11 on opening: the records of its year
};

Recordset RicercaGia(Connessione &conn, const FiltroRicercaGia &filtro);

// The column Bord_Inv of kind 1: the note has gone out on a bordereau (a
// stored 'True', in any case, or a number other than zero).
bool SuBordero(const Valore &bordInv);

} // namespace giacenza
