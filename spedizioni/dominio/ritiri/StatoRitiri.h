#pragma once

#include "ldv/StatoMaschera.h"

#include <span>

namespace spedizioni {

// The pickup window's modes, on the note window's states and actions:
// LdvEmessa is the pickup window's opening state (only while it loads),
// AttesaCliente waiting for a client, NuovaLdv a new pickup, VariazioneLdv a
// stored pickup on the screen. Its own table: issuing a new pickup leaves the
// screen as it is, so that the next one starts from it; issuing a change (and
// its reprint) and "Rese&tta" clear it and wait for a client.
namespace StatoRitiri {

using StatoBollettazione::Azione;
using StatoBollettazione::Stato;

std::span<const StatoBollettazione::Voce> tabella();

// AggiornaStato: the pickup window's update.
void AggiornaStato(StatoBollettazione::VariabiliStato &variabili, StatoBollettazione::SchermoStato &schermo);

} // namespace StatoRitiri

} // namespace spedizioni
