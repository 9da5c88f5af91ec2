#pragma once

#include "frmMenu.h"

#include <memory>

namespace spedizioni {
class cSpedizioni;
}

namespace redizovov {

// Menu form "Gestione Spedizioni": consignment-note entry, note searches and
// pickups, through the shipments library's class.
class frmMenuSpedizioni : public frmMenu
{
public:
    static Descrizione modello();

    explicit frmMenuSpedizioni(mdiMenu &principale, QWidget *parent = nullptr);
    ~frmMenuSpedizioni() override;

    // The library object held now, or null.
    spedizioni::cSpedizioni *Sped() const { return m_sped.get(); }

protected:
    void eseguiVoce(int Index) override;

private:
    void Sped_fine();

    std::unique_ptr<spedizioni::cSpedizioni> m_sped;
};

} // namespace redizovov
