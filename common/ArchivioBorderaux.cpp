/*
 * Runs the SQL behind the bordereau headers and their note links, on the connection the caller
 * passes in. Inserting a header, and updating or deleting one by its id, goes through one shared
 * table descriptor, while the link statements are written out here. Note numbers are turned into
 * text by numeroLdv before they reach the link table, and legami turns them back into integers.
 * The last functions run nothing: they build column lists and join conditions for use inside
 * larger queries.
 */
#include "ArchivioBorderaux.h"

#include "IdentificatoriSql.h"
#include "db/Connessione.h"
#include "db/InserimentoInBlocco.h"

namespace {

// Built on the first call and shared afterwards. Besides the key it names the columns a header is
// written with; FilialePartenza and FoglioViaggio are left out, although colonneTestate lists them
// for reading.
const TabellaConChiave &testate()
{
    static const TabellaConChiave t(ArchivioBorderaux::Testate, QStringLiteral("IdBorderau"),
                                    {QStringLiteral("Nbord"), QStringLiteral("DataBord"), QStringLiteral("CodVett"),
                                     QStringLiteral("TipoBorderau"), QStringLiteral("Targa"),
                                     QStringLiteral("Autista"), QStringLiteral("Costo"), QStringLiteral("Consegna"),
                                     QStringLiteral("FilialeDestinazione"), QStringLiteral("Corrispondente"),
                                     QStringLiteral("Note")});
    return t;
}

// An empty alias yields an empty string, so the same fragment works with bare column names;
// otherwise the result ends in the dot that precedes the column.
QString prefisso(const QString &alias)
{
    return alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
}

} // namespace

qint64 ArchivioBorderaux::inserisciTestata(Connessione &conn, const TabellaConChiave::Assegnazioni &valori)
{
    return testate().inserisci(conn, valori).intero();
}

std::optional<qint64> ArchivioBorderaux::cerca(Connessione &conn, qint64 numero, const QDate &data)
{
    // FoglioViaggio is compared as the text 'FALSE', not as a boolean. If several bordereaux share
    // number and date, the ordering makes the lowest IdBorderau win.
    const Recordset r = conn.interroga(QStringLiteral("SELECT IdBorderau FROM borderaux WHERE Nbord = ? AND DataBord = ? "
                                                      "AND FoglioViaggio = 'FALSE' ORDER BY IdBorderau LIMIT 1"),
                                       {numero, data});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("IdBorderau")].intero();
}

Recordset ArchivioBorderaux::leggiTestata(Connessione &conn, qint64 id, const QStringList &colonne)
{
    // Column names cannot be bound to markers, so they enter the text through the checked list,
    // while the id is bound.
    return conn.interroga(
        QStringLiteral("SELECT %1 FROM borderaux WHERE IdBorderau = ?").arg(elencoColonneTestate(colonne)), {id});
}

void ArchivioBorderaux::aggiornaTestata(Connessione &conn, qint64 id, const TabellaConChiave::Assegnazioni &valori)
{
    testate().aggiorna(conn, id, valori);
}

std::vector<ArchivioBorderaux::Nota> ArchivioBorderaux::legami(Connessione &conn, qint64 borde)
{
    const Recordset r =
        conn.interroga(QStringLiteral("SELECT ldv, anno FROM coll_borde_ldv WHERE borde = ? ORDER BY Conteggio"), {borde});
    std::vector<Nota> note;
    // The link holds the number as text, hence the conversion; text that is not a number would
    // come out as 0.
    for (int i = 0; i < r.conteggio(); ++i)
        note.emplace_back(r.valore(i, QStringLiteral("ldv")).testo().toLongLong(),
                          int(r.valore(i, QStringLiteral("anno")).intero()));
    return note;
}

qint64 ArchivioBorderaux::eliminaLegame(Connessione &conn, qint64 borde, qint64 numero, int anno)
{
    return conn.esegui(QStringLiteral("DELETE FROM coll_borde_ldv WHERE borde = ? AND ldv = ? AND anno = ?"),
                       {borde, numeroLdv(numero), anno});
}

void ArchivioBorderaux::elimina(Connessione &conn, qint64 id)
{
    // Links go first, so no link is left pointing at a deleted header between the two statements.
    // No transaction is opened here: a caller that needs both deletes or neither must already have
    // one.
    conn.esegui(QStringLiteral("DELETE FROM coll_borde_ldv WHERE borde = ?"), {id});
    testate().elimina(conn, id);
}

void ArchivioBorderaux::inserisciLegami(Connessione &conn, qint64 borde, const std::vector<Nota> &note)
{
    if (note.empty())
        return;
    // One flat list, three values per note in the order of the INSERT columns. For borde 7 with
    // notes (100, 2024) and (101, 2024) it holds 7, "100", 2024, 7, "101", 2024.
    Parametri valori;
    valori.reserve(note.size() * 3);
    for (const auto &[numero, anno] : note) {
        valori.emplace_back(borde);
        valori.emplace_back(numeroLdv(numero));
        valori.emplace_back(anno);
    }
    // The 3 is the number of values per row and must stay equal to the markers and to the values
    // appended for each note.
    InserimentoInBlocco(conn, QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (?, ?, ?)"), 3)
        .esegui(valori);
}

std::optional<QString> ArchivioBorderaux::consegna(Connessione &conn, qint64 numero, int anno)
{
    // The lowest Conteggio decides which bordereau answers when the note is linked to more than
    // one. An empty result means that no linked bordereau was found, which differs from a
    // bordereau whose Consegna is blank.
    const Recordset r = conn.preparata(QStringLiteral("SELECT b.Consegna FROM borderaux b "
                                                      "JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                                      "WHERE c.ldv = ? AND c.anno = ? ORDER BY c.Conteggio LIMIT 1"))
                            .interroga({numeroLdv(numero), anno});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("Consegna")].testo();
}

qint64 ArchivioBorderaux::aggiornaConsegna(Connessione &conn, qint64 numero, int anno, const QString &consegna)
{
    // Consegna belongs to the header, so the change also shows for the other notes on the same
    // bordereau. The new value is bound first because SET comes before WHERE.
    return conn
        .preparata(QStringLiteral("UPDATE borderaux b JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                  "SET b.Consegna = ? WHERE c.ldv = ? AND c.anno = ?"))
        .esegui({consegna, numeroLdv(numero), anno});
}

qint64 ArchivioBorderaux::eliminaLegami(Connessione &conn, qint64 numero, int anno)
{
    // Only links are removed; a bordereau left without notes keeps its header.
    return conn.preparata(QStringLiteral("DELETE FROM coll_borde_ldv WHERE ldv = ? AND anno = ?"))
        .esegui({numeroLdv(numero), anno});
}

const QStringList &ArchivioBorderaux::colonneTestate()
{
    // The names accepted in a select list; a column missing here is refused by
    // elencoColonneTestate even if the table has it.
    static const QStringList colonne{
        QStringLiteral("IdBorderau"),     QStringLiteral("Nbord"),          QStringLiteral("DataBord"),
        QStringLiteral("CodVett"),        QStringLiteral("TipoBorderau"),   QStringLiteral("Targa"),
        QStringLiteral("Autista"),        QStringLiteral("Costo"),          QStringLiteral("Consegna"),
        QStringLiteral("FilialeDestinazione"), QStringLiteral("Corrispondente"), QStringLiteral("Note"),
        QStringLiteral("FilialePartenza"), QStringLiteral("FoglioViaggio"),
    };
    return colonne;
}

QString ArchivioBorderaux::elencoColonneTestate(const QStringList &richieste, const QString &alias)
{
    QStringList elenco;
    for (const QString &c : IdentificatoriSql::ColonneVerificate(colonneTestate(), richieste,
                                                                  QStringLiteral("Archivio borderaux"),
                                                                  QStringLiteral("di %1").arg(Testate)))
        elenco << prefisso(alias) + c;
    return elenco.join(QStringLiteral(", "));
}

QString ArchivioBorderaux::condizioneTestataLegame(const QString &aliasTestata, const QString &aliasLegame)
{
    // %1 is the header's prefix and %2 the link's, though %2 comes first in the text: aliases b
    // and c equate the borde of c with the IdBorderau of b.
    return QStringLiteral("%2borde = %1IdBorderau").arg(prefisso(aliasTestata), prefisso(aliasLegame));
}

QString ArchivioBorderaux::condizioneLegameNota(const QString &aliasLegame, const QString &aliasNota)
{
    // The note's number is cast because ldv is text. Comparing text with a number directly would
    // make the server convert ldv row by row, which keeps an index on that column from being used.
    return QStringLiteral("%1ldv = CAST(%2LENRLV AS CHAR) AND %1anno = %2LEANLV")
        .arg(prefisso(aliasLegame), prefisso(aliasNota));
}
