#pragma once

#include "frmMenu.h"

// Menu form "Gestione Incassi": cash-on-delivery collections and remittances.
class frmMenuIncassi : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuIncassi(mdiMenu &principale, QWidget *parent = nullptr);
};
