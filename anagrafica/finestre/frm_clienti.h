#pragma once

#include "frmSoggetto.h"

namespace anagrafica {

// The client window "Anagrafica clienti": the party window on `clien`, its
// contacts in frmContattiClienti, codes from cCodiceCliente.
class frm_clienti : public frmSoggetto
{
    Q_OBJECT
public:
    explicit frm_clienti(Libreria &libreria, QWidget *parent = nullptr);

    static const DescrizioneSoggetto &descrizione();
};

} // namespace anagrafica
