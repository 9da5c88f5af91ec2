/*
 * Builds the statements that read, lock, write and copy consignment notes, on the archive or on a
 * work table of the same shape chosen at construction. Caller's column names go through
 * `verificate` before they enter the SQL, and values are bound in the order of their placeholders.
 * Most single-note operations end with the shared text `Chiave` and bind `parametriChiave` for it.
 * The set operations (`aggiornaNote`, `bloccaDove`, `riportaFattura`, `annullaRimessa`) reach
 * their rows by other conditions. An object holds only its table's name, so transactions are the
 * caller's to open and close.
 */
#include "ArchivioLdv.h"

#include "ColonneLdv.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"

#include <algorithm>

namespace {

const QString Origine = QStringLiteral("Archivio lettere di vettura");
// Built once during static initialization, which is possible because `condizioneChiave` without an
// alias uses no other static object. It needs the branch, number and year bound in that order, and
// its leading space lets it follow a table name directly.
const QString Chiave = QStringLiteral(" WHERE ") + ArchivioLdv::condizioneChiave();

// `colonna` qualified by `alias` (checked) when one is given.
QString qualificata(const QString &colonna, const QString &alias)
{
    return alias.isEmpty() ? colonna : IdentificatoriSql::IdentificatoreSql(alias) + u'.' + colonna;
}

// Also refuses an empty list: `verificate` would expand it to every column while no value was
// there to bind.
void stessoNumero(const QStringList &colonne, const Parametri &valori)
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Colonne e valori della lettera di vettura non corrispondono."));
}

} // namespace

const QStringList &ArchivioLdv::colonne()
{
    return ColonneLdv::nomi();
}

Parametri ArchivioLdv::parametriChiave(const ChiaveLdv &chiave)
{
    return {chiave.filiale, chiave.numero, chiave.anno};
}

QString ArchivioLdv::elencoColonne(const QStringList &colonne, const QString &alias)
{
    QStringList elenco;
    for (const QString &c : verificate(colonne))
        elenco << qualificata(c, alias);
    return elenco.join(QStringLiteral(", "));
}

QString ArchivioLdv::elencoColonneConNomi(const std::vector<std::pair<QString, QString>> &colonneENomi,
                                          const QString &alias)
{
    QStringList elenco;
    for (const auto &[colonna, nome] : colonneENomi) {
        // A copy is taken because `replace` works in place. A backtick inside the name is doubled
        // so that it does not close the quoted name early: a`b is written as `a``b`.
        QString n = nome;
        elenco << QStringLiteral("%1 AS `%2`").arg(elencoColonne({colonna}, alias), n.replace(u'`', QStringLiteral("``")));
    }
    return elenco.join(QStringLiteral(", "));
}

QStringList ArchivioLdv::verificate(const QStringList &richieste)
{
    return IdentificatoriSql::ColonneVerificate(colonne(), richieste, Origine, QStringLiteral("delle lettere di vettura"));
}

QString ArchivioLdv::condizioneChiave(const QString &alias, bool conFiliale)
{
    const QString a = alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
    // The branch test goes in front, giving "LEFILI = ? AND LENRLV = ? AND LEANLV = ?". Without it
    // two placeholders remain, and the three values of `parametriChiave` no longer fit.
    QString c = QStringLiteral("%1LENRLV = ? AND %1LEANLV = ?").arg(a);
    return conFiliale ? QStringLiteral("%1LEFILI = ? AND ").arg(a) + c : c;
}

// Both forms of the name are kept: `m_tabella` is spliced into the statements here, while
// `m_nome`, as the caller gave it, is handed to the work table when copying.
ArchivioLdv::ArchivioLdv(const QString &tabella)
    : m_nome(tabella), m_tabella(IdentificatoriSql::IdentificatoreSql(tabella))
{
}

void ArchivioLdv::inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori) const
{
    stessoNumero(colonne, valori);
    conn.preparata(istruzioneInserisci(colonne, QStringLiteral("VALUES (?%1)")
                                                    .arg(QStringLiteral(", ?").repeated(colonne.size() - 1))))
        .esegui(valori);
}

// `righe` goes into the statement as it stands, so its text must come from code and its values
// through placeholders. No columns is an error here, since the list would otherwise name all of
// them.
QString ArchivioLdv::istruzioneInserisci(const QStringList &colonne, const QString &righe) const
{
    if (colonne.isEmpty())
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Nessuna colonna della lettera di vettura da scrivere."));
    return QStringLiteral("INSERT INTO %1 (%2) %3").arg(m_tabella, elencoColonne(colonne), righe);
}

qint64 ArchivioLdv::aggiorna(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                             const Parametri &valori) const
{
    stessoNumero(colonne, valori);
    QStringList assegnazioni;
    for (const QString &c : verificate(colonne))
        assegnazioni << c + QStringLiteral(" = ?");
    // The new values go first and the key last, matching SET before WHERE.
    Parametri p = valori;
    const Parametri k = parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    const QString sql = QStringLiteral("UPDATE %1 SET %2").arg(m_tabella, assegnazioni.join(QStringLiteral(", ")));
    return conn.preparata(sql + Chiave).esegui(p);
}

// Each block of notes becomes a derived table `v` of bound rows, joined to the notes by number and
// year. Shared values are bound once per statement, while own values travel in the rows of `v`.
// All length checks come before the first statement, so a bad list for a late note cannot stop the
// work after earlier blocks were written.
qint64 ArchivioLdv::aggiornaNote(Connessione &conn, const std::vector<NumeroAnno> &note, const QStringList &colonne,
                                 const Parametri &valori, const QStringList &proprie,
                                 const std::vector<Parametri> &valoriPropri) const
{
    // The shared columns may be missing altogether when each note has its own values, but values
    // without columns are still refused.
    if (!colonne.isEmpty() || !valori.empty())
        stessoNumero(colonne, valori);
    if (!proprie.isEmpty() && valoriPropri.size() != note.size())
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Ogni lettera di vettura deve avere i suoi valori."));
    if (!proprie.isEmpty())
        for (const Parametri &p : valoriPropri)
            stessoNumero(proprie, p);
    // verificate() of no column means every column: none is asked here.
    QStringList assegnazioni;
    if (!colonne.isEmpty())
        for (const QString &c : verificate(colonne))
            assegnazioni << QStringLiteral("l.") + c + QStringLiteral(" = ?");
    const QStringList nomiPropri = proprie.isEmpty() ? QStringList() : verificate(proprie);
    // Own columns are matched by position: the first two named are set from `v.p0` and `v.p1`,
    // whatever they are called.
    for (int i = 0; i < nomiPropri.size(); ++i)
        assegnazioni << QStringLiteral("l.%1 = v.p%2").arg(nomiPropri[i]).arg(i);
    // With nothing to set or no notes the statement would have an empty SET or an empty derived
    // table, which is not valid SQL.
    if (assegnazioni.isEmpty() || note.empty())
        return 0;
    // The notes as a derived table of bound rows, a block at a time.
    constexpr size_t PerIstruzione = 500;
    qint64 righe = 0;
    // 1200 notes make three statements, for positions 0-499, 500-999 and 1000-1199. They are
    // separate, so only a transaction of the caller's makes them succeed or fail together.
    for (size_t inizio = 0; inizio < note.size(); inizio += PerIstruzione) {
        const size_t fine = std::min(note.size(), inizio + PerIstruzione);
        QStringList selezioni;
        Parametri p;
        for (size_t n = inizio; n < fine; ++n) {
            QStringList campi{QStringLiteral("?"), QStringLiteral("?")};
            // A UNION takes its column names from its first SELECT, so the aliases are needed
            // there only. Every block is a new statement, hence the test against `inizio` and not
            // against 0.
            if (n == inizio) {
                campi = {QStringLiteral("? AS n"), QStringLiteral("? AS a")};
                for (int i = 0; i < nomiPropri.size(); ++i)
                    campi << QStringLiteral("? AS p%1").arg(i);
            } else {
                for (int i = 0; i < nomiPropri.size(); ++i)
                    campi << QStringLiteral("?");
            }
            selezioni << QStringLiteral("SELECT ") + campi.join(QStringLiteral(", "));
            p.emplace_back(note[n].first);
            p.emplace_back(note[n].second);
            if (!nomiPropri.isEmpty())
                p.insert(p.end(), valoriPropri[n].begin(), valoriPropri[n].end());
        }
        // The derived table stands before SET in the text, so the shared values follow all the
        // rows. Two notes with one own value and one shared value bind: number, year, own, number,
        // year, own, shared.
        p.insert(p.end(), valori.begin(), valori.end());
        // The branch is not part of the join, so a number and year found in several branches
        // changes each of those notes, and the total can exceed the size of `note`.
        righe += conn.esegui(QStringLiteral("UPDATE %1 l JOIN (%2) v ON l.LENRLV = v.n AND l.LEANLV = v.a SET %3")
                                 .arg(m_tabella, selezioni.join(QStringLiteral(" UNION ALL ")),
                                      assegnazioni.join(QStringLiteral(", "))),
                             p);
    }
    return righe;
}

Recordset ArchivioLdv::seleziona(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne,
                                 const QString &coda) const
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(elencoColonne(colonne), m_tabella);
    return conn.preparata(sql + Chiave + coda).interroga(parametriChiave(chiave));
}

Recordset ArchivioLdv::leggi(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne) const
{
    return seleziona(conn, chiave, colonne, {});
}

Recordset ArchivioLdv::blocca(Connessione &conn, const ChiaveLdv &chiave, const QStringList &colonne) const
{
    // Outside a transaction the lock would end with the statement.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Una lettera di vettura si blocca solo dentro una transazione."));
    return seleziona(conn, chiave, colonne, QStringLiteral(" FOR UPDATE"));
}

qint64 ArchivioLdv::bloccaDove(Connessione &conn, const QString &condizione, const Parametri &parametri) const
{
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Le lettere di vettura si bloccano solo dentro una transazione."));
    // Sorting by the full key makes concurrent callers take common rows in the same sequence,
    // which keeps them from blocking each other crosswise.
    return conn
        .interroga(QStringLiteral("SELECT LEFILI, LENRLV, LEANLV FROM %1 WHERE %2 ORDER BY LEFILI, LENRLV, LEANLV "
                                  "FOR UPDATE")
                       .arg(m_tabella, condizione),
                   parametri)
        .conteggio();
}

// The work table is %2 although it comes first in the text; %1 is this object's table. A NULL in a
// line's branch, number or year equals nothing in SQL, so such a line joins no note. Once a note
// has a number other than 0, running the statement again leaves it alone.
qint64 ArchivioLdv::riportaFattura(Connessione &conn, const QString &fattura) const
{
    return conn.esegui(
        // From the lines to the notes by the notes' key: the other way round the
        // invoice index would look the whole work table through for each note.
        QStringLiteral("UPDATE %2 f STRAIGHT_JOIN %1 l ON l.LEFILI = f.FilialeLdv AND l.LENRLV = f.NumeroLdv "
                       "AND l.LEANLV = f.AnnoLdv "
                       "SET l.LENRFT = f.NumFat, l.LEDTFT = f.DataFat, l.PesoTassato = f.PesoTassato, "
                       "l.LETOIM = f.CostoSped, l.LEALIQ = f.AliqIVA, l.LETOIV = f.TotIva "
                       "WHERE f.NumFat IS NOT NULL AND l.LENRFT = 0")
            .arg(m_tabella, IdentificatoriSql::IdentificatoreSql(fattura)));
}

// The check and the marking are a single UPDATE, so two remittances cannot both take a note: the
// second finds LENDVC or LEFLSC changed and gets 0. The extra conditions hold no placeholders, so
// the key values stay last.
qint64 ArchivioLdv::rimetti(Connessione &conn, const ChiaveLdv &chiave, qint64 numero, const QDate &data) const
{
    Parametri p{numero, data};
    const Parametri k = parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    return conn
        .preparata(QStringLiteral("UPDATE %1 SET LENDVC = ?, LEDTVC = ?, LEFLSC = 1").arg(m_tabella) + Chiave +
                   QStringLiteral(" AND LENDVC = 0 AND LEFLSC = 0"))
        .esegui(p);
}

// The remittance's number and date select the rows, not a note's key, so all its notes in this
// table are reset together, whatever their branch. The values written are the ones `rimetti` tests
// for, so the notes can be remitted again.
qint64 ArchivioLdv::annullaRimessa(Connessione &conn, qint64 numero, const QDate &data) const
{
    return conn
        .preparata(QStringLiteral("UPDATE %1 SET LENDVC = 0, LEDTVC = NULL, LEFLSC = 0 WHERE LENDVC = ? AND LEDTVC = ?")
                       .arg(m_tabella))
        .esegui({numero, data});
}

bool ArchivioLdv::contiene(Connessione &conn, const ChiaveLdv &chiave) const
{
    // Selects a constant because only the presence of a row matters.
    const QString sql = QStringLiteral("SELECT 1 FROM %1").arg(m_tabella) + Chiave + QStringLiteral(" LIMIT 1");
    return !conn.preparata(sql).interroga(parametriChiave(chiave)).vuoto();
}

qint64 ArchivioLdv::elimina(Connessione &conn, const ChiaveLdv &chiave) const
{
    return conn.preparata(QStringLiteral("DELETE FROM %1").arg(m_tabella) + Chiave).esegui(parametriChiave(chiave));
}

qint64 ArchivioLdv::copiaIn(Connessione &conn, const ChiaveLdv &chiave, const TabellaLavoro &destinazione,
                            const QStringList &colonne) const
{
    // With no columns given the list comes from the destination, not from `verificate`, which
    // would name every archive column even where the work table lacks it.
    const QStringList nomi = colonne.isEmpty() ? destinazione.colonne(conn) : verificate(colonne);
    // The condition is passed without the word WHERE, unlike `Chiave`; its three placeholders take
    // the note's key.
    return conn.preparata(destinazione.istruzioneCopia(m_nome, nomi, condizioneChiave())).esegui(parametriChiave(chiave));
}

