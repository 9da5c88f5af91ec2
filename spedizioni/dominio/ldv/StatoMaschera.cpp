/*
 * Drives the entry window as a state machine held in a table: the current state and the action
 * just taken select a row, which gives the new state, the clearing of the screen, the switches to
 * set and, at times, a further action to run at once. The caller sets the action in VariabiliStato
 * before each update; the screen is reached only through SchermoStato.
 */
#include "StatoMaschera.h"

#include <array>

namespace spedizioni {

namespace StatoBollettazione {

namespace {

// Not the same as Off: the control keeps whatever setting it had.
constexpr auto I = Interruttore::Invariato;
constexpr auto On = Interruttore::Acceso;
constexpr auto Off = Interruttore::Spento;

// state, action → new state, SaltaControlli, clearing, frames, "&Ricerca Sped.",
// "&Emetti documento", "&Cerca", "Cambia", focus on the client code, next action.
const std::array<Voce, 7> Tabella = {{
    {Stato::LdvEmessa, Azione::Apertura,
     {Stato::AttesaCliente, false, Pulizia::Nessuna, Off, Off, Off, I, I, false, {}}},
    {Stato::LdvEmessa, Azione::ClienteScelto,
     {Stato::NuovaLdv, false, Pulizia::Nessuna, On, On, On, I, I, false, {}}},
    {Stato::AttesaCliente, Azione::ClienteScelto,
     {Stato::NuovaLdv, false, Pulizia::Nessuna, On, On, On, Off, Off, false, {}}},
    {Stato::NuovaLdv, Azione::Emetti,
     {Stato::LdvEmessa, true, Pulizia::Schermo, Off, Off, Off, On, On, false, {}}},
    {Stato::VariazioneLdv, Azione::Resetta,
     {Stato::AttesaCliente, true, Pulizia::Schermo, Off, Off, Off, On, On, true, {}}},
    {Stato::VariazioneLdv, Azione::Emetti,
     {Stato::AttesaCliente, true, Pulizia::SchermoTenendoCodiceCliente, I, I, I, I, I, false,
      Azione::ClienteScelto}},
    {Stato::VariazioneLdv, Azione::ClienteScelto,
     {Stato::VariazioneLdv, false, Pulizia::Nessuna, On, Off, On, I, I, false, {}}},
}};

void applica(Interruttore i, SchermoStato &schermo, void (SchermoStato::*metodo)(bool))
{
    if (i != Interruttore::Invariato)
        (schermo.*metodo)(i == Interruttore::Acceso);
}

} // namespace

std::optional<RigaStato> riga(std::span<const Voce> tabella, Stato stato, Azione azione)
{
    // The first match wins, so a second row for the same state and action would never be reached.
    for (const Voce &v : tabella)
        if (v.stato == stato && v.azione == azione)
            return v.riga;
    return std::nullopt;
}

std::span<const Voce> tabella()
{
    return Tabella;
}

std::optional<RigaStato> riga(Stato stato, Azione azione)
{
    return riga(Tabella, stato, azione);
}

void AggiornaStatoMaschera(VariabiliStato &variabili, SchermoStato &schermo)
{
    AggiornaStatoMaschera(variabili, schermo, Tabella);
}

void AggiornaStatoMaschera(VariabiliStato &variabili, SchermoStato &schermo, std::span<const Voce> tabella)
{
    const auto r = riga(tabella, variabili.statoMaschera, variabili.azioneMaschera);
    // A pair not in the table, such as LdvEmessa with Resetta, changes neither the variables nor
    // the screen.
    if (!r)
        return;

    // State and next action are both stored before the chained call below, which looks its row up
    // by them.
    variabili.statoMaschera = r->nuovoStato;
    if (r->poiAzione)
        variabili.azioneMaschera = *r->poiAzione;
    variabili.saltaControlli = r->saltaControlli;

    switch (r->pulizia) {
    case Pulizia::Nessuna:
        break;
    case Pulizia::Schermo:
        schermo.resettaSchermo();
        break;
    case Pulizia::SchermoTenendoCodiceCliente: {
        // Read before the reset, which would otherwise lose the code that is put back afterwards.
        const QString codice = schermo.testoCodiceCliente();
        variabili.saltaControlli = true;
        schermo.resettaSchermo();
        schermo.impostaTestoCodiceCliente(codice);
        break;
    }
    }

    applica(r->riquadri, schermo, &SchermoStato::abilitaRiquadri);
    applica(r->ricercaSped, schermo, &SchermoStato::abilitaRicercaSped);
    applica(r->emetti, schermo, &SchermoStato::abilitaEmetti);
    applica(r->cerca, schermo, &SchermoStato::abilitaCerca);
    applica(r->cambia, schermo, &SchermoStato::abilitaCambia);
    if (r->fuocoInizio)
        schermo.fuocoSuInizio();

    // VariazioneLdv with Emetti goes to AttesaCliente, then ClienteScelto takes it on to NuovaLdv,
    // where the frames come on and saltaControlli ends false. The chain stops at a row without a
    // next action, so a table passed in must not chain in a circle.
    if (r->poiAzione)
        AggiornaStatoMaschera(variabili, schermo, tabella);
}

} // namespace StatoBollettazione

} // namespace spedizioni
