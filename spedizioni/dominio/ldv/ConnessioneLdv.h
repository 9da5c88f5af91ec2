#pragma once

#include "ContestoLibreria.h"
#include "SalvataggioUnico.h"
#include "TabellaLavoro.h"
#include "ldv/RegistrazioneLdv.h"
#include "ldv/RigaLdv.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class Connessione;

namespace spedizioni {

// The connection numbered notes are stored on, kept from one note to the next:
// the note's own part of a save stored once (SalvataggioUnico). A connection
// lost at any statement of a save (a server restarted, a window left idle
// overnight, a reply that never came) is opened again and the save tried again,
// unless the save's token shows that it was stored before the connection went:
// a note is never stored twice. The entry window's save and the notes handed
// over by other libraries go through it, and so do the pickups, each with its
// own work table.
class ConnessioneLdv
{
public:
    // Opens the connection. `sospeso` names the file of the data folder where
    // the token of a save whose outcome is unknown is kept (one per use);
    // `lavoro` is the workstation's work table each note is written into too.
    ConnessioneLdv(const ContestoLibreria &contesto, const QString &sospeso, TabellaLavoro lavoro);
    // That file, for this workstation and the context's company.
    static QString fileSospeso(const ContestoLibreria &contesto, const QString &sospeso);
    ~ConnessioneLdv();
    ConnessioneLdv(const ConnessioneLdv &) = delete;
    ConnessioneLdv &operator=(const ConnessioneLdv &) = delete;

    const ContestoLibreria &contesto() const { return m_contesto; }
    const TabellaLavoro &lavoro() const { return m_lavoro; }

    // What one try of a save writes: the row and the numbers it takes besides
    // its own. Built on that try's connection, before its transaction.
    struct Nota {
        RigaLdv riga;
        NumeriLdv richiesti;
    };
    using Componi = std::function<Nota(Connessione &)>;

    // What became of an earlier note whose outcome stayed unknown: its key when
    // it was stored.
    struct NotaSospesa {
        std::optional<ChiaveLdv> registrata;
    };

    // Tells one note's content from another's: the row as the screen gives it
    // and the numbers asked for.
    static QByteArray impronta(const RigaLdv &riga, const NumeriLdv &richiesti);

    // Stores a note dated `dataNota` into `letve00f` and the work table (made
    // ready here, before the transaction) in one transaction. When the connection could
    // not be opened again after a lost one, the outcome stays unknown (kept in
    // the file, past this object and the program) until the next call, which
    // first looks the token up: when `impronta` is that of the note sent then, a
    // note found is the one returned; otherwise what became of that note is put
    // in `precedente` and this note is stored as a new one.
    // With RigaDiLavoro::Tolta the note's work-table row is removed in the same
    // transaction (a note nobody prints from there).
    enum class RigaDiLavoro { Resta, Tolta };
    NumeriPresi registra(const QDate &dataNota, const QByteArray &impronta, const Componi &componi,
                         std::optional<NotaSospesa> *precedente = nullptr, RigaDiLavoro riga = RigaDiLavoro::Resta);

    // The earlier note whose outcome stayed unknown, looked up now; none when
    // there is none.
    std::optional<NotaSospesa> risolviSospesa();

    // Runs `operazione`, which may safely run twice, opening the connection
    // again and running it again when the connection is lost.
    void esegui(const std::function<void(Connessione &)> &operazione);

    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    // The save's statements, made again on a connection opened again.
    RegistrazioneLdv &registrazione(Connessione &conn);

    ContestoLibreria m_contesto;
    TabellaLavoro m_lavoro;
    SalvataggioUnico m_salvataggio;
    std::unique_ptr<RegistrazioneLdv> m_registrazione;
    int m_apertura = 0;  // the connection m_registrazione was made on
    int m_ripetizioniPrecedenti = 0;
    QString m_tabellaPronta;
    // What became of an earlier note, found by a save that then failed: told by
    // the next save that succeeds.
    std::optional<NotaSospesa> m_precedente;
};

} // namespace spedizioni
