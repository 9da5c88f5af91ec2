#pragma once

#include "frmContattiSoggetto.h"

namespace anagrafica {

// The contact persons of a client (`contatticlienti`).
class frmContattiClienti : public frmContattiSoggetto
{
    Q_OBJECT
public:
    explicit frmContattiClienti(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace anagrafica
