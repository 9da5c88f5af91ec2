#pragma once

#include "TabellaConChiave.h"
#include "db/Recordset.h"

#include <QDate>

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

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

    // A note of a bordereau: number and year.
    using Nota = std::pair<qint64, int>;

    // Writes a new header (Nbord, DataBord, CodVett, TipoBorderau, Targa,
    // Autista, Costo, Consegna, FilialeDestinazione, Corrispondente, Note; the
    // others keep their defaults) and returns the IdBorderau the database gave it.
    static qint64 inserisciTestata(Connessione &conn, const TabellaConChiave::Assegnazioni &valori);
    // Links the notes to the bordereau `borde`, in their order, in one round trip.
    static void inserisciLegami(Connessione &conn, qint64 borde, const std::vector<Nota> &note);

    // The IdBorderau of the bordereau (not a travel sheet) with that number and date.
    static std::optional<qint64> cerca(Connessione &conn, qint64 numero, const QDate &data);
    // The header's columns named (every one when none is); no row when it is gone.
    static Recordset leggiTestata(Connessione &conn, qint64 id, const QStringList &colonne = {});
    // Writes the values given into the header.
    static void aggiornaTestata(Connessione &conn, qint64 id, const TabellaConChiave::Assegnazioni &valori);
    // The notes linked to the bordereau, in link order.
    static std::vector<Nota> legami(Connessione &conn, qint64 borde);
    // Removes the note's link to that bordereau only; returns the links removed.
    static qint64 eliminaLegame(Connessione &conn, qint64 borde, qint64 numero, int anno);
    // Deletes the header and its links.
    static void elimina(Connessione &conn, qint64 id);

    // The delivery kind (`Consegna`) of the first bordereau carrying the note;
    // none when no bordereau carries it.
    static std::optional<QString> consegna(Connessione &conn, qint64 numero, int anno);
    // Sets the delivery kind of every bordereau carrying the note; returns the
    // bordereaux matched.
    static qint64 aggiornaConsegna(Connessione &conn, qint64 numero, int anno, const QString &consegna);
    // Removes the note's links to every bordereau; returns the links removed.
    static qint64 eliminaLegami(Connessione &conn, qint64 numero, int anno);

    // Every column of the header, in its order.
    static const QStringList &colonneTestate();
    // A select list of the header's columns named (every one when none is),
    // qualified by `alias` when one is given; a name not among them is refused.
    static QString elencoColonneTestate(const QStringList &colonne = {}, const QString &alias = {});
    // The join of the headers under `aliasTestata` to their links under `aliasLegame`.
    static QString condizioneTestataLegame(const QString &aliasTestata, const QString &aliasLegame);
    // The join of the links under `aliasLegame` to their notes under `aliasNota`.
    static QString condizioneLegameNota(const QString &aliasLegame, const QString &aliasNota);
};
