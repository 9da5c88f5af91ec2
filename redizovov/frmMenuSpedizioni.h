#pragma once

#include "frmMenu.h"

// Menu form "Gestione Spedizioni": consignment-note entry, note searches and pickups.
class frmMenuSpedizioni : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuSpedizioni(mdiMenu &principale, QWidget *parent = nullptr);
};
