#pragma once

#include <QString>
#include <optional>

namespace spedizioni {

// The screen states of the full-load entry window: the window sets a state and
// applies it; the row of the table switches frames and buttons, may clear the
// screen, and names the state the next call applies.
namespace StatoCarichiInteri {

enum Stato : int {
    Apertura = 1,            // opening, or the list emptied by a delete
    ClienteAccettato = 2,    // a client accepted: a movement is typed
    MovimentoInserito = 3,   // a movement stored, or movements resumed at opening
    VariazioneMovimento = 4, // a listed movement loaded for a change
    MovimentoEliminato = 5,  // a movement deleted or changed
    NuovoMovimento = 6,      // a new movement asked (or the zone line not found)
    FoglioSalvato = 7,       // the sheet saved
};

inline const QString TestoInserisci = QStringLiteral("I&nserisci nel foglio viaggio");
inline const QString TestoSalvaModifiche = QStringLiteral("Salva Modifiche");

// What a row does to one control: leave it, enable it, disable it.
enum class Interruttore { Invariato, Acceso, Spento };

struct Riga {
    Stato prossimo;
    bool controlliSospesi;
    bool resetta;                       // ResettaSchermo first
    bool svuotaLista;                   // the list cleared before the clearing
    Interruttore riquadri;              // "Dati Bollettazione :" and "Destinatario :"
    Interruttore nuovaSpedizione;       // cmdRicercaSped
    Interruttore salva;                 // cmdSalvaBolle
    std::optional<QString> testoSalva;  // its caption
    Interruttore stampa;                // "&Stampa Foglio Viaggio"
    Interruttore cercaCliente;          // cmdCercaCliente
    Interruttore codiceCliente;         // txtCodiceCli: on is unlocked, off locked
    Interruttore cambia;                // "C&ambia"
    Interruttore elimina;               // cmdEliminaSpedizioni
    bool fuocoCliente;                  // the cursor in the client code
};

// The row of a state; none outside 1 to 7.
std::optional<Riga> riga(int stato);

} // namespace StatoCarichiInteri

} // namespace spedizioni
