#pragma once

#include "db/FonteConnessioni.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ErroreDatabase;
class QFile;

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
    // `tipo`: the kind of save, the first half of the token's key. With
    // `fileSospeso` the token of a save whose outcome is unknown is kept in that
    // file from the moment the save is sent until its outcome is known, so that
    // it outlives the object and the program (fileSospeso()). The object takes
    // the token it finds there only when no living object holds it: a save still
    // running in another thread or program of the workstation is not one whose
    // outcome is unknown, and a save of the same content here is stored apart.
    SalvataggioUnico(FonteConnessioni fonte, QString tipo, QString fileSospeso = {});
    // The file stays from one save to the next; it goes with the object when it
    // keeps no save whose outcome is unknown.
    ~SalvataggioUnico();
    SalvataggioUnico(const SalvataggioUnico &) = delete;
    SalvataggioUnico &operator=(const SalvataggioUnico &) = delete;

    // The file of the data folder that keeps the unknown outcome of a save of
    // `tipo` on this workstation and this company.
    static QString fileSospeso(const FonteConnessioni &fonte, const QString &tipo);
    // True when that file keeps a save whose outcome is unknown.
    static bool inSospeso(const QString &fileSospeso);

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

    // What became of an earlier save whose outcome was unknown: the text it
    // recorded when it was stored, none when it was not.
    using Precedente = std::function<void(Connessione &, const std::optional<QString> &documento)>;

    // A save whose own statement writes the token it is given (a server
    // function), in a transaction of its own; otherwise as `salva`.
    // `impronta` tells one content from another: when an earlier save whose
    // outcome is unknown sent the same content, its token is looked up and, when
    // it was not stored, used again (a copy of it still running on the server is
    // then refused, and answers for it); when it sent another content, its
    // outcome is looked up and told to `precedente`, and this save takes a token
    // of its own.
    void salvaConGettone(const QByteArray &impronta,
                         const std::function<void(Connessione &, const QString &gettone)> &opera,
                         const Ritrovato &ritrovato, const Precedente &precedente);

    // An earlier save's outcome is unknown: its token is looked up first.
    bool esitoIgnoto() const { return m_sospeso.has_value(); }
    // Looks the earlier save whose outcome is unknown up now: none is pending
    // (nothing to tell), or it was stored (the text it recorded) or not (none).
    // Its outcome is known from then on.
    std::optional<std::optional<QString>> risolviSospeso();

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
    struct Sospeso {
        QString gettone;
        QByteArray impronta;
    };
    FonteConnessioni::Regole regole() const { return m_conn.fonte().regole(); }
    // The save an open file keeps: none when it names no token (cleared, or
    // left half-written by a process killed while writing it).
    static std::optional<Sospeso> letto(QFile &f);
    // The file's text for that save: the same for the same token and digest.
    static QByteArray testoSospeso(const Sospeso &sospeso);
    // The save may reach the server from now on: its token is kept (and written
    // to the file) until its outcome is known.
    void sospendi(const Sospeso &sospeso);
    // Its outcome is known.
    void chiarisci();

    ConnessioneTenuta m_conn;
    QString m_tipo;
    QString m_file;
    std::optional<Sospeso> m_sospeso;  // a save that may have been stored
    std::unique_ptr<QFile> m_aperto;   // the file, holding the token's lock until it is cleared
};
