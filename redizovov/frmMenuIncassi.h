#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Incassi": cash-on-delivery collections and remittances.
class frmMenuIncassi : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuIncassi(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
