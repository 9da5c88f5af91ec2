#pragma once

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

// The reads of the vehicle positions: the sheets of each tractor or trailer
// (`vmotrici`, `vrimorchi`), one sheet's detail (`vdettagliopos`) and the
// lookups of the list's filters. Nothing here writes.
namespace carichi::PosizioniMezzi {

enum class Veicoli { Motrici, Rimorchi };

// Each filter applies only when given: the province exactly, the place and
// the plate anywhere in their text (as typed), sheets from the date on.
struct Filtro {
    QString provincia;
    QString localita;
    QString targa;
    std::optional<QDate> dal;
};

// IdBorderau, Targa, ProvDestinazione, LocDestinazione, dataBord, NBord, DataCons, Chilometri.
Recordset elenco(Connessione &conn, Veicoli veicoli, const Filtro &filtro);

// The detail of a sheet: its movements, the last one first; empty when the
// sheet has none or is gone.
Recordset dettaglio(Connessione &conn, qint64 idFoglio);

// A filter's lookup: statement and values for the lookup dialog, its caption
// and the column of the chosen row that goes into the field.
struct Ricerca {
    QString sql;
    Parametri parametri;
    QString titolo;
    int colonna = 0;
};
enum class Campo { Provincia = 1, Localita = 2, Targa = 3 };
// The rows from the typed text onward in the database's alphabetic order.
Ricerca ricerca(Campo campo, const QString &testo);

} // namespace carichi::PosizioniMezzi
