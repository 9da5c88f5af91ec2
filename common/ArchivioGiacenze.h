#pragma once

#include "Decimale.h"
#include "db/Recordset.h"
#include "db/Valore.h"

#include <QString>
#include <QStringList>

class Connessione;

// Number and year: the key of a held-goods record.
struct ChiaveGiacenza {
    qint64 numero = 0;
    int anno = 0;
    friend bool operator==(const ChiaveGiacenza &, const ChiaveGiacenza &) = default;
};

// The held-goods archive `giace00f`, reached by the record's key. The gateway
// owns the writes and the row's shape: every statement names its columns,
// taken from its one column list; a caller's column that is not in it is
// refused, never spliced. A feature's own reads are built on the key condition
// and the column lists given here. The operations join the transaction open on
// the connection they are given.
class ArchivioGiacenze
{
public:
    static inline const QString Archivio = QStringLiteral("giace00f");

    // Every column of the archive, in the table's order.
    static const QStringList &colonne();
    // The archive's spelling of each column named (every column when none is);
    // a name that is not one of them is refused.
    static QStringList verificate(const QStringList &colonne);
    // The condition on the key under the table's `alias` (none: the bare
    // names), its values number and year.
    static QString condizioneChiave(const QString &alias = {});
    static Parametri parametriChiave(const ChiaveGiacenza &chiave);
    // The condition joining a note of `letve00f` under `aliasNota` to the record
    // it is held under (branch, number and year of the note).
    static QString condizioneNota(const QString &alias, const QString &aliasNota);
    // A select list of the columns named (every column when none is), qualified
    // by `alias` when one is given.
    static QString elencoColonne(const QStringList &colonne = {}, const QString &alias = {});

    // Writes a new record: `valori` in the order of `colonne`.
    static void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori);
    // Changes the record's columns; returns the rows matched (0: no such record).
    static qint64 aggiorna(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &colonne,
                           const Parametri &valori);
    // Which notes' records: the redelivery notes' (LERICO 'R') only, or every note's.
    enum class Riconsegne { Sole, Tutte };
    // Changes the records that the notes meeting `condizioneNote` (on the
    // columns of `letve00f` under the alias `l`, with `parametri`) come from
    // (GINRGI = LERFGI, GIANGI = LEANGI), in one statement; returns the records matched.
    static qint64 aggiornaDaNote(Connessione &conn, const QString &condizioneNote, const Parametri &parametri,
                                 const QStringList &colonne, const Parametri &valori,
                                 Riconsegne quali = Riconsegne::Sole);
    // The notice state: count `GINRAV` (as text) and date `GIDTAV`.
    static qint64 registraAvviso(Connessione &conn, const ChiaveGiacenza &chiave, const QString &numero,
                                 const QDate &data);
    // The record's description `GIDES1`.
    static qint64 registraDescrizione(Connessione &conn, const ChiaveGiacenza &chiave, const QString &descrizione);
    // The release: its date `GIDTBF` (none: the date stored is kept) and the storage days `GIGGSO`.
    static qint64 registraBuonFine(Connessione &conn, const ChiaveGiacenza &chiave, const QDate &data, qint64 giorni);
    // The storage charge: the fixed fee `FissoGiacenza` and the daily amount `GIIMGI`.
    static qint64 registraCosti(Connessione &conn, const ChiaveGiacenza &chiave, const Decimale &fisso,
                                const Decimale &sosta);
    // The record's columns (every one when none is named); no row when it is missing.
    static Recordset leggi(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &colonne = {});
    // The same, locking the record until the transaction ends (an error outside one).
    static Recordset blocca(Connessione &conn, const ChiaveGiacenza &chiave, const QStringList &colonne = {});
    // Locks, in key order, the records that meet `condizione` (on the bare
    // column names, with its bound values) until the transaction ends; returns how many.
    static qint64 bloccaDove(Connessione &conn, const QString &condizione, const Parametri &parametri);
    // Holds the record of branch `filiale` for the invoice in progress (GINRFA
    // -1), only when it is not invoiced (GINRFA 0): true when it was so held.
    static bool prendiPerFattura(Connessione &conn, const QString &filiale, const ChiaveGiacenza &chiave);
    // Ends the hold of a record taken so: the invoice's number and date, or
    // number 0 and no date (the record is free again).
    static void chiudiFattura(Connessione &conn, const ChiaveGiacenza &chiave, qint64 numero, const QDate &data);
};
