#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Gestione Fatturazione": invoice runs.
class frmMenuFatturazione : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuFatturazione(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
