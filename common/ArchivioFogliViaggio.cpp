/*
 * Reads and writes travel sheets, which span four tables: the sheets, their movements, their
 * vettori and the links between sheets and movements. The Tabella value selects both the table
 * name and the list of columns accepted for it, and column names given by callers are checked
 * against that list before they enter SQL. Most writes funnel into two local helpers that pair
 * names with values by position, so order matters throughout. Deletes that cross tables use the
 * link rows to find what belongs to a sheet. Deleting a whole sheet and locking movements require
 * a transaction that is already open.
 */
#include "ArchivioFogliViaggio.h"

#include "ArchivioLdv.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

namespace {

// Given as the origin of the errors thrown here and of the column checks.
const QString Origine = QStringLiteral("Archivio fogli viaggio");

QString prefisso(const QString &alias)
{
    return alias.isEmpty() ? QString() : IdentificatoriSql::IdentificatoreSql(alias) + u'.';
}

// Runs before any SQL is composed, because values are bound by position: three columns with two
// values would leave a marker unfilled. An empty list is refused too, since neither SET nor an
// INSERT column list can be empty.
void stessoNumero(const QStringList &colonne, const Parametri &valori)
{
    if (colonne.isEmpty() || colonne.size() != qsizetype(valori.size()))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Colonne e valori del foglio viaggio non corrispondono."));
}

// UPDATE of the columns named in the rows that meet `condizione`, whose
// markers take `chiave`.
qint64 aggiorna(Connessione &conn, ArchivioFogliViaggio::Tabella tabella, const QStringList &nomi,
                const Parametri &valori, const QString &condizione, const Parametri &chiave)
{
    stessoNumero(nomi, valori);
    QStringList assegnazioni;
    // Names are checked before they become part of the text. The markers follow the order of this
    // list, so it has to correspond to valori.
    for (const QString &c : ArchivioFogliViaggio::verificate(tabella, nomi))
        assegnazioni << c + QStringLiteral(" = ?");
    // The key goes after the new values because WHERE follows SET. Two columns changed on a
    // movement bind four values: the two new ones, then number and year.
    Parametri p = valori;
    p.insert(p.end(), chiave.begin(), chiave.end());
    return conn
        .preparata(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(ArchivioFogliViaggio::nome(tabella), assegnazioni.join(QStringLiteral(", ")), condizione))
        .esegui(p);
}

void inserisci(Connessione &conn, ArchivioFogliViaggio::Tabella tabella, const QStringList &nomi,
               const Parametri &valori)
{
    stessoNumero(nomi, valori);
    // The first marker is fixed and the rest are repeated, so three columns give "?, ?, ?". The
    // count check above guarantees at least one column, which keeps the repeat count from going
    // negative.
    conn.preparata(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                       .arg(ArchivioFogliViaggio::nome(tabella), ArchivioFogliViaggio::elencoColonne(tabella, nomi),
                            QStringLiteral(", ?").repeated(nomi.size() - 1)))
        .esegui(valori);
}

} // namespace

QString ArchivioFogliViaggio::nome(Tabella tabella)
{
    // Legami breaks out to the final return, so the function returns a name on every path. A new
    // Tabella value needs its own case, or it would silently get the link table's name.
    switch (tabella) {
    case Tabella::Testate:
        return QStringLiteral("foglioviaggio");
    case Tabella::Movimenti:
        return QStringLiteral("movfviaggio");
    case Tabella::Vettori:
        return QStringLiteral("vetlinee");
    case Tabella::Legami:
        break;
    }
    return QStringLiteral("coll_foglio_movimenti");
}

const QStringList &ArchivioFogliViaggio::colonne(Tabella tabella)
{
    static const QStringList testate{
        QStringLiteral("IdBorderau"),     QStringLiteral("Nbord"),          QStringLiteral("DataBord"),
        QStringLiteral("targaMotrice"),   QStringLiteral("TargaRimorchio"), QStringLiteral("Autista"),
        QStringLiteral("costo"),          QStringLiteral("Corrispondente"), QStringLiteral("CassaMobile"),
        QStringLiteral("DataImbarco"),    QStringLiteral("LuogoImbarco"),   QStringLiteral("DataSbarco"),
        QStringLiteral("LuogoSbarco"),    QStringLiteral("Consegna"),       QStringLiteral("FilialePartenza"),
        QStringLiteral("FilialeDestinazione"), QStringLiteral("CodDest"),
    };
    // Movements accept whatever columns ArchivioLdv lists, plus three of their own. A column added
    // to that list is therefore accepted here as well and must also exist in movfviaggio.
    static const QStringList movimenti = ArchivioLdv::colonne()
        + QStringList{QStringLiteral("DocCommittente"), QStringLiteral("Km"), QStringLiteral("conteggio")};
    // inserisciVettore supplies its values in exactly this order, so reordering the names means
    // reordering the values there.
    static const QStringList vettori{QStringLiteral("IdFoglioViaggio"), QStringLiteral("Vettore"),
                                     QStringLiteral("Linea"), QStringLiteral("SequenzaVettore")};
    // inserisciLegame depends on this order in the same way.
    static const QStringList legami{QStringLiteral("foglio"), QStringLiteral("ldv"), QStringLiteral("anno")};
    switch (tabella) {
    case Tabella::Testate:
        return testate;
    case Tabella::Movimenti:
        return movimenti;
    case Tabella::Vettori:
        return vettori;
    case Tabella::Legami:
        break;
    }
    return legami;
}

QStringList ArchivioFogliViaggio::verificate(Tabella tabella, const QStringList &richieste)
{
    // The single check on column names for the reads and writes here; the table's name goes along
    // to describe where a name was looked up.
    return IdentificatoriSql::ColonneVerificate(colonne(tabella), richieste, Origine,
                                                QStringLiteral("di %1").arg(nome(tabella)));
}

QString ArchivioFogliViaggio::elencoColonne(Tabella tabella, const QStringList &richieste, const QString &alias)
{
    QStringList elenco;
    // The alias is put before each column separately, so the list can be used in a join where both
    // tables have a column of the same name.
    for (const QString &c : verificate(tabella, richieste))
        elenco << prefisso(alias) + c;
    return elenco.join(QStringLiteral(", "));
}

QString ArchivioFogliViaggio::condizioneFoglio(const QString &alias)
{
    return QStringLiteral("%1IdBorderau = ?").arg(prefisso(alias));
}

QString ArchivioFogliViaggio::condizioneMovimento(const QString &alias)
{
    // The one prefix fills both places. The markers expect number then year, the order in which
    // parametriMovimento returns them.
    return QStringLiteral("%1LENRLV = ? AND %1LEANLV = ?").arg(prefisso(alias));
}

QString ArchivioFogliViaggio::condizioneNumeroData(const QString &alias)
{
    // Identifies movements by number and full date instead of number and year; callers bind the
    // number first.
    return QStringLiteral("%1LENRLV = ? AND %1LEDTLV = ?").arg(prefisso(alias));
}

Parametri ArchivioFogliViaggio::parametriMovimento(const ChiaveMovimento &chiave)
{
    // Must stay in step with the markers of condizioneMovimento: swapping the two would compare
    // the year with the number.
    return {chiave.numero, chiave.anno};
}

QString ArchivioFogliViaggio::condizioneLegameMovimento(const QString &aliasLegame, const QString &aliasMovimento)
{
    // Both sides are compared as they are, without the cast to text that the bordereau links need.
    return QStringLiteral("%1ldv = %2LENRLV AND %1anno = %2LEANLV").arg(prefisso(aliasLegame), prefisso(aliasMovimento));
}

qint64 ArchivioFogliViaggio::inserisciFoglio(Connessione &conn, const QStringList &nomi, const Parametri &valori)
{
    // The id is generated by the database, so a caller's own value is refused before anything is
    // written.
    if (verificate(Tabella::Testate, nomi).contains(QStringLiteral("IdBorderau")))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("L'identificativo del foglio viaggio lo assegna il database."));
    inserisci(conn, Tabella::Testate, nomi, valori);
    // Must be read straight after the insert and on the same connection; another insert in between
    // would replace the value.
    return conn.ultimoIdInserito();
}

void ArchivioFogliViaggio::inserisciMovimento(Connessione &conn, const QStringList &nomi, const Parametri &valori)
{
    inserisci(conn, Tabella::Movimenti, nomi, valori);
}

qint64 ArchivioFogliViaggio::aggiornaMovimento(Connessione &conn, const ChiaveMovimento &chiave,
                                               const QStringList &nomi, const Parametri &valori)
{
    return aggiorna(conn, Tabella::Movimenti, nomi, valori, condizioneMovimento(), parametriMovimento(chiave));
}

void ArchivioFogliViaggio::inserisciVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea,
                                            int sequenza)
{
    // The full column list is used, so the values must follow the order in colonne: sheet,
    // vettore, line, sequence.
    inserisci(conn, Tabella::Vettori, colonne(Tabella::Vettori), {idFoglio, vettore, linea, sequenza});
}

void ArchivioFogliViaggio::inserisciLegame(Connessione &conn, qint64 idFoglio, const ChiaveMovimento &movimento)
{
    inserisci(conn, Tabella::Legami, colonne(Tabella::Legami), {idFoglio, movimento.numero, movimento.anno});
}

qint64 ArchivioFogliViaggio::aggiornaFoglio(Connessione &conn, qint64 idFoglio, const QStringList &nomi,
                                            const Parametri &valori)
{
    // Links and vettori refer to the sheet by this id, so changing it would detach them from their
    // sheet.
    if (verificate(Tabella::Testate, nomi).contains(QStringLiteral("IdBorderau")))
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("L'identificativo del foglio viaggio non si cambia."));
    // One marker in the condition, one key value: the id is bound after the new column values.
    return aggiorna(conn, Tabella::Testate, nomi, valori, condizioneFoglio(), {idFoglio});
}

qint64 ArchivioFogliViaggio::aggiornaMovimento(Connessione &conn, qint64 numero, const QDate &data,
                                               const QStringList &nomi, const Parametri &valori)
{
    // Unlike the overload that takes a ChiaveMovimento, this one selects by number and date, so
    // the date must equal the stored one, not merely fall in the same year.
    return aggiorna(conn, Tabella::Movimenti, nomi, valori, condizioneNumeroData(), {numero, data});
}

qint64 ArchivioFogliViaggio::eliminaMovimento(Connessione &conn, qint64 idFoglio, qint64 numero, const QDate &data)
{
    // Groups the two deletes, which are confirmed together only after both have run; an exception
    // in between skips the confirmation.
    Transazione t(conn, Transazione::Partecipa{});
    // The link rows carry no date, so they are matched through the movement. This must run before
    // the movement is deleted, or the join would find nothing and the link would stay.
    conn.preparata(QStringLiteral("DELETE l FROM %1 l JOIN %2 m ON %3 WHERE l.foglio = ? AND %4")
                       .arg(nome(Tabella::Legami), nome(Tabella::Movimenti),
                            condizioneLegameMovimento(QStringLiteral("l"), QStringLiteral("m")),
                            condizioneNumeroData(QStringLiteral("m"))))
        .esegui({idFoglio, numero, data});
    // This count is what the caller gets back: movements deleted, not links.
    const qint64 eliminati =
        conn.preparata(QStringLiteral("DELETE FROM %1 WHERE %2").arg(nome(Tabella::Movimenti), condizioneNumeroData()))
            .esegui({numero, data});
    t.conferma();
    return eliminati;
}

qint64 ArchivioFogliViaggio::aggiornaVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea,
                                             qint64 nuovoVettore, const QString &nuovaLinea)
{
    // The old Vettore and Linea find the row and the new ones replace them, so the binding order
    // is new pair, sheet, old pair. SequenzaVettore is untouched and the row keeps its place in
    // the sequence.
    return aggiorna(conn, Tabella::Vettori, {QStringLiteral("Vettore"), QStringLiteral("Linea")},
                    {nuovoVettore, nuovaLinea}, QStringLiteral("IdFoglioViaggio = ? AND Vettore = ? AND Linea = ?"),
                    {idFoglio, vettore, linea});
}

qint64 ArchivioFogliViaggio::eliminaVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea)
{
    // The sequence numbers of the remaining rows are not closed up, so gaps can appear; vettori
    // only sorts by them and is not affected.
    return conn
        .preparata(QStringLiteral("DELETE FROM %1 WHERE IdFoglioViaggio = ? AND Vettore = ? AND Linea = ?")
                       .arg(nome(Tabella::Vettori)))
        .esegui({idFoglio, vettore, linea});
}

Recordset ArchivioFogliViaggio::leggiFoglio(Connessione &conn, qint64 idFoglio, const QStringList &nomi)
{
    // A sheet that does not exist gives an empty result rather than an error.
    return conn
        .preparata(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                       .arg(elencoColonne(Tabella::Testate, nomi), nome(Tabella::Testate), condizioneFoglio()))
        .interroga({idFoglio});
}

Recordset ArchivioFogliViaggio::vettori(Connessione &conn, qint64 idFoglio)
{
    // SequenzaVettore sets the order, so rows come back in sheet sequence whatever order they were
    // inserted in.
    return conn
        .preparata(QStringLiteral("SELECT %1 FROM %2 WHERE IdFoglioViaggio = ? ORDER BY SequenzaVettore")
                       .arg(elencoColonne(Tabella::Vettori), nome(Tabella::Vettori)))
        .interroga({idFoglio});
}

Recordset ArchivioFogliViaggio::movimenti(Connessione &conn, qint64 idFoglio, const QStringList &nomi)
{
    // Starts from the links, so a movement not linked to the sheet does not appear. The aliases l
    // and m are fixed here and must agree in the column list, the join and the ordering. Rows come
    // in movement number order, not link order.
    return conn
        .preparata(QStringLiteral("SELECT %1 FROM %2 l JOIN %3 m ON %4 WHERE l.foglio = ? ORDER BY m.LENRLV")
                       .arg(elencoColonne(Tabella::Movimenti, nomi, QStringLiteral("m")), nome(Tabella::Legami),
                            nome(Tabella::Movimenti), condizioneLegameMovimento(QStringLiteral("l"), QStringLiteral("m"))))
        .interroga({idFoglio});
}

qint64 ArchivioFogliViaggio::eliminaFoglio(Connessione &conn, qint64 idFoglio)
{
    // Two separate deletes follow, and a failure of the second must be able to undo the first. The
    // transaction belongs to the caller, who also decides when to commit.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("Un foglio viaggio si elimina solo dentro una transazione."));
    // Movements are found through the sheet's links, so this has to run while those links still
    // exist. Only rows of m are deleted by this statement.
    conn.preparata(QStringLiteral("DELETE m FROM %1 m JOIN %2 l ON %3 WHERE l.foglio = ?")
                       .arg(nome(Tabella::Movimenti), nome(Tabella::Legami),
                            condizioneLegameMovimento(QStringLiteral("l"), QStringLiteral("m"))))
        .esegui({idFoglio});
    // The result counts sheets, not movements: 1 when the sheet existed, 0 when it did not.
    return conn.preparata(QStringLiteral("DELETE FROM %1 WHERE %2").arg(nome(Tabella::Testate), condizioneFoglio()))
        .esegui({idFoglio});
}

qint64 ArchivioFogliViaggio::bloccaMovimentiDove(Connessione &conn, const QString &condizione,
                                                 const Parametri &parametri)
{
    // Row locks last until the transaction ends; without an open one they would be released as
    // soon as the statement finished and protect nothing.
    if (!conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("I movimenti dei fogli viaggio si bloccano solo dentro una transazione."));
    // The fixed order makes concurrent callers take their locks in the same sequence, which lowers
    // the risk of deadlock. The condition is inserted as text and its markers take parametri in
    // order. Both texts are filled in by a single arg call, so a percent sign followed by a digit
    // inside condizione is left alone. The result is the number of rows locked, 0 when none match.
    return conn
        .interroga(QStringLiteral("SELECT LENRLV, LEANLV FROM %1 WHERE %2 ORDER BY LENRLV, LEANLV FOR UPDATE")
                       .arg(nome(Tabella::Movimenti), condizione),
                   parametri)
        .conteggio();
}

// STRAIGHT_JOIN makes the server read the invoice lines first and look up movements from them.
// Lines without an invoice number or year are skipped, and only movements whose LENRFT is still 0
// are filled. A movement at 0 matched by a line with NumFat 57 becomes 57; a second run then
// passes over it, so figures already carried over are not overwritten.
qint64 ArchivioFogliViaggio::riportaFattura(Connessione &conn, const QString &fattura)
{
    // From the lines to the movements by the movements' key.
    return conn.esegui(QStringLiteral("UPDATE %2 f STRAIGHT_JOIN %1 m ON m.LENRLV = f.NumeroLdv AND m.LEANLV = f.AnnoLdv "
                                      "SET m.LENRFT = f.NumFat, m.LEDTFT = f.DataFat, m.PesoTassato = f.PesoTassato, "
                                      "m.LETOIM = f.CostoSped, m.LEALIQ = f.AliqIVA, m.LETOIV = f.TotIva "
                                      "WHERE f.NumFat IS NOT NULL AND f.AnnoLdv IS NOT NULL AND m.LENRFT = 0")
                           .arg(nome(Tabella::Movimenti), IdentificatoriSql::IdentificatoreSql(fattura)));
}

TabellaLavoro ArchivioFogliViaggio::lavoroMovimenti(const QString &percorsoFileIni)
{
    // The table name comes from nome, so the working table follows the same definition as the
    // queries above; the ini path is handed on without being read here.
    return TabellaLavoro(QStringLiteral("_FMov"), nome(Tabella::Movimenti), percorsoFileIni);
}

TabellaLavoro ArchivioFogliViaggio::lavoroTestata(const QString &percorsoFileIni)
{
    // Each of these three functions has its own short code, which must remain distinct so that the
    // working tables are not confused.
    return TabellaLavoro(QStringLiteral("FOGL"), nome(Tabella::Testate), percorsoFileIni);
}

TabellaLavoro ArchivioFogliViaggio::lavoroVettori(const QString &percorsoFileIni)
{
    return TabellaLavoro(QStringLiteral("vlin"), nome(Tabella::Vettori), percorsoFileIni);
}
