#pragma once

#include "frmMenu.h"

namespace redizovov {

// Menu form "Stampe Tariffe": tariff sheets of clients and suppliers.
class frmMenuStampeTariffe : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuStampeTariffe(mdiMenu &principale, QWidget *parent = nullptr);
};

} // namespace redizovov
