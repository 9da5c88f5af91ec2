/*
 * Builds the SQL that reads and writes the one settings row, with every value bound. Column names
 * cannot be bound, so each goes through colonnaDellaRiga, which matches it against the row's list
 * and puts the list's own spelling, quoted, into the statement. Both writers name the row by
 * Chiave, and a write that reaches no row leads to manca, except where aggiorna finds the row
 * still there and reports a conflict instead.
 */
#include "RigaImpostazioni.h"

#include "ColonneTabelle.h"
#include "Contatori.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

using IdentificatoriSql::IdentificatoreSql;

namespace {

const QString Origine = QStringLiteral("RigaImpostazioni");
const QString Condizione = QStringLiteral("idTabella = ?");

[[noreturn]] void manca()
{
    throw Errore(NumeroErrore::NessunRecordCorrente, Origine,
                 QStringLiteral("Manca la riga della tabella generale (ekolvexfzn_tabge00f)."));
}

// The row's spelling of a column, quoted; error 3265 for one not in the row.
QString colonnaDellaRiga(const QString &colonna)
{
    for (const QString &c : RigaImpostazioni::colonne())
        if (c.compare(colonna, Qt::CaseInsensitive) == 0)
            return IdentificatoreSql(c);
    throw Errore(NumeroErrore::ElementoNonTrovato, Origine,
                 QStringLiteral("La colonna \"%1\" non è della tabella generale.").arg(colonna));
}

bool contatore(const QString &colonna)
{
    // Runs over the enumerators by number, from 0 to Abbonamento inclusive. The bound has to
    // follow the enum: a counter placed after Abbonamento would not be recognised here, and
    // imposta would write it.
    for (int c = 0; c <= int(Contatori::Contatore::Abbonamento); ++c)
        if (Contatori::colonna(Contatori::Contatore(c)).compare(colonna, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool esiste(Connessione &conn)
{
    // The literal 1 is never null, so a null scalar can only stand for no row, whatever the row's
    // columns hold.
    return !conn.scalare(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(RigaImpostazioni::Tabella, Condizione),
                         {RigaImpostazioni::Chiave})
                .nullo();
}

} // namespace

const QStringList &RigaImpostazioni::colonne()
{
    return ColonneTabelle::di(Tabella);
}

Recordset RigaImpostazioni::leggi(Connessione &conn, const QStringList &colonne)
{
    QStringList nomi;
    for (const QString &c : colonne.isEmpty() ? RigaImpostazioni::colonne() : colonne)
        nomi << colonnaDellaRiga(c);
    Recordset r = conn.interroga(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(nomi.join(QStringLiteral(", ")), Tabella, Condizione), {Chiave});
    if (r.vuoto())
        manca();
    return r;
}

bool RigaImpostazioni::aggiorna(Connessione &conn, const std::vector<Modifica> &modifiche)
{
    if (modifiche.empty())
        return true;
    QStringList assegna;
    QStringList controlli;
    Parametri valori;
    Parametri mostrati;
    for (const Modifica &m : modifiche) {
        const QString c = colonnaDellaRiga(m.colonna);
        assegna << c + QStringLiteral(" = ?");
        valori.push_back(m.nuovo);
        // The null-safe comparison lets a column shown as null match one still null; a plain =
        // would give null and the update would find nothing.
        controlli << c + QStringLiteral(" <=> ?");
        mostrati.push_back(m.mostrato);
    }
    // Parameters follow the placeholders' order: new values, key, shown values. For columns a and
    // b that is new a, new b, 8, shown a, shown b.
    valori.push_back(Chiave);
    valori.insert(valori.end(), mostrati.begin(), mostrati.end());
    const qint64 trovate = conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4")
                                           .arg(Tabella, assegna.join(QStringLiteral(", ")), Condizione,
                                                controlli.join(QStringLiteral(" AND "))),
                                       valori);
    // Zero rows has two meanings, told apart by a second query: no row at all is an error, a row
    // whose values differ from those shown returns false.
    if (trovate == 0 && !esiste(conn))
        manca();
    return trovate > 0;
}

void RigaImpostazioni::imposta(Connessione &conn, const TabellaConChiave::Assegnazioni &valori)
{
    if (valori.empty())
        return;
    QStringList assegna;
    Parametri parametri;
    for (const auto &[colonna, valore] : valori) {
        // Checked while the statement is still being built, so one counter among the columns
        // refuses the whole write.
        if (contatore(colonna))
            throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                         QStringLiteral("Il contatore %1 si scrive solo con i numeri dei documenti.").arg(colonna));
        assegna << colonnaDellaRiga(colonna) + QStringLiteral(" = ?");
        parametri.push_back(valore);
    }
    parametri.push_back(Chiave);
    if (conn.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Tabella, assegna.join(QStringLiteral(", ")), Condizione),
                    parametri) == 0)
        manca();
}
