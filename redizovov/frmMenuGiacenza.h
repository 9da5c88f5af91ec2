#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Giacenze": held goods.
class frmMenuGiacenza : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuGiacenza(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
