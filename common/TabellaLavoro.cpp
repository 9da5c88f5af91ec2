/*
 * Keeps a workstation's table in step with a model, which is either a table or view in the
 * database or a column list given in code. prepara does the main work: it reads both sets of
 * columns from information_schema, renames an older table or creates a new one when there is none,
 * then gathers the differences into one ALTER TABLE. The methods that write rows just build and
 * run their statement without looking whether the table exists, so prepara has to come before
 * them. The object holds only names and the declared model; the real state is in the database,
 * where another window can change it between two statements.
 */
#include "TabellaLavoro.h"

#include "Errore.h"
#include "IniSettings.h"
#include "IdentificatoriSql.h"
#include "NomiPostazione.h"
#include "db/ErroreDatabase.h"

#include <QRegularExpression>

using IdentificatoriSql::IdentificatoreSql;

namespace {

// Server errors that can mean another window did the same work first; the catch blocks below let
// them pass or try again, and rethrow the others.
constexpr long TabellaGiaEsistente = 1050;
constexpr long ColonnaGiaEsistente = 1060;
constexpr long TabellaInesistente = 1146;

// One column, read from the server or taken from a declared model, with what is needed to write
// its definition again.
struct DescrizioneColonna {
    QString nome;
    QString tipo;
    bool nullabile = true;
    Valore predefinito;  // as the server gives it: 'text', a number, NULL; none when null
    // Null for a column that is not text and for every declared column; the clause is then left
    // out and the table's own character set applies.
    Valore insieme;      // character set and collation of a text column
    Valore collazione;

    // The column as ALTER TABLE … ADD/MODIFY COLUMN wants it.
    QString definizione(bool comeNullabile) const
    {
        // MODIFY COLUMN replaces the whole definition, so type, character set, nullability and
        // default are all written again. A column `Stato` of type char(3), not null, with default
        // '000' and no character set gives "`Stato` char(3) NOT NULL DEFAULT '000'". The default
        // is pasted as SQL text, so it must bring its own quotes.
        QString d = IdentificatoreSql(nome) + u' ' + tipo;
        if (!insieme.nullo())
            d += QStringLiteral(" CHARACTER SET %1 COLLATE %2").arg(insieme.testo(), collazione.testo());
        d += comeNullabile ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
        if (!predefinito.nullo())
            d += QStringLiteral(" DEFAULT ") + predefinito.testo();
        return d;
    }
};

// The columns of the model and of the work table, each in its order.
struct ColonneDelleTabelle {
    QList<DescrizioneColonna> modello;
    QList<DescrizioneColonna> lavoro;
    // Set by the first column read for the work table; while false, `lavoro` is empty because the
    // table is missing.
    bool lavoroEsiste = false;

    // Names compare without regard to case, as the server does.
    static const DescrizioneColonna *cerca(const QList<DescrizioneColonna> &colonne, const QString &nome)
    {
        for (const DescrizioneColonna &c : colonne)
            if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }
};

// The columns of the model (`dichiarate`, else those of the table `modello`) and
// of the work table.
ColonneDelleTabelle leggiColonne(Connessione &conn, const QString &modello,
                                 const QList<TabellaLavoro::Colonna> &dichiarate, const QString &lavoro)
{
    // One query serves both tables. With a declared model there is no second table to read, so the
    // work table's name fills both markers. Sorting by position mixes the rows of the two tables
    // but keeps each table's own order.
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, CHARACTER_SET_NAME, "
                       "COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "TABLE_NAME IN (?, ?) ORDER BY ORDINAL_POSITION"),
        {dichiarate.isEmpty() ? modello : lavoro, lavoro});
    ColonneDelleTabelle c;
    // An empty default becomes a null Valore, which definizione takes as no DEFAULT clause.
    for (const TabellaLavoro::Colonna &d : dichiarate)
        c.modello.append({d.nome, d.tipo, d.nullabile, d.predefinito.isEmpty() ? Valore() : Valore(d.predefinito),
                          Valore(), Valore()});
    for (int i = 0; i < r.conteggio(); ++i) {
        const auto v = [&](const char *nome) { return r.valore(i, QString::fromLatin1(nome)); };
        const DescrizioneColonna colonna{v("COLUMN_NAME").testo(), v("COLUMN_TYPE").testo(),
                                         v("IS_NULLABLE").testo() == u"YES", v("COLUMN_DEFAULT"),
                                         v("CHARACTER_SET_NAME"), v("COLLATION_NAME")};
        // The server may report a table name in another case than the one asked for.
        if (v("TABLE_NAME").testo().compare(lavoro, Qt::CaseInsensitive) == 0) {
            c.lavoroEsiste = true;
            c.lavoro.append(colonna);
        } else {
            c.modello.append(colonna);
        }
    }
    return c;
}

// What brings the work table's columns to the model's: the columns it lacks, those
// whose type the model changed (a longer text, more digits), and, among the columns
// the model no longer has, those that would refuse a row copied without them.
QStringList modifiche(const ColonneDelleTabelle &c)
{
    QStringList m;
    // Only the type text decides on a MODIFY: a change of default or nullability alone leaves the
    // work column as it is. With a model of A int(11), B varchar(20) and a work table of B
    // varchar(10), the result is an ADD for A and a MODIFY for B.
    for (const DescrizioneColonna &delModello : c.modello) {
        const DescrizioneColonna *delLavoro = ColonneDelleTabelle::cerca(c.lavoro, delModello.nome);
        if (!delLavoro)
            m << QStringLiteral("ADD COLUMN ") + delModello.definizione(delModello.nullabile);
        else if (delLavoro->tipo.compare(delModello.tipo, Qt::CaseInsensitive) != 0)
            m << QStringLiteral("MODIFY COLUMN ") + delModello.definizione(delModello.nullabile);
    }
    // A leftover column stays, with its data. One that is NOT NULL without a default would get no
    // value from an INSERT naming only the model's columns, which strict mode refuses, so it is
    // made nullable; the others already accept such a row.
    for (const DescrizioneColonna &delLavoro : c.lavoro)
        if (!ColonneDelleTabelle::cerca(c.modello, delLavoro.nome) && !delLavoro.nullabile
            && delLavoro.predefinito.nullo())
            m << QStringLiteral("MODIFY COLUMN ") + delLavoro.definizione(true);
    return m;
}

// The index's columns, each quoted and with its prefix length when it has one.
QString colonneIndice(const TabellaLavoro::Indice &i)
{
    // "NumeroLdv(6)" splits into the name and 6 and comes out as `NumeroLdv`(6), the length
    // outside the quotes. A text of another shape is quoted whole, as a plain name.
    static const QRegularExpression conPrefisso(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    QStringList colonne;
    for (const QString &c : i.colonne) {
        const QRegularExpressionMatch m = conPrefisso.match(c);
        colonne << (m.hasMatch() ? IdentificatoreSql(m.captured(1)) + u'(' + m.captured(2) + u')' : IdentificatoreSql(c));
    }
    return u'(' + colonne.join(QStringLiteral(", ")) + u')';
}

// The form used inside CREATE TABLE. indiciMancanti reuses it with "ADD " in front, for the
// primary key only.
QString definizioneIndice(const TabellaLavoro::Indice &i)
{
    if (i.primaria())
        return QStringLiteral("PRIMARY KEY ") + colonneIndice(i);
    return QStringLiteral("KEY ") + IdentificatoreSql(i.nome) + u' ' + colonneIndice(i);
}

} // namespace

// m_dichiarate and m_indici stay empty, which is how the other methods recognise a table modelled
// on an existing one.
TabellaLavoro::TabellaLavoro(const QString &suffisso, const QString &modello, const QString &percorsoFileIni)
    : m_nome(NomiPostazione::NomeTabellaPostazione(suffisso)),
      m_precedente(NomiPostazione::NomeTabellaPostazionePrecedente(suffisso)), m_modello(modello),
      m_percorsoFileIni(percorsoFileIni)
{
}

// m_modello stays empty: the columns come from the list, and crea doesn't read the settings file.
TabellaLavoro::TabellaLavoro(const QString &suffisso, const QList<Colonna> &modello, const QList<Indice> &indici)
    : m_nome(NomiPostazione::NomeTabellaPostazione(suffisso)),
      m_precedente(NomiPostazione::NomeTabellaPostazionePrecedente(suffisso)), m_dichiarate(modello),
      m_indici(indici)
{
}

TabellaLavoro TabellaLavoro::ldv(const QString &percorsoFileIni)
{
    return TabellaLavoro(QStringLiteral("LDV"), QStringLiteral("LETVE00F"), percorsoFileIni);
}

TabellaLavoro TabellaLavoro::ritiri(const QString &percorsoFileIni)
{
    // The same model as ldv; the suffix alone keeps the two tables apart.
    return TabellaLavoro(QStringLiteral("RIT"), QStringLiteral("LETVE00F"), percorsoFileIni);
}

TabellaLavoro TabellaLavoro::rimessa(const QString &percorsoFileIni)
{
    return TabellaLavoro(QStringLiteral("Rimessa"), QStringLiteral("vdaticontrassegni"), percorsoFileIni);
}

QString TabellaLavoro::identificatore() const
{
    return IdentificatoreSql(m_nome);
}

bool TabellaLavoro::esiste(Connessione &conn) const
{
    // A count gives 0 for a missing table, where a query on the table itself would fail. Only the
    // connection's current schema is searched.
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                       "AND TABLE_NAME = ?"),
                        {m_nome})
               .intero()
           > 0;
}

// Has to run before the DDL statement: once that is sent, the server has already committed the
// caller's transaction. `operazione` becomes the origin of the error.
void TabellaLavoro::fuoriTransazione(Connessione &conn, const QString &operazione) const
{
    if (conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, operazione,
                     QStringLiteral("La tabella di lavoro %1 non può essere modificata durante una transazione.")
                         .arg(m_nome));
}

void TabellaLavoro::crea(Connessione &conn) const
{
    if (!m_dichiarate.isEmpty()) {
        QStringList definizioni;
        // Type and default are pasted as SQL text; only the names are quoted. Text columns name no
        // character set and take the one given for the table below.
        for (const Colonna &c : m_dichiarate)
            definizioni << IdentificatoreSql(c.nome) + u' ' + c.tipo
                               + (c.nullabile ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"))
                               + (c.predefinito.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + c.predefinito);
        for (const Indice &i : m_indici)
            definizioni << definizioneIndice(i);
        // IF NOT EXISTS lets two windows create the table at the same moment without an error.
        conn.esegui(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                                   "COLLATE=utf8mb4_general_ci")
                        .arg(identificatore(), definizioni.join(QStringLiteral(", "))));
        return;
    }
    const QString schema = IniSettings::leggi(m_percorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                                              QStringLiteral("STRCREATABELLA"));
    // The work table's name is filled in first, the model's second; the template has to expect
    // them in that order.
    QString sql = IdentificatoriSql::SostituisciSegnaposto(schema, identificatore());
    sql = IdentificatoriSql::SostituisciSegnaposto(sql, IdentificatoreSql(m_modello));
    try {
        conn.esegui(sql);
    } catch (const ErroreDatabase &e) {
        // Another window may have created the table since prepara looked. Its columns are then
        // read again like those of a table made here.
        if (e.numero() != TabellaGiaEsistente)
            throw;
    }
}

// The table under the name it had before names were unique per workstation,
// waiting rows and all, becomes this one: once, since the old name is gone then.
bool TabellaLavoro::riprendiPrecedente(Connessione &conn) const
{
    // With both names equal there is nothing to move, and without an old name nothing to look for.
    if (m_precedente == m_nome || m_precedente.isEmpty())
        return false;
    const bool esiste = conn.scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                                    "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                                     {m_precedente})
                            .intero() > 0;
    if (!esiste)
        return false;
    try {
        conn.esegui(QStringLiteral("RENAME TABLE %1 TO %2").arg(IdentificatoreSql(m_precedente), identificatore()));
    } catch (const ErroreDatabase &e) {
        // Another window of the workstation moved it meanwhile.
        if (e.numero() != TabellaGiaEsistente && e.numero() != TabellaInesistente)
            throw;
    }
    // True also when another window did the renaming, so that prepara reads the columns again in
    // both cases.
    return true;
}

QStringList TabellaLavoro::indiciMancanti(Connessione &conn) const
{
    // A table modelled on an existing one declares no indexes, so none are checked for it.
    if (m_indici.isEmpty())
        return {};
    // STATISTICS holds a row for each column of an index, hence DISTINCT.
    const Recordset r = conn.interroga(QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS "
                                                      "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                                       {m_nome});
    QStringList presenti;
    for (int i = 0; i < r.conteggio(); ++i)
        presenti << r.valore(i, QStringLiteral("INDEX_NAME")).testo();
    QStringList m;
    // Indexes are matched by name alone: one already there under that name is left as it is, even
    // if its declared columns differ. IF NOT EXISTS covers another window adding the index between
    // this reading and the ALTER.
    for (const Indice &i : m_indici)
        if (!presenti.contains(i.nome, Qt::CaseInsensitive))
            m << (i.primaria() ? QStringLiteral("ADD ") + definizioneIndice(i)
                               : QStringLiteral("ADD INDEX IF NOT EXISTS ") + IdentificatoreSql(i.nome) + u' '
                                     + colonneIndice(i));
    return m;
}

void TabellaLavoro::prepara(Connessione &conn) const
{
    const QString origine = QStringLiteral("Tabella di lavoro");
    fuoriTransazione(conn, origine);
    // Checked before the database is touched, since crea would have nothing to build the table
    // from.
    if (m_modello.isEmpty() && m_dichiarate.isEmpty())
        throw Errore(NumeroErrore::ArgomentoNonValido, origine,
                     QStringLiteral("La tabella di lavoro %1 non ha un modello da cui crearla.").arg(m_nome));
    // Each round works from columns just read. If two windows both find column X missing, the
    // slower one gets ColonnaGiaEsistente, goes round again, finds X and has nothing left to do
    // for it. The third failure is passed on, so the loop ends.
    for (int tentativo = 1;; ++tentativo) {
        ColonneDelleTabelle c = leggiColonne(conn, m_modello, m_dichiarate, m_nome);
        // The rename must come before any creation: once a table has the new name the old one
        // can't take it, and the waiting rows would stay behind under the old name.
        if (!c.lavoroEsiste && riprendiPrecedente(conn))
            c = leggiColonne(conn, m_modello, m_dichiarate, m_nome);
        if (!c.lavoroEsiste) {
            crea(conn);
            // Read again because the table may come from the settings template or from another
            // window, and either may differ from the model.
            c = leggiColonne(conn, m_modello, m_dichiarate, m_nome);
        }
        QStringList m = modifiche(c);
        m << indiciMancanti(conn);
        if (m.isEmpty())
            return;
        try {
            // All the clauses go in one statement, so one that is refused leaves none of them
            // applied.
            conn.esegui(QStringLiteral("ALTER TABLE %1 %2").arg(identificatore(), m.join(QStringLiteral(", "))));
            return;
        } catch (const ErroreDatabase &e) {
            // Another window of the workstation brought it up to date meanwhile.
            if (e.numero() != ColonnaGiaEsistente || tentativo == 3)
                throw;
        }
    }
}

qint64 TabellaLavoro::svuota(Connessione &conn, const QString &condizione, const Parametri &parametri) const
{
    // DELETE and not TRUNCATE, which is DDL and would commit the caller's transaction; this can
    // run inside one and be rolled back. `parametri` is not used here, there being no markers.
    if (condizione.isEmpty())
        return conn.esegui(QStringLiteral("DELETE FROM %1").arg(identificatore()));
    return conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(identificatore(), condizione), parametri);
}

void TabellaLavoro::elimina(Connessione &conn) const
{
    fuoriTransazione(conn, QStringLiteral("Tabella di lavoro"));
    // A table already gone is no error.
    conn.esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(identificatore()));
}

qint64 TabellaLavoro::aggiorna(Connessione &conn, const QStringList &colonne, const Parametri &valori,
                              const QString &condizione, const Parametri &parametri) const
{
    // An empty list would give an invalid SET, and a different count would shift the values onto
    // the wrong markers. The parameters of `condizione` are not counted here.
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Tabella di lavoro"),
                     QStringLiteral("Colonne e valori della tabella di lavoro non corrispondono."));
    QStringList assegnazioni;
    for (const QString &c : colonne)
        assegnazioni << IdentificatoreSql(c) + QStringLiteral(" = ?");
    // SET comes before WHERE, so `valori` go first: columns A, B with 1, 2 and the condition "C =
    // ?" with 3 bind 1, 2, 3.
    Parametri p = valori;
    p.insert(p.end(), parametri.begin(), parametri.end());
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(identificatore(), assegnazioni.join(QStringLiteral(", ")));
    if (!condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizione;
    return conn.esegui(sql, p);
}

// Leaves out model columns the table still lacks, so the result can serve as the column list of a
// copy from the model. It is empty when the work table is missing.
QStringList TabellaLavoro::colonne(Connessione &conn) const
{
    const ColonneDelleTabelle c = leggiColonne(conn, m_modello, m_dichiarate, m_nome);
    QStringList comuni;
    for (const DescrizioneColonna &colonna : c.modello)
        if (ColonneDelleTabelle::cerca(c.lavoro, colonna.nome))
            comuni << colonna.nome;
    return comuni;
}

qint64 TabellaLavoro::inserisci(Connessione &conn, const QStringList &colonne, const QString &righe,
                                const Parametri &parametri) const
{
    QStringList nomi;
    for (const QString &c : colonne)
        nomi << IdentificatoreSql(c);
    // `righe` is put in as SQL text; its columns meet `colonne` by position, not by name.
    return conn.esegui(
        QStringLiteral("INSERT INTO %1 (%2) %3").arg(identificatore(), nomi.join(QStringLiteral(", ")), righe),
        parametri);
}

QString TabellaLavoro::istruzioneCopia(const QString &origine, const QStringList &colonne,
                                      const QString &condizione) const
{
    QStringList nomi;
    for (const QString &c : colonne)
        nomi << IdentificatoreSql(c);
    const QString elenco = nomi.join(QStringLiteral(", "));
    // %2 stands on both sides, so source and target columns can't get out of step even where the
    // two tables order them differently. WHERE is always written: `condizione` can't be empty, and
    // a copy of every row needs one that is always true.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
        .arg(identificatore(), elenco, IdentificatoreSql(origine), condizione);
}

qint64 TabellaLavoro::copia(Connessione &conn, const QString &origine, const QStringList &colonne,
                            const QString &condizione, const Parametri &parametri) const
{
    return conn.esegui(istruzioneCopia(origine, colonne, condizione), parametri);
}
