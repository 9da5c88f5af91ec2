#include "ritiri/StatoRitiri.h"

#include <array>

namespace spedizioni {

namespace StatoRitiri {

namespace {

using StatoBollettazione::Pulizia;
using StatoBollettazione::Voce;

constexpr auto I = StatoBollettazione::Interruttore::Invariato;
constexpr auto On = StatoBollettazione::Interruttore::Acceso;
constexpr auto Off = StatoBollettazione::Interruttore::Spento;

// state, action → new state, ControlliSospesi, clearing, the three frames,
// "&Ricerca", "E&metti ritiro", "&Cerca", "Cambia", focus on "&Cerca". A new
// pickup issued (3, 3) has no row: it changes nothing.
const std::array<Voce, 4> Tabella = {{
    {Stato::LdvEmessa, Azione::Apertura,
     {Stato::AttesaCliente, false, Pulizia::Nessuna, Off, Off, Off, I, I, false, {}}},
    {Stato::AttesaCliente, Azione::ClienteScelto,
     {Stato::NuovaLdv, false, Pulizia::Nessuna, On, On, On, Off, Off, false, {}}},
    {Stato::VariazioneLdv, Azione::Resetta,
     {Stato::AttesaCliente, true, Pulizia::Schermo, Off, Off, Off, On, On, true, {}}},
    {Stato::VariazioneLdv, Azione::Emetti,
     {Stato::AttesaCliente, true, Pulizia::Schermo, Off, Off, Off, On, On, false, {}}},
}};

} // namespace

std::span<const StatoBollettazione::Voce> tabella()
{
    return Tabella;
}

void AggiornaStato(StatoBollettazione::VariabiliStato &variabili, StatoBollettazione::SchermoStato &schermo)
{
    StatoBollettazione::AggiornaStatoMaschera(variabili, schermo, Tabella);
}

} // namespace StatoRitiri

} // namespace spedizioni
