#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Tabelle": tariff and code tables.
class frmMenuTabelle : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuTabelle(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
