#pragma once

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace carichi {

// The full-loads library's reads: a travel sheet's header as stored, the
// sheets the search by number and date lists, the names of carriers and
// lines, and the branch of the settings row.
namespace LettureCarichi {

// The header's columns, on a connection other than the editing one: what is stored.
Recordset testata(Connessione &conn, qint64 idFoglio);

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

// The branch's description (filiali); none when no branch has the code.
std::optional<QString> descrizioneFiliale(Connessione &conn, const QString &codice);

} // namespace LettureCarichi

} // namespace carichi
