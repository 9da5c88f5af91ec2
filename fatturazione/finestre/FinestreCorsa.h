#pragma once

#include "FinestraCorsa.h"

namespace fatturazione {

// The run windows, one class per kind of run (its name is the window's), all
// of FinestraCorsa's design.

class frmPricipale : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit frmPricipale(Libreria &libreria) : FinestraCorsa(libreria, TipoCorsa::Totale) {}
};

class frmFattRiconsegne : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit frmFattRiconsegne(Libreria &libreria) : FinestraCorsa(libreria, TipoCorsa::Riconsegne) {}
};

class frmFattSoste : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit frmFattSoste(Libreria &libreria) : FinestraCorsa(libreria, TipoCorsa::Soste) {}
};

class frmSosteRiconsegne : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit frmSosteRiconsegne(Libreria &libreria) : FinestraCorsa(libreria, TipoCorsa::SosteRiconsegne) {}
};

class frmCarichiInt : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit frmCarichiInt(Libreria &libreria) : FinestraCorsa(libreria, TipoCorsa::CarichiInteri) {}
};

} // namespace fatturazione
