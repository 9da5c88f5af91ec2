/*
 * Assembles SQL text for the held-goods table from checked column names and runs it with every
 * value bound to a placeholder. Column names pass through `verificate`, which feeds both the
 * select lists and the SET lists. The specific updates go through `aggiorna`, and the two
 * single-record reads share `seleziona`. Nothing is kept between calls: the caller passes the
 * connection each time. Taking a record for an invoice is a two-step protocol whose state is in
 * GINRFA, `prendiPerFattura` first and `chiudiFattura` after it.
 */
#include "ArchivioGiacenze.h"

#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

namespace {

const QString Origine = QStringLiteral("Archivio giacenze");

// An empty alias gives an empty prefix, so one template serves both qualified and bare column
// names. The dot is part of the prefix and the templates must not add another.
QString prefisso(const QString &alias)
{
    return alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
}

// Placeholders are counted from the names and bound from the values, so the two lists must be
// equally long: two names with one value throw before any SQL is built. An empty list is refused
// too, because `verificate` would read it as every column.
void stessoNumero(const QStringList &colonne, const Parametri &valori)
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Colonne e valori della giacenza non corrispondono."));
}

// `coda` is appended straight after the key condition, so it has to bring its own leading space,
// as " FOR UPDATE" does.
Recordset seleziona(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &colonne, const QString &coda)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                            .arg(ArchivioGiacenze::elencoColonne(colonne), ArchivioGiacenze::Archivio,
                                 ArchivioGiacenze::condizioneChiave(), coda);
    return conn.preparata(sql).interroga(ArchivioGiacenze::parametriChiave(chiave));
}

} // namespace

const QStringList &ArchivioGiacenze::colonne()
{
    static const QStringList nomi{
        QStringLiteral("GINRGI"), QStringLiteral("GIANGI"), QStringLiteral("GIFILI"),
        QStringLiteral("GINRLV"), QStringLiteral("GIANLV"), QStringLiteral("GICODI"),
        QStringLiteral("GIFIGI"), QStringLiteral("GIDTGI"), QStringLiteral("GIDES1"),
        QStringLiteral("GINRAV"), QStringLiteral("GIDTAV"), QStringLiteral("GIDTBF"),
        QStringLiteral("GIGGSO"), QStringLiteral("FissoGiacenza"), QStringLiteral("GIIMGI"),
        QStringLiteral("GINRFA"), QStringLiteral("GIDTFA"), QStringLiteral("GICOFA"),
        QStringLiteral("GIVNRG"), QStringLiteral("GIVDTG"),
    };
    return nomi;
}

// The writers pair the result with their values by position, so the names have to come back in the
// order asked for.
QStringList ArchivioGiacenze::verificate(const QStringList &richieste)
{
    return IdentificatoriSql::ColonneVerificate(colonne(), richieste, Origine, QStringLiteral("delle giacenze"));
}

QString ArchivioGiacenze::condizioneChiave(const QString &alias)
{
    // The alias prefix fills both places marked %1. Number comes before year here, and
    // `parametriChiave` must keep the same order.
    return QStringLiteral("%1GINRGI = ? AND %1GIANGI = ?").arg(prefisso(alias));
}

Parametri ArchivioGiacenze::parametriChiave(const ChiaveGiacenza &chiave)
{
    return {chiave.numero, chiave.anno};
}

QString ArchivioGiacenze::condizioneNota(const QString &alias, const QString &aliasNota)
{
    return QStringLiteral("%1GIFILI = %2LEFILI AND %1GINRLV = %2LENRLV AND %1GIANLV = %2LEANLV")
        .arg(prefisso(alias), prefisso(aliasNota));
}

QString ArchivioGiacenze::elencoColonne(const QStringList &richieste, const QString &alias)
{
    QStringList elenco;
    for (const QString &c : verificate(richieste))
        elenco << prefisso(alias) + c;
    return elenco.join(QStringLiteral(", "));
}

void ArchivioGiacenze::inserisci(Connessione &conn, const QStringList &nomi, const Parametri &valori)
{
    stessoNumero(nomi, valori);
    // The first ? is written out and the rest repeated: three columns give "?" and ", ?" twice,
    // hence "?, ?, ?". `stessoNumero` has already ruled out zero columns, so the repeat count is
    // never negative.
    conn.preparata(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                       .arg(Archivio, elencoColonne(nomi), QStringLiteral(", ?").repeated(nomi.size() - 1)))
        .esegui(valori);
}

qint64 ArchivioGiacenze::aggiorna(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &nomi,
                                  const Parametri &valori)
{
    stessoNumero(nomi, valori);
    QStringList assegnazioni;
    for (const QString &c : verificate(nomi))
        assegnazioni << c + QStringLiteral(" = ?");
    // Binding follows the text of the statement, where SET precedes WHERE. For GINRAV and GIDTAV
    // the list becomes count, date, key number, key year.
    Parametri p = valori;
    const Parametri k = parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    return conn
        .preparata(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(Archivio, assegnazioni.join(QStringLiteral(", ")), condizioneChiave()))
        .esegui(p);
}

qint64 ArchivioGiacenze::registraAvviso(Connessione &conn, const ChiaveGiacenza &chiave, const QString &numero,
                                        const QDate &data)
{
    return aggiorna(conn, chiave, {QStringLiteral("GINRAV"), QStringLiteral("GIDTAV")}, {numero, data});
}

qint64 ArchivioGiacenze::aggiornaDaNote(Connessione &conn, const QString &condizioneNote, const Parametri &parametri,
                                        const QStringList &nomi, const Parametri &valori, Riconsegne quali)
{
    stessoNumero(nomi, valori);
    // The names carry the prefix `g.` because the statement joins two tables and only the
    // archive's columns are to be set.
    QStringList assegnazioni;
    for (const QString &c : verificate(nomi))
        assegnazioni << QStringLiteral("g.") + c + QStringLiteral(" = ?");
    Parametri p = valori;
    p.insert(p.end(), parametri.begin(), parametri.end());
    // The brackets keep an OR in the caller's condition from escaping the redelivery test: "A OR
    // B" becomes "l.LERICO = 'R' AND (A OR B)". The texts are filled in by one `arg` call, so a
    // percent sign and digit inside the condition is not taken for a placeholder.
    return conn.esegui(QStringLiteral("UPDATE %1 g JOIN letve00f l ON g.GINRGI = l.LERFGI AND g.GIANGI = l.LEANGI "
                                      "SET %2 WHERE %3(%4)")
                           .arg(Archivio, assegnazioni.join(QStringLiteral(", ")),
                                quali == Riconsegne::Sole ? QStringLiteral("l.LERICO = 'R' AND ") : QString(),
                                condizioneNote),
                       p);
}

qint64 ArchivioGiacenze::registraDescrizione(Connessione &conn, const ChiaveGiacenza &chiave,
                                             const QString &descrizione)
{
    return aggiorna(conn, chiave, {QStringLiteral("GIDES1")}, {descrizione});
}

qint64 ArchivioGiacenze::registraBuonFine(Connessione &conn, const ChiaveGiacenza &chiave, const QDate &data,
                                          qint64 giorni)
{
    // A null or invalid date drops GIDTBF from the SET list instead of binding an empty value to
    // it.
    if (!data.isValid())
        return aggiorna(conn, chiave, {QStringLiteral("GIGGSO")}, {giorni});
    return aggiorna(conn, chiave, {QStringLiteral("GIDTBF"), QStringLiteral("GIGGSO")}, {data, giorni});
}

qint64 ArchivioGiacenze::registraCosti(Connessione &conn, const ChiaveGiacenza &chiave, const Decimale &fisso,
                                       const Decimale &sosta)
{
    return aggiorna(conn, chiave, {QStringLiteral("FissoGiacenza"), QStringLiteral("GIIMGI")}, {fisso, sosta});
}

Recordset ArchivioGiacenze::leggi(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &nomi)
{
    return seleziona(conn, chiave, nomi, {});
}

Recordset ArchivioGiacenze::blocca(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &nomi)
{
    // Outside a transaction the lock would end with the statement.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Una giacenza si blocca solo dentro una transazione."));
    return seleziona(conn, chiave, nomi, QStringLiteral(" FOR UPDATE"));
}

qint64 ArchivioGiacenze::bloccaDove(Connessione &conn, const QString &condizione, const Parametri &parametri)
{
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Le giacenze si bloccano solo dentro una transazione."));
    // The fixed order makes transactions locking overlapping sets meet on the same first row, so
    // that one waits instead of each holding what the other needs.
    return conn
        .interroga(QStringLiteral("SELECT GIANGI, GINRGI FROM %1 WHERE %2 ORDER BY GIANGI, GINRGI FOR UPDATE")
                       .arg(Archivio, condizione),
                   parametri)
        .conteggio();
}

bool ArchivioGiacenze::prendiPerFattura(Connessione &conn, const QString &filiale, const ChiaveGiacenza &chiave)
{
    // Test and change are one statement, so of two callers after the same record only the first
    // finds GINRFA at 0; the other matches no row and gets false. A wrong branch or a missing
    // record gives false as well. The branch is bound last, after number and year.
    Parametri p = parametriChiave(chiave);
    p.push_back(filiale);
    return conn
               .preparata(QStringLiteral("UPDATE %1 SET GINRFA = -1 WHERE %2 AND GIFILI = ? AND GINRFA = 0")
                              .arg(Archivio, condizioneChiave()))
               .esegui(p)
           == 1;
}

void ArchivioGiacenze::chiudiFattura(Connessione &conn, const ChiaveGiacenza &chiave, qint64 numero, const QDate &data)
{
    // Only a record still at -1 is written, so one that is free or already carries an invoice
    // number stays as it is, and no error is raised. The new number and date come before the key,
    // as in the statement.
    Parametri p = {numero, data};
    for (const Valore &v : parametriChiave(chiave))
        p.push_back(v);
    conn.preparata(QStringLiteral("UPDATE %1 SET GINRFA = ?, GIDTFA = ? WHERE %2 AND GINRFA = -1")
                       .arg(Archivio, condizioneChiave()))
        .esegui(p);
}
