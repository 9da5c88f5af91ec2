#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Borderò": bordereaux.
class frmMenuBordero : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuBordero(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
