#pragma once

#include "TabellaLavoro.h"
#include "db/Recordset.h"
#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connessione;

// Number and year: the key of a travel-sheet movement. The number comes from
// UltNrMovFoglio, so it is unique over all sheets and years.
struct ChiaveMovimento {
    qint64 numero = 0;
    int anno = 0;
    friend bool operator==(const ChiaveMovimento &, const ChiaveMovimento &) = default;
};

// The travel-sheet tables: the header `foglioviaggio` (by IdBorderau, given by
// the server), the movements `movfviaggio` (letve00f's columns and DocCommittente,
// Km, conteggio), the carriers `vetlinee` in order and the links
// `coll_foglio_movimenti`. The gateway owns the writes and each table's one
// column list: a caller's column that is not in it is refused, never spliced.
// A feature's own reads are built on the conditions and lists given here.
// Every operation joins the transaction open on the connection it is given.
class ArchivioFogliViaggio
{
public:
    enum class Tabella { Testate, Movimenti, Vettori, Legami };

    static QString nome(Tabella tabella);
    // Every column of the table, in its order.
    static const QStringList &colonne(Tabella tabella);
    // The table's spelling of each column named (every column when none is);
    // a name that is not one of them is refused.
    static QStringList verificate(Tabella tabella, const QStringList &colonne);
    // A select list of the columns named (every column when none is), qualified
    // by `alias` when one is given.
    static QString elencoColonne(Tabella tabella, const QStringList &colonne = {}, const QString &alias = {});

    // The header's key condition (IdBorderau = ?) under `alias`.
    static QString condizioneFoglio(const QString &alias = {});
    // The movement's key condition (LENRLV = ? AND LEANLV = ?) under `alias`.
    static QString condizioneMovimento(const QString &alias = {});
    static Parametri parametriMovimento(const ChiaveMovimento &chiave);
    // A movement as its sheet's windows name it: number and date
    // (LENRLV = ? AND LEDTLV = ?) under `alias`.
    static QString condizioneNumeroData(const QString &alias = {});
    // The join of a sheet's links under `aliasLegame` to their movements under
    // `aliasMovimento`.
    static QString condizioneLegameMovimento(const QString &aliasLegame, const QString &aliasMovimento);

    // Writes a header (`valori` in the order of `colonne`, IdBorderau left to the
    // server) and returns the IdBorderau given to it.
    static qint64 inserisciFoglio(Connessione &conn, const QStringList &colonne, const Parametri &valori);
    // Writes a movement: `valori` in the order of `colonne`, the key among them.
    static void inserisciMovimento(Connessione &conn, const QStringList &colonne, const Parametri &valori);
    // Changes a movement's columns; returns the rows matched (0: no such movement).
    static qint64 aggiornaMovimento(Connessione &conn, const ChiaveMovimento &chiave, const QStringList &colonne,
                                    const Parametri &valori);
    // The carrier in position `sequenza` (1 = the first) of the sheet, on its line.
    static void inserisciVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea,
                                 int sequenza);
    // Links the movement to the sheet.
    static void inserisciLegame(Connessione &conn, qint64 idFoglio, const ChiaveMovimento &movimento);

    // Changes the header's columns; returns the rows matched (0: no such sheet).
    static qint64 aggiornaFoglio(Connessione &conn, qint64 idFoglio, const QStringList &colonne,
                                 const Parametri &valori);
    // Changes the columns of the movement named by number and date; returns the
    // rows matched.
    static qint64 aggiornaMovimento(Connessione &conn, qint64 numero, const QDate &data, const QStringList &colonne,
                                    const Parametri &valori);
    // Deletes the movement named by number and date with its link to the sheet;
    // returns the movements deleted.
    static qint64 eliminaMovimento(Connessione &conn, qint64 idFoglio, qint64 numero, const QDate &data);
    // Gives the sheet's carrier rows of `vettore` on `linea` another carrier and
    // line, their positions kept; returns the rows matched.
    static qint64 aggiornaVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea,
                                  qint64 nuovoVettore, const QString &nuovaLinea);
    // Deletes the sheet's carrier rows of `vettore` on `linea`; returns the rows deleted.
    static qint64 eliminaVettore(Connessione &conn, qint64 idFoglio, qint64 vettore, const QString &linea);

    // The header's columns (every one when none is named); no row when it is missing.
    static Recordset leggiFoglio(Connessione &conn, qint64 idFoglio, const QStringList &colonne = {});
    // The sheet's carriers in order.
    static Recordset vettori(Connessione &conn, qint64 idFoglio);
    // The sheet's movements in the order of their numbers.
    static Recordset movimenti(Connessione &conn, qint64 idFoglio, const QStringList &colonne = {});

    // Deletes the sheet: its movements through its links, then the header, which
    // takes its carriers and links with it. Only inside a transaction, so that a
    // failure halfway leaves every row. Returns the headers deleted (0 or 1).
    static qint64 eliminaFoglio(Connessione &conn, qint64 idFoglio);

    // Locks, in key order, the movements that meet `condizione` (on the bare
    // column names, with its bound values) until the transaction ends; returns how many.
    static qint64 bloccaMovimentiDove(Connessione &conn, const QString &condizione, const Parametri &parametri);
    // Writes an issued invoice back onto its movements, from the note lines of
    // the invoice work table `fattura` (its NumeroLdv and AnnoLdv the movement's
    // key), in one statement: number, date, taxable weight, freight, VAT rate
    // and VAT, on movements not yet invoiced; returns the movements changed.
    static qint64 riportaFattura(Connessione &conn, const QString &fattura);

    // The workstation's work tables of a sheet being built: the movements
    // (`_FMov`), the header (`FOGL`, one row) and the carriers (`vlin`), each with
    // its table's columns. `percorsoFileIni`: the settings file holding the
    // creation template.
    static TabellaLavoro lavoroMovimenti(const QString &percorsoFileIni = {});
    static TabellaLavoro lavoroTestata(const QString &percorsoFileIni = {});
    static TabellaLavoro lavoroVettori(const QString &percorsoFileIni = {});
};
