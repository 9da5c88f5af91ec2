#pragma once

#include "frmSoggetto.h"

namespace anagrafica {

// The supplier and carrier window "Anagrafica fornitori": the party window on
// `forni`, its contacts in frmContatti, codes from cCodiceFornitore; the contacts
// stay enabled while a new supplier is typed.
class frm_fornitori : public frmSoggetto
{
    Q_OBJECT
public:
    explicit frm_fornitori(Libreria &libreria, QWidget *parent = nullptr);

    static const DescrizioneSoggetto &descrizione();
};

} // namespace anagrafica
