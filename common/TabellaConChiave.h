#pragma once

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QString>
#include <QStringList>

class Connessione;

// The gateway shape of a table a library owns, reached by its key: the table's
// one column list and key, every statement naming its columns (a caller's
// column that is not in the list is refused, never spliced) and every value
// bound. The operations join the transaction open on the connection given.
// A feature's own reads are built on the key condition and the column list.
class TabellaConChiave
{
public:
    // `colonne` in the table's order; `chiave` the columns of the key, among them.
    TabellaConChiave(QString nome, QStringList colonne, QStringList chiave, QString origine);

    const QString &nome() const { return m_nome; }
    const QStringList &colonne() const { return m_colonne; }
    const QStringList &chiave() const { return m_chiave; }

    // The list's spelling of each column named (every column when none is);
    // a name that is not one of them raises error 5.
    QStringList verificate(const QStringList &colonne) const;
    // "`A`, `B`" of the columns named (every column when none is), qualified by `alias`.
    QString elencoColonne(const QStringList &colonne = {}, const QString &alias = {}) const;
    // "`A` = ? AND `B` = ?" over the key, its values in the key's order.
    QString condizioneChiave(const QString &alias = {}) const;
    // The table's name quoted for a statement.
    QString nomeSql() const;

    // The row of the key (every column when none is named); no row when it is missing.
    Recordset leggi(Connessione &conn, const Parametri &chiave, const QStringList &colonne = {}) const;
    // Every row, every column, in key order.
    Recordset tutte(Connessione &conn) const;
    // Writes a new row: `valori` in the order of `colonne`.
    void inserisci(Connessione &conn, const QStringList &colonne, const Parametri &valori) const;
    // Changes the row's columns; returns the rows matched (0: no such row).
    qint64 aggiorna(Connessione &conn, const Parametri &chiave, const QStringList &colonne,
                    const Parametri &valori) const;
    // Returns the rows deleted.
    qint64 elimina(Connessione &conn, const Parametri &chiave) const;

    // A column name quoted for a statement (the names come from the list, never from the clerk).
    static QString colonnaSql(const QString &colonna);

private:
    void controllaChiave(const Parametri &chiave) const;

    QString m_nome;
    QStringList m_colonne;
    QStringList m_chiave;
    QString m_origine;
};
