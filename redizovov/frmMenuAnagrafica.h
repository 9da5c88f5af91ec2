#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Anagrafici": master data: clients, suppliers, consignees, their lists and the vehicle register.
class frmMenuAnagrafica : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuAnagrafica(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
