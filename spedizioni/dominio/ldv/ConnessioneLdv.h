#pragma once

#include "ContestoLibreria.h"
#include "SalvataggioUnico.h"
#include "ldv/RegistrazioneLdv.h"
#include "ldv/RigaLdv.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class Connessione;
class TabellaLavoro;

namespace spedizioni {

// The connection numbered notes are stored on, kept from one note to the next:
// the note's own part of a save stored once (SalvataggioUnico). A connection
// lost at any statement of a save (a server restarted, a window left idle
// overnight, a reply that never came) is opened again and the save tried again,
// unless the save's token shows that it was stored before the connection went:
// a note is never stored twice. The entry window's save and the notes handed
// over by other libraries go through it.
class ConnessioneLdv
{
public:
    // Opens the connection.
    explicit ConnessioneLdv(const ContestoLibreria &contesto);
    ~ConnessioneLdv();
    ConnessioneLdv(const ConnessioneLdv &) = delete;
    ConnessioneLdv &operator=(const ConnessioneLdv &) = delete;

    const ContestoLibreria &contesto() const { return m_contesto; }

    // What one try of a save writes: the row and the numbers it takes besides
    // its own. Built on that try's connection, before its transaction.
    struct Nota {
        RigaLdv riga;
        NumeriLdv richiesti;
    };
    using Componi = std::function<Nota(Connessione &)>;

    // Stores a note dated `dataNota` into `letve00f` and the workstation's work
    // table (made ready beforehand) in one transaction. When the connection could
    // not be opened again after a lost one, the outcome stays unknown until the
    // next call, which first looks the token up: a note found there is the one
    // returned, whatever `componi` builds then.
    NumeriPresi registra(const QDate &dataNota, const Componi &componi);

    // Runs `operazione`, which may safely run twice, opening the connection
    // again and running it again when the connection is lost.
    void esegui(const std::function<void(Connessione &)> &operazione);

    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    // The save's statements, made again on a connection opened again.
    RegistrazioneLdv &registrazione(Connessione &conn);

    ContestoLibreria m_contesto;
    SalvataggioUnico m_salvataggio;
    std::unique_ptr<RegistrazioneLdv> m_registrazione;
    int m_apertura = 0;  // the connection m_registrazione was made on
    int m_ripetizioniPrecedenti = 0;
    QString m_tabellaPronta;
};

} // namespace spedizioni
