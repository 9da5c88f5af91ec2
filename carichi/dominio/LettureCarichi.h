#pragma once

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace carichi {

// The full-loads library's reads: a travel sheet's header, carriers and
// movements as its editor lists them, the sheets the search by number and date
// lists, the names of carriers and lines, and the settings its windows use.
namespace LettureCarichi {

// The header's columns, on a connection other than the editing one: what is stored.
Recordset testata(Connessione &conn, qint64 idFoglio);

// The sheet's carriers with their names, in order: IdFoglioViaggio, Vettore,
// RagioneSociale, Linea, SequenzaVettore.
Recordset vettori(Connessione &conn, qint64 idFoglio);

// The sheet's movements with their clients' names, as the editor lists them:
// IdBorderau, Num_LDV, Cliente, Linea, Luogo_Scarico, Data_Emissione, Colli,
// Peso, Pallett.
Recordset movimenti(Connessione &conn, qint64 idFoglio);

// The search by branch, number and date; an empty or missing value sets no condition.
struct Filtro {
    QString filiale;
    std::optional<QDate> data;
    std::optional<qint64> numero;
};
// One row per movement of a sheet, newest sheet first: IdBorderau, NBord,
// dataBord, TargaMotrice, TargaRimorchio, carico, Scarico, LEPROD.
Recordset fogli(Connessione &conn, const Filtro &filtro);

// The carrier's name; none when no carrier has the code.
std::optional<QString> nomeVettore(Connessione &conn, qint64 codice);
// The line's description; none when no line has the code.
std::optional<QString> descrizioneLinea(Connessione &conn, const QString &codice);

// The branch of the settings row (CodFiliale).
QString filiale(Connessione &conn);

// How the sheet is reprinted, from the settings row.
struct Stampa {
    QString stampante;
    bool anteprima = false;
    bool intestazione = false;
};
Stampa impostazioniStampa(Connessione &conn);

} // namespace LettureCarichi

} // namespace carichi
