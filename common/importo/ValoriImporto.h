#pragma once

#include "Decimale.h"

// The five sums a pricing run leaves in the work table, indexes 0 to 4 as the
// callers read them: freight, fixed fee, services, commission on cash on
// delivery, other costs (services plus both commissions).
struct ValoriImporto {
    Decimale costo;
    Decimale diritto;
    Decimale servizi;
    Decimale provvigioni;
    Decimale altriCosti;

    Decimale operator[](int indice) const;

    // What the priced notes earn, each amount counted once: freight, fixed fee
    // and the other costs, which already hold the services and the commissions.
    Decimale totale() const { return costo + diritto + altriCosti; }
};
