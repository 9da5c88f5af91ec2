#pragma once

#include "db/FonteConnessioni.h"

#include <QString>
#include <functional>
#include <optional>

class ErroreDatabase;

// A save stored once, however often its connection is lost: the save's token,
// chosen by the program and the same for every try, is written in the save's own
// transaction into `salvataggi` (by kind and token, with the text naming what
// the save stored). A connection lost at any statement is opened again and the
// token looked up before the save is tried again: found, the save is not run
// again and `ritrovato` gets what it stored. When the connection cannot be
// opened again within the source's tries, the outcome stays unknown: the next
// save of this object looks that token up first. Only the outermost transaction
// is tried again: the object keeps its own connection and opens it.
// No GUI inside: one per thread.
class SalvataggioUnico
{
public:
    // `tipo`: the kind of save, the first half of the token's key.
    SalvataggioUnico(FonteConnessioni fonte, QString tipo);

    const QString &tipo() const { return m_tipo; }
    ConnessioneTenuta &connessione() { return m_conn; }

    // Gets what a save stored from the text it recorded with its token.
    using Ritrovato = std::function<void(Connessione &, const QString &documento)>;

    // A save of several statements: opens the transaction, writes the token
    // first (a copy of the save still running on the server holds it, and a try
    // again waits for it), runs `opera`, which returns the text naming what it
    // stored, records that text with the token and commits. A lock wait timeout
    // or deadlock runs the whole again, within the source's tries.
    void salva(const std::function<QString(Connessione &)> &opera, const Ritrovato &ritrovato);

    // A save whose own statement writes the token it is given (a server
    // function), in a transaction of its own; otherwise as `salva`.
    void salvaConGettone(const std::function<void(Connessione &, const QString &gettone)> &opera,
                         const Ritrovato &ritrovato);

    // An earlier save's outcome is unknown: its token is looked up first.
    bool esitoIgnoto() const { return !m_gettoneIncerto.isEmpty(); }

    // A new token: the same token for every try of one save.
    static QString nuovoGettone();
    // The text the save of that kind and token recorded, once committed; none
    // when it was not. Read under a shared lock: a save still running on a
    // connection the server has not yet closed holds the token's row, and the
    // read waits until it commits or rolls back.
    static std::optional<QString> cercaGettone(Connessione &conn, const QString &tipo, const QString &gettone);
    // The refusal of a token already recorded.
    static bool gettoneDuplicato(const ErroreDatabase &e, const QString &gettone);

private:
    FonteConnessioni::Regole regole() const { return m_conn.fonte().regole(); }

    ConnessioneTenuta m_conn;
    QString m_tipo;
    QString m_gettoneIncerto;  // a save that lost its connection and may have been stored
};
