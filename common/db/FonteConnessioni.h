#pragma once

#include "db/Connessione.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Where a library's operations take their connections: the connection string,
// the settings every connection of the library opens with (the wait to connect,
// the isolation level of its transactions) and how long an operation keeps
// trying when its connection is lost. One per library
// (ContestoLibreria::connessioni()): operations never choose their own, and
// nothing outside common/db constructs a Connessione.
class FonteConnessioni
{
public:
    struct Regole {
        ImpostazioniSessione sessione{.secondiConnessione = 0, .letturaConfermata = true, .limitaInattivita = true};
        // A lost connection is opened again and the operation tried again, with
        // growing pauses, until this time (ms) has passed; the error then says how
        // long the server was waited for.
        qint64 durataMassimaTentativi = 15'000;
        // Tries of a transaction ended by a lock wait timeout or a deadlock.
        int tentativiBlocco = 4;
    };

    explicit FonteConnessioni(QString stringa);
    FonteConnessioni(QString stringa, Regole regole);

    // A new connection, for one operation.
    Connessione apri() const;
    // A new connection for an owner that keeps it.
    std::unique_ptr<Connessione> apriDaTenere() const;

    // The same source with another wait to connect (a program's first probe).
    FonteConnessioni conAttesa(int secondiConnessione) const;
    // The same source for an editor whose transaction waits for the clerk: its
    // idle transaction is not ended by the server.
    FonteConnessioni perModifica() const;

    const QString &stringa() const { return m_stringa; }
    const Regole &regole() const { return m_regole; }

private:
    QString m_stringa;
    Regole m_regole;
};

// A connection kept from one operation to the next (a window's reads, a save's
// statements), opened when first used and again after it was lost: `esegui`
// runs an operation that may safely run twice, and runs it again on a new
// connection when the connection is lost: at once when the kept connection had
// gone (a server restarted meanwhile), and, for a save, while the source's time
// for tries lasts. Only the outermost operation is tried again: one that finds a
// transaction open on the connection is part of it, and a loss is its caller's.
// No GUI inside: one per thread.
class ConnessioneTenuta
{
public:
    enum class Ripresa {
        Riapri,        // a read: a server that cannot be reached is reported at once
        AttendiServer  // a save: the server is waited for, within the source's time
    };
    explicit ConnessioneTenuta(FonteConnessioni fonte, Ripresa ripresa = Ripresa::AttendiServer);
    ~ConnessioneTenuta();
    ConnessioneTenuta(const ConnessioneTenuta &) = delete;
    ConnessioneTenuta &operator=(const ConnessioneTenuta &) = delete;

    const FonteConnessioni &fonte() const { return m_fonte; }
    // The connection, opened when none is.
    Connessione &connessione();
    // Connections opened so far: what is kept on one (prepared statements) is
    // made again when this changes.
    int aperture() const { return m_aperture; }
    bool inTransazione() const;

    template <class Operazione>
    auto esegui(const Operazione &operazione)
    {
        using Esito = decltype(operazione(std::declval<Connessione &>()));
        if constexpr (std::is_void_v<Esito>) {
            conRipresa([&](Connessione &conn) { operazione(conn); });
        } else {
            std::optional<Esito> esito;
            conRipresa([&](Connessione &conn) { esito.emplace(operazione(conn)); });
            return std::move(*esito);
        }
    }

    // A query run with esegui.
    Recordset interroga(const QString &sql, const Parametri &parametri = {});

private:
    void conRipresa(const std::function<void(Connessione &)> &operazione);

    FonteConnessioni m_fonte;
    Ripresa m_ripresa;
    std::unique_ptr<Connessione> m_conn;
    int m_aperture = 0;
};
