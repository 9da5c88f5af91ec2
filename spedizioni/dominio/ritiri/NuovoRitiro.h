#pragma once

#include "ldv/NuovaLdv.h"

#include <QString>

namespace spedizioni {

// A pickup as the pickup window holds it: the note's boxes it shares (no user,
// cash on delivery or delivery date: those stay empty) and the date of arrival
// at the branch, which only a change writes.
struct NuovoRitiro : NuovaLdv {
    QString dataArrivoSede;  // txtDataArrivoSede, dd/mm/yyyy
};

} // namespace spedizioni
