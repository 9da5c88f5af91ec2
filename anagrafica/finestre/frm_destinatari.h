#pragma once

#include "frmSoggetto.h"

namespace anagrafica {

// The consignee window "Anagrafica Destinatari": the party window on
// `destinatari`, reduced to name, address and numbers, its code the one the
// database gives the row; contacts in frmContattiDestinatari.
class frm_destinatari : public frmSoggetto
{
    Q_OBJECT
public:
    explicit frm_destinatari(Libreria &libreria, QWidget *parent = nullptr);

    static const DescrizioneSoggetto &descrizione();
};

} // namespace anagrafica
