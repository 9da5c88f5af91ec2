#pragma once

#include "IClasseLibreria.h"

#include <QString>

// The tariff-print library's public class ("Stampe.cTariffa"): the branch and
// the kind of party whose tariff sheet the clerk prints, then Avvia, which
// opens the choice dialog modeless and returns at once. The class never ends
// by itself: its caller keeps it until the caller goes.
class IStampe : public virtual IClasseLibreria
{
public:
    enum tipologia { CLIENTE_C = 1, FORNITORE_F = 2 };

    // 1 stores clients, any other value suppliers; reads 1 for clients, else 2.
    virtual int Tipo() const = 0;
    virtual void setTipo(int tipo) = 0;
    virtual QString Filiale() const = 0;
    virtual void setFiliale(const QString &filiale) = 0;

    virtual void Avvia() = 0;
};
