#pragma once

#include "ui/Libreria.h"

namespace stampe {

// The tariff-print library's context: the four library values, and the kind
// of party ("C" clients, "F" suppliers, empty until set) and the branch whose
// tariffs it prints, shared by every cTariffa object and the dialog.
class LibreriaStampe : public Libreria
{
    Q_OBJECT
public:
    LibreriaStampe();

    QString tipo;
    QString filiale;
};

LibreriaStampe &libreriaStampe();

} // namespace stampe
