#pragma once

#include <QString>

namespace fatturazione {

// The dataset of the invoice print (templates FattTrasp.rep and
// FattCarichiInt.rep, dataset FATTURA): every column of the client and of the
// invoice work table, the line's `Totale` (services, freight, fixed fee,
// commission, storage and its fee, and the travel sheet's price, which only a
// full-load line carries),
// `Nolo` (freight and fixed fee), `VarieLinea` (services and commission), the
// payment description `descrPaga`, and the invoice's sums on every line:
// `Imponibile` (of `Totale`), `TotaleIva` (of `TotIva`) and `TotaleFattura`. Only the
// lines of `cliente` (a whole number, written into the text), in the order of
// invoice date and number, note date and number.
QString QueryFattura(const QString &tabella, qint64 cliente);

} // namespace fatturazione
