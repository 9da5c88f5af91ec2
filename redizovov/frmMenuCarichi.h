#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Carichi Completi": full loads and travel sheets.
class frmMenuCarichi : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuCarichi(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
