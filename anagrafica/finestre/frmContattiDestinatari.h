#pragma once

#include "frmContattiSoggetto.h"

namespace anagrafica {

// The contact persons of a consignee (`contattidestinatari`).
class frmContattiDestinatari : public frmContattiSoggetto
{
    Q_OBJECT
public:
    explicit frmContattiDestinatari(Libreria &libreria, QWidget *parent = nullptr);
};

} // namespace anagrafica
