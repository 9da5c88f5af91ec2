#pragma once

#include "TabellaConChiave.h"

#include <QString>
#include <array>
#include <optional>

class Connessione;

namespace tabelle {

// The key of one zone-tariff row (tabzo00f): party kind and code, branch,
// zone, page and tariff table.
struct ChiaveTariffa {
    QString tipo;  // "C" client, "F" supplier
    qint64 codice = 0;
    QString filiale;
    QString zona;
    qint64 pagina = 1;
    QString tabella;  // TZCMPE: empty for the party's standard tariff
};

// The values of a row as the clerk typed them, one text per box. Bands 0 to 9
// are bands 1 to 10 (band 10 in the columns of suffix 0).
struct TestiTariffa {
    static constexpr int Fasce = 10;
    QString TZPART, TZARRI;
    std::array<QString, Fasce> pesi, arrotondamenti, importi;
    QString TZFAS, TZC1KG, TZSFUS, TZINOL, TZSPED, TZGIOC;
};

// Gateway of the zone tariffs (tabzo00f), which only the zone-tariff windows
// write: one row at a time by its six key columns, every column written.
namespace TariffeZona {

// The column suffix of band i (0 to 9): "1" ... "9", then "0".
QString suffisso(int fascia);
// The key condition ("TZTIPF = ? AND TZCODI = ? ...") and its values.
QString condizioneChiave();
Parametri parametriChiave(const ChiaveTariffa &chiave);

// The row of the key, every column of the table; empty when there is none.
Recordset leggi(Connessione &conn, const ChiaveTariffa &chiave);

// The columns a save writes from the boxes (the key aside), every box read
// first: an empty box is 0; a text that is not a number raises error 13
// naming its box, before anything is written. `didascalia` names a column's box.
TabellaConChiave::Assegnazioni valori(const TestiTariffa &testi);
// The caption of a column's box for the clerk ("Importo 3" for TZTAR3).
QString didascalia(const QString &colonna);

// Inserts the row of `chiave` (when `nuova`) or updates it with the boxes'
// values. An update that finds no row raises error 3021.
void salva(Connessione &conn, const ChiaveTariffa &chiave, bool nuova, const TestiTariffa &testi);

// The zone's data shown beside its code, from codicizona and its region.
struct DatiZona {
    QString descrizione, provincia, codiceRegione, descrizioneRegione;
};
std::optional<DatiZona> zona(Connessione &conn, const QString &codice);

} // namespace TariffeZona

} // namespace tabelle
