#pragma once

#include "ContestoLibreria.h"
#include "db/Recordset.h"

#include <QString>

class Connessione;

// What every window that opens one saved travel sheet reads of it and how it
// prints it again: the shipments library's viewer and the full-loads
// library's editor alike.
namespace FoglioViaggioAperto {

// The sheet's carriers with their names, in order (view vlineevettore):
// IdFoglioViaggio, Vettore, RagioneSociale, Linea, SequenzaVettore.
Recordset vettori(Connessione &conn, qint64 idFoglio);

// The sheet's movements with their clients' names (view vfoglio_viaggio2):
// idborderau, Num_LDV, Cliente, Linea, Luogo_Scarico, Data_emissione, Colli,
// Peso, Pallett, in number order.
Recordset movimenti(Connessione &conn, qint64 idFoglio);

// The sheet's print settings of the settings row; with no row, the default
// printer and neither preview nor heading.
struct Stampa {
    QString stampante;
    bool anteprima = false;
    bool intestazione = false;
};
Stampa impostazioniStampa(Connessione &conn);

// Prints the sheet as stored (report code 4, the template
// Modelli/FoglioViaggio.rep of the settings file's folder) with the printer,
// preview and heading of the settings row read on `conn`. The report library
// reports its own failures.
void ristampa(const ContestoLibreria &contesto, Connessione &conn, qint64 idFoglio);

} // namespace FoglioViaggioAperto
