#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Connessione;
class TabellaLavoro;

// Branch, number and year: the key of a note.
struct ChiaveLdv {
    QString filiale;
    qint64 numero = 0;
    int anno = 0;
    friend bool operator==(const ChiaveLdv &, const ChiaveLdv &) = default;
};

// The consignment-note archive `letve00f`, or a table made from it (a
// workstation's work table), reached by the note's full key. The gateway owns
// the writes and the row's shape: every statement names its columns, taken from
// the archive's one column list (ColonneLdv): a caller's column that is not in
// it is refused, never spliced. A feature's own reads live with the feature and
// are built on the key condition and the column lists given here. The
// operations join the transaction open on the connection they are given.
class ArchivioLdv
{
public:
    static inline const QString Archivio = QStringLiteral("letve00f");

    // Every column of the archive, in the table's order.
    static const QStringList &colonne();
    // The archive's spelling of each column named (every column when none is);
    // a name that is not one of them is refused.
    static QStringList verificate(const QStringList &colonne);
    // The condition on the key under the table's `alias` (none: the bare names),
    // its values the branch, number and year; without the branch, for a note
    // sought by number and year in every branch, its values number and year.
    static QString condizioneChiave(const QString &alias = {}, bool conFiliale = true);
    // The values of the condition with the branch, in its order.
    static Parametri parametriChiave(const ChiaveLdv &chiave);

    // A select list of the columns named (every column when none is), spelled as
    // the archive does and qualified by `alias` when one is given: "l.LEFILI, l.LENRLV".
    static QString elencoColonne(const QStringList &colonne = {}, const QString &alias = {});
    // The same, each column read under its own name: {{"LENRLV", "Numero_LDV"}}
    // gives "l.LENRLV AS `Numero_LDV`".
    static QString elencoColonneConNomi(const std::vector<std::pair<QString, QString>> &colonneENomi,
                                        const QString &alias = {});

    explicit ArchivioLdv(const QString &tabella = Archivio);
    const QString &tabella() const { return m_tabella; }

    // Writes a new note: `valori` in the order of `colonne`.
    void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori) const;
    // The statement writing the rows `righe` makes (a VALUES list or a SELECT),
    // one value per column of `colonne` in their order: for a caller whose values
    // come from the server and that prepares the statement once.
    QString istruzioneInserisci(const QStringList &colonne, const QString &righe) const;
    // Changes the note's columns; returns the rows matched (0: no such note).
    qint64 aggiorna(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                    const Parametri &valori) const;
    // A note sought by number and year in every branch.
    using NumeroAnno = std::pair<qint64, int>;
    // Changes the notes of `note` in a few statements (a set of notes, not one
    // by one): each of `colonne` gets its value of `valori` on every note, each
    // of `proprie` the note's own value, `valoriPropri` holding one list per
    // note in the order of `note`. Returns the rows matched.
    qint64 aggiornaNote(Connessione &conn, const std::vector<NumeroAnno> &note, const QStringList &colonne,
                        const Parametri &valori, const QStringList &proprie = {},
                        const std::vector<Parametri> &valoriPropri = {}) const;
    // The note's columns (every one when none is named); no row when it is missing.
    Recordset leggi(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne = {}) const;
    // The same, locking the note until the transaction ends (an error outside one).
    Recordset blocca(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne = {}) const;
    bool contiene(Connessione &conn, const ChiaveLdv &chiave) const;
    // Returns the rows deleted.
    qint64 elimina(Connessione &conn, const ChiaveLdv &chiave) const;
    // Locks, in key order, the notes that meet `condizione` (on the bare column
    // names, with its bound values) until the transaction ends (an error outside
    // one); returns how many.
    qint64 bloccaDove(Connessione &conn, const QString &condizione, const Parametri &parametri) const;
    // Writes an issued invoice back onto its notes in one statement, from the
    // invoice work table `fattura` (columns NumFat, DataFat, PesoTassato,
    // CostoSped, AliqIVA, TotIva), each line reaching its note by the full key
    // (FilialeLdv, NumeroLdv, AnnoLdv): a line without a note's branch and year
    // writes nothing, and a note invoiced already (LENRFT not 0) is left as it
    // is. Returns the notes changed.
    qint64 riportaFattura(Connessione &conn, const QString &fattura) const;
    // A cash-on-delivery remittance: the note gets its number and date (LENDVC,
    // LEDTVC) and its collected amount is marked sent on (LEFLSC 1), only while it
    // is neither remitted nor sent; returns the rows changed (0: remitted or sent
    // meanwhile, or no such note).
    qint64 rimetti(Connessione &conn, const ChiaveLdv &chiave, qint64 numero, const QDate &data) const;
    // A remittance cancelled: its notes back to not remitted and not sent on
    // (LENDVC 0, LEDTVC NULL, LEFLSC 0); returns the notes changed.
    qint64 annullaRimessa(Connessione &conn, qint64 numero, const QDate &data) const;

    // Copies the note into a work table made from the archive, naming each column
    // on both sides: the ones given (a note just written: its own columns), else
    // every column the work table shares with the archive as the server describes
    // them. Returns the rows copied (0 when the note is not here).
    qint64 copiaIn(Connessione &conn, const ChiaveLdv &chiave, const TabellaLavoro &destinazione,
                   const QStringList &colonne = {}) const;

private:
    Recordset seleziona(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                        const QString &coda) const;

    QString m_nome;
    QString m_tabella;  // quoted identifier
};
