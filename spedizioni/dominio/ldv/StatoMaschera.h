#pragma once

#include <QString>
#include <optional>
#include <span>

namespace spedizioni {

// Screen states of the consignment-note entry window and the actions that move
// between them. The window never switches frames and buttons one by one: it
// sets an action and calls AggiornaStatoMaschera, which looks the pair up here.
namespace StatoBollettazione {

enum class Stato : int {
    LdvEmessa = 1,      // a note has just been issued, note frames locked
    AttesaCliente = 2,  // waiting for a client
    NuovaLdv = 3,       // a new note is being entered
    VariazioneLdv = 4,  // a saved note is on the screen
};

enum class Azione : int {
    Resetta = 2,
    Emetti = 3,
    ClienteScelto = 4,
    Apertura = 5,
};

// What a row does to one control: leave it, enable it, disable it.
enum class Interruttore { Invariato, Acceso, Spento };

enum class Pulizia {
    Nessuna,
    Schermo,                      // ResettaSchermo
    SchermoTenendoCodiceCliente,  // ResettaSchermo, then the client code written back
};

struct RigaStato {
    Stato nuovoStato;
    bool saltaControlli;
    Pulizia pulizia;
    Interruttore riquadri;     // fraDestinatario and fraBollettazione together
    Interruttore ricercaSped;  // cmdRicercaSped
    Interruttore emetti;       // cmdEsegui
    Interruttore cerca;        // cmdCercaCliente
    Interruttore cambia;       // cmdData
    bool fuocoInizio;  // focus where a cleared screen starts
    // After this row the update runs again with the new state and this action
    // (issuing a changed note goes back to a new note for the same client).
    std::optional<Azione> poiAzione;
};

// One row of a window's table: the pair it answers and what it does.
struct Voce {
    Stato stato;
    Azione azione;
    RigaStato riga;
};

// The row of `tabella` for a state and an action; none for the pairs that
// change nothing. Without a table, the note-entry window's.
std::optional<RigaStato> riga(std::span<const Voce> tabella, Stato stato, Azione azione);
std::optional<RigaStato> riga(Stato stato, Azione azione);
// The note-entry window's table.
std::span<const Voce> tabella();

// The controls and the clearing an update acts on; the window provides them,
// tests record them.
class SchermoStato
{
public:
    virtual ~SchermoStato() = default;
    virtual void resettaSchermo() = 0;
    virtual QString testoCodiceCliente() const = 0;
    virtual void impostaTestoCodiceCliente(const QString &testo) = 0;
    virtual void abilitaRiquadri(bool acceso) = 0;
    virtual void abilitaRicercaSped(bool acceso) = 0;
    virtual void abilitaEmetti(bool acceso) = 0;
    virtual void abilitaCerca(bool acceso) = 0;
    virtual void abilitaCambia(bool acceso) = 0;
    // The control a cleared screen starts from (the note window's client code).
    virtual void fuocoSuInizio() = 0;
};

// The window variables the update reads and writes.
struct VariabiliStato {
    Stato statoMaschera = Stato::LdvEmessa;
    Azione azioneMaschera = Azione::Apertura;
    bool saltaControlli = false;
};

// Applies azioneMaschera to statoMaschera by `tabella`: new state,
// SaltaControlli, clearing, frames and buttons, focus, in this order. Pairs
// without a row change nothing. Without a table, the note-entry window's.
void AggiornaStatoMaschera(VariabiliStato &variabili, SchermoStato &schermo, std::span<const Voce> tabella);
void AggiornaStatoMaschera(VariabiliStato &variabili, SchermoStato &schermo);

} // namespace StatoBollettazione

} // namespace spedizioni
