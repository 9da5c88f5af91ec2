#pragma once

#include "ContestoLibreria.h"

namespace spedizioni {

// The pickup window's print (StampaRitiriPostazione): every pickup waiting in
// the workstation's RIT work table, on the carrier's pre-printed form or as
// the report library's pickup document (code 9, always previewed, with the
// company heading of [Bord]), as the settings row chooses; the work table is
// emptied afterwards. A failure of the pre-printed form (error 515 without a
// layout) reaches the caller with the pickups still waiting; the report library
// shows its own failures, and the table is emptied all the same.
namespace StampaRitiri {

void StampaRitiriPostazione(const ContestoLibreria &contesto);

} // namespace StampaRitiri

} // namespace spedizioni
