#pragma once

#include "db/Recordset.h"

class QTreeWidget;
class QTableWidget;

// Filling report-style list views from a recordset: each column header's text
// names the field that fills the column. A QTreeWidget (one top-level item per
// row) or a QTableWidget (one row per record) serves as the list view.
//
// Neither traps errors: an empty recordset raises error 3021 (no current
// record), a header naming no field error 3265, the rows added so far staying.
namespace ListeRecordset {

// Adds one item per row, at most `massimoRighe` when above zero. Existing
// items stay. A list without columns is left alone.
void RiempiListaDaCampi(QTreeWidget *lista, Recordset &rs, long massimoRighe);
void RiempiListaDaCampi(QTableWidget *lista, Recordset &rs, long massimoRighe);

// RiempiListaDaCampi without a cap, then the columns sized to their widest
// text, headers included.
void RiempiEAdattaLista(Recordset &rs, QTreeWidget *lista);
void RiempiEAdattaLista(Recordset &rs, QTableWidget *lista);

} // namespace ListeRecordset
