#pragma once

#include "frmMenu.h"

// Menu form "Gestione Tabelle": tariff and code tables.
class frmMenuTabelle : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuTabelle(mdiMenu &principale, QWidget *parent = nullptr);
};
