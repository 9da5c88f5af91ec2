#pragma once

#include "ldv/LettureBollettazione.h"

#include <QString>
#include <optional>

namespace spedizioni {

// What the unloading locality of a full-load movement fills: the province, the
// postal code padded with zeros to five characters (empty when the place has
// none), the client line (the province, followed by "P" outside the chief
// town) and the kilometres (the place's own, else the line's; empty when 0).
struct LocalitaScarico {
    QString provincia;
    QString cap;
    QString linea;
    QString km;

    // The place named `nome` exactly; none when local00f (with its region) lacks it.
    static std::optional<LocalitaScarico> leggi(const LettureBollettazione &letture, const QString &nome);
};

} // namespace spedizioni
