#pragma once

#include "db/Valore.h"

#include <QString>
#include <functional>

class CatalogoSpese;
class Connessione;
namespace TabellaFattura { class Scrittore; }

namespace fatturazione::CarichiInteri {

// The movements the full-load run invoices and locks, on the bare columns of
// `movfviaggio`: the client's (first value) of the period (the first and last
// day), carriage paid and not yet invoiced, as the view vfoglio_fattura offers them.
extern const QString CondizioneMovimenti;

// The client's travel-sheet lines of the period (`periodo`: client, first and
// last day): the view vfoglio_fattura read on `lettura`, one line per movement
// priced as a note (the sheet's number, date and price with it) written
// through `scrittore`, `dopoRiga` called after each; then, on `conn`, the
// sheets' prices spread over the lines. True when the view gave a row.
bool Carica(Connessione &conn, Connessione &lettura, const Parametri &periodo, TabellaFattura::Scrittore &scrittore,
            CatalogoSpese &spese, const std::function<void()> &dopoRiga);

// A sheet's price is charged once: on the lines of the work table `tabella`
// that carry one, the freight, the service and the fixed fee go to 0; the
// first line of each sheet (by sheet number and date, then note date, then note
// number as text) keeps the price and its VAT, the others keep neither. One
// statement for every sheet.
void RipartisciCostoFoglio(Connessione &conn, const QString &tabella);

} // namespace fatturazione::CarichiInteri
