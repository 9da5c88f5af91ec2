#pragma once

#include "Decimale.h"
#include "db/Valore.h"

#include <QString>
#include <utility>

class cImportoFattura;

namespace borderaux {

// The value of the bordereau being gathered: its notes (those of the work
// list named) priced by the freight engine's bordereau rules, with their
// clients' terms and zone tariffs (the revenue) or their carriers' (the cost,
// by the note's LECDVE). Notes with freight terms 3 are left out of both.
namespace ValoreBorderau {

enum class Parte { Ricavo, Costo };

// The engine's selection: each note of the work list `tabella` (by number and
// year) with the party's terms and every tariff page of its table and first
// line, in date, number, branch and page order.
std::pair<QString, Parametri> selezione(const QString &tabella, Parte parte);

// Prices the selection on `motore` and returns the value of this run's rows:
// freight, fixed fees, services and cash-on-delivery commissions. A selection
// without notes is error ImportoNessunMovimento.
Decimale calcola(cImportoFattura &motore, const QString &tabella, Parte parte);

} // namespace ValoreBorderau

} // namespace borderaux
