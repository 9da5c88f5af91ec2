#pragma once

#include "frmContattiSoggetto.h"

namespace anagrafica {

// The contact persons of a supplier or carrier (`contattiforni`).
class frmContatti : public frmContattiSoggetto
{
    Q_OBJECT
public:
    explicit frmContatti(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace anagrafica
