#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <utility>

class Connessione;

// The filters of the travel-sheet search: the movements' branch, the sheet
// dates from `dal` to `al` (both included; only when both are valid), parts
// of the tractor's and the trailer's plates. An empty filter is not applied.
struct FiltroFogliViaggio {
    QString filiale;
    QDate dal;
    QDate al;
    QString motrice;
    QString rimorchio;
};

// The travel-sheet search's list: one row per movement of a sheet (view
// vfoglio_viaggio), newest sheet date first and, for equal dates, the higher
// sheet number first, as IdBorderau, Nbord, DataBord, TargaMotrice,
// TargaRimorchio, Carico ("sender - place"), Scarico ("consignee - place"),
// LEPROD. Every value bound. The ordering and a date range read the index on
// the sheet's date and number.
namespace RicercaFogliViaggio {

std::pair<QString, Parametri> istruzione(const FiltroFogliViaggio &filtro);
Recordset elenco(Connessione &conn, const FiltroFogliViaggio &filtro);

} // namespace RicercaFogliViaggio
