#pragma once

#include "db/Connessione.h"

#include <QList>
#include <QString>
#include <QStringList>

// A per-workstation work table: named after the workstation and a suffix, with
// the columns of its model: a model table (or view), or a declared column list.
// The only way to reach one.
//
// Every statement runs on the caller's connection. Creating, updating and
// dropping the table are DDL, which would end the caller's transaction: they are
// refused inside one. Rows are always copied naming each column, so a column a
// later version adds to the model never breaks a table made before it.
class TabellaLavoro
{
public:
    // One column of a declared model: the type as the server reports it
    // (information_schema COLUMN_TYPE, e.g. "int(11)", "decimal(15,2)"), the
    // default as SQL text ("'000'", "0.00"; empty: none).
    struct Colonna {
        QString nome;
        QString tipo;
        bool nullabile = true;
        QString predefinito;
    };
    // An index of a declared model: made with the table, added to one made before it.
    // A column may carry a prefix length ("NumeroLdv(6)"); the primary key is the
    // index named "PRIMARY".
    struct Indice {
        QString nome;
        QStringList colonne;
        bool primaria() const { return nome.compare(QStringLiteral("PRIMARY"), Qt::CaseInsensitive) == 0; }
    };

    // `modello`: the table or view the work table mirrors. `percorsoFileIni`: the
    // settings file holding the creation template [FRMBOLLCARICHIINT] STRCREATABELLA.
    TabellaLavoro(const QString &suffisso, const QString &modello, const QString &percorsoFileIni = {});
    // A work table with a declared model, created from it (InnoDB, utf8mb4).
    TabellaLavoro(const QString &suffisso, const QList<Colonna> &modello, const QList<Indice> &indici = {});
    // The consignment notes' table (suffix LDV, model LETVE00F): the hand-over from
    // storing a note to printing it, shared by the shipments and printing libraries.
    static TabellaLavoro ldv(const QString &percorsoFileIni = {});
    // The pickups' table (suffix RIT, model LETVE00F): the hand-over from storing a
    // pickup to printing it, shared by the shipments and printing libraries.
    static TabellaLavoro ritiri(const QString &percorsoFileIni = {});
    // The notes of a cash-on-delivery remittance being registered and printed
    // (suffix Rimessa, model the view vdaticontrassegni).
    static TabellaLavoro rimessa(const QString &percorsoFileIni = {});

    const QString &nome() const { return m_nome; }
    // The name checked and quoted, ready for a statement.
    QString identificatore() const;

    bool esiste(Connessione &conn) const;
    // Creates the table from its model when it is missing (another window of the
    // workstation creating it at the same moment is no error), otherwise brings
    // its columns to the model's: adds those it lacks, gives those whose type the
    // model changed the model's definition, lets a column the model no longer
    // has take NULL and adds the declared indexes it lacks. Never drops the
    // table, never removes a row.
    void prepara(Connessione &conn) const;
    // Deletes the rows that meet `condizione` (with its bound values), every row
    // without one; returns the rows deleted.
    qint64 svuota(Connessione &conn, const QString &condizione = {}, const Parametri &parametri = {}) const;
    void elimina(Connessione &conn) const;
    // Gives the rows that meet `condizione` (with its bound values; every row
    // without one) the `valori` of `colonne`, in their order; returns the rows
    // changed.
    qint64 aggiorna(Connessione &conn, const QStringList &colonne, const Parametri &valori,
                    const QString &condizione = {}, const Parametri &parametri = {}) const;

    // The columns of the model that the table has, in the model's order.
    QStringList colonne(Connessione &conn) const;
    // Copies the rows of `origine` that meet `condizione` (with its bound values),
    // naming each of `colonne` on both sides; returns the rows copied.
    qint64 copia(Connessione &conn, const QString &origine, const QStringList &colonne, const QString &condizione,
                 const Parametri &parametri) const;
    // Writes the rows `righe` makes (a SELECT, with its bound values), one value
    // per column of `colonne` in their order; returns the rows written.
    qint64 inserisci(Connessione &conn, const QStringList &colonne, const QString &righe,
                     const Parametri &parametri) const;
    // The statement of that copy, for a caller that prepares it once and runs it
    // many times.
    QString istruzioneCopia(const QString &origine, const QStringList &colonne, const QString &condizione) const;

private:
    void fuoriTransazione(Connessione &conn, const QString &operazione) const;
    void crea(Connessione &conn) const;
    // ADD INDEX clauses for the declared indexes the table lacks.
    QStringList indiciMancanti(Connessione &conn) const;
    bool riprendiPrecedente(Connessione &conn) const;

    QString m_nome;
    QString m_precedente;  // the name before names were unique per workstation
    QString m_modello;
    QString m_percorsoFileIni;
    QList<Colonna> m_dichiarate;  // the declared model, when there is no model table
    QList<Indice> m_indici;       // the declared model's indexes
};
