#pragma once

#include <QString>
#include <optional>

class Connessione;

// The bordereau tables: the header `borderaux` and the links `coll_borde_ldv`
// of the notes it carries. A note is matched to its bordereaux by its number
// (as text) and year alone: the links carry no branch. Every operation joins
// the transaction open on the connection it is given.
class ArchivioBorderaux
{
public:
    static inline const QString Testate = QStringLiteral("borderaux");
    static inline const QString Legami = QStringLiteral("coll_borde_ldv");

    // The link's spelling of a note number.
    static QString numeroLdv(qint64 numero) { return QString::number(numero); }

    // The delivery kind (`Consegna`) of the first bordereau carrying the note;
    // none when no bordereau carries it.
    static std::optional<QString> consegna(Connessione &conn, qint64 numero, int anno);
    // Sets the delivery kind of every bordereau carrying the note; returns the
    // bordereaux matched.
    static qint64 aggiornaConsegna(Connessione &conn, qint64 numero, int anno, const QString &consegna);
    // Removes the note's links to every bordereau; returns the links removed.
    static qint64 eliminaLegami(Connessione &conn, qint64 numero, int anno);
};
