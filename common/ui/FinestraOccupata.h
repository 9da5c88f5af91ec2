#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

// The slow part of a window's command (a save that may wait for the server,
// try again and wait again) run so that no wait blocks the event loop: the work
// runs on a thread of its own while the GUI thread keeps turning, so the
// windows repaint and timers run. Meanwhile the window shows it is busy (wait
// cursor, its command buttons disabled) and user input to every window of the
// program waits, as it would for a command run in place: it is handled once the
// work has ended; so does a request to close the window. Then the buttons are
// enabled again as they were, the focus is where it was, and the work's outcome
// comes back to the caller, an exception rethrown on the GUI thread, so that the
// command reports it through its window's boundary as before.
//
// The work touches no widget and opens its own connections (one per thread).
//
//     const EsitoLdv esito = FinestraOccupata::esegui(this, [&] { return salvataggio.salva(nota); });
class FinestraOccupata
{
public:
    // `finestra`: any widget of the window that waits; none when the caller has
    // no window of its own (a library class called by another library).
    static void esegui(QWidget *finestra, const std::function<void()> &lavoro);

    template<class F> static auto esegui(QWidget *finestra, F lavoro) -> decltype(lavoro())
        requires(!std::is_void_v<decltype(lavoro())>)
    {
        std::optional<decltype(lavoro())> esito;
        esegui(finestra, std::function<void()>([&] { esito.emplace(lavoro()); }));
        return std::move(*esito);
    }

    // True while a command's work runs.
    static bool inCorso();

    // Runs `azione` once no command's work runs, at once when none does: what
    // the rest of the program would have done after the command (a check on
    // activation) waits for it. Dropped when `contesto` goes first.
    static void quandoLibera(QObject *contesto, std::function<void()> azione);
};
