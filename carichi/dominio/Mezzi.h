#pragma once

#include "TabellaConChiave.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The vehicle register `mezzi` (key `Targa`, the plate as typed) and its reads:
// the view `vmezzi` (the vehicle with its carrier's name) and the yearly
// kilometres summed from the travel sheets (`vkmfoglio`).
namespace carichi::Mezzi {

// Gateway of `mezzi`: the plate is written with a new row, every statement
// joins the caller's transaction.
const TabellaConChiave &tabella();

// The first 24 columns of `vmezzi`, in the order the register fills its fields.
const QStringList &colonneVista();

// The vehicle as the register's fields hold it: texts as typed, dates as
// dd/mm/yyyy (empty or the bare mask when unset).
struct Campi {
    QString targa, descrizione, telaio, motore, autTrasporto, atp;
    QString km, kmPrecedenti, carb, carbPrec, olio, olioPrec;
    QString autista, codVettore, polizza, agenziaAss;
    QString scPolizza, scBollo, scRevisione, scAtp;
    QString tara, pesoVuoto, pesoComplessivo;
};

// The columns a save writes, the plate excluded, in the table's order: texts
// always; the current-year kilometres and the weights as their number or 0;
// the other numbers, the carrier and the dates only when the field holds one
// (a column left out keeps its value).
TabellaConChiave::Assegnazioni assegnazioni(const Campi &campi);

enum class Esito { Nessuno, Inserito, Aggiornato };
// Salva: an empty plate saves nothing; a registered vehicle updates the row of
// its plate (none: nothing), a new one inserts a row with the plate as typed.
Esito salva(Connessione &conn, const Campi &campi, bool registrato);

// The `vmezzi` row of `targa` (compared without regard to case); empty when none.
Recordset leggi(Connessione &conn, const QString &targa);

// Kilometres of the travel sheets on which `targa` is tractor or trailer
// (a sheet counted once), dated in the year of `oggi`, or the year before
// when `precedente`; 0 when there are none.
double KmMezzoAnno(Connessione &conn, const QString &targa, bool precedente, const QDate &oggi);
// Its statement, summed over the travel-sheet tables on the plates' indexes,
// and its values (for the plan the benchmark and a test look at).
QString istruzioneKmMezzoAnno();
Parametri parametriKmMezzoAnno(const QString &targa, bool precedente, const QDate &oggi);

} // namespace carichi::Mezzi
