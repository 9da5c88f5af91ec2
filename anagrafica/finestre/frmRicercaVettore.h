#pragma once

#include "db/Recordset.h"

#include <memory>

struct ContestoLibreria;
class QWidget;

namespace anagrafica {

// The library's party search: the search dialog with this library's texts,
// modal, on kind `tipo` (1 clients, 2 suppliers and carriers, 3 consignees).
// The result is positioned on the entry chosen (the row of that entry, even
// when two parties share a name); none after a cancel.
std::shared_ptr<Recordset> frmRicercaVettore(const ContestoLibreria &contesto, int tipo, QWidget *padre = nullptr);

} // namespace anagrafica
