#pragma once

#include "db/Connessione.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// A table whose rows are named by one key column, which the database assigns
// (AUTO_INCREMENT) or the writer gives with a new row (a code typed by the
// clerk): the writes of a row by its key, every statement with its column
// list, on the caller's connection (joining its transaction). A library's
// gateway of such a table holds one and adds its own operations; the editable
// table model (ui/ModelloRecordset.h) writes through it.
class TabellaConChiave
{
public:
    using Assegnazioni = std::vector<std::pair<QString, Valore>>;
    enum class Chiave {
        DalDatabase,  // AUTO_INCREMENT: never written
        Scritta,      // written with a new row, like the other columns
    };

    // `colonne`: the columns written, the key excluded. Names are checked
    // (error 5 for an unusable one).
    TabellaConChiave(QString tabella, QString chiave, QStringList colonne, Chiave tipoChiave = Chiave::DalDatabase);
    // A table of ColonneTabelle: every column of its list but the key is written.
    static TabellaConChiave intera(const QString &tabella, const QString &chiave);

    const QString &tabella() const { return m_tabella; }
    const QString &chiave() const { return m_chiave; }
    const QStringList &colonne() const { return m_colonne; }
    Chiave tipoChiave() const { return m_tipoChiave; }
    // Whether `colonna` is a written column (any case).
    bool haColonna(const QString &colonna) const;

    // "`chiave`, `c1`, `c2`, …": the key first, then the columns, for a read of whole rows.
    QString elencoColonne() const;
    // A copy limited to the rows whose `colonna` holds `valore` (a client's
    // rows of a table keyed by client and code): every statement by key also
    // requires it, and a new row is inserted with it.
    TabellaConChiave entro(const QString &colonna, const Valore &valore) const;

    // "`chiave` = ?" (and "`colonna` = ?" of the limit), with the values of parametriChiave.
    QString condizioneChiave() const;
    Parametri parametriChiave(const Valore &chiave) const;
    // SELECT of whole rows matching `condizione` (bound markers), ordered as given.
    QString selezione(const QString &condizione, const QString &ordine = {}) const;

    // Inserts a row with the values given (the others take their defaults) and
    // returns its key: the one given with it, or the one the database gave it.
    Valore inserisci(Connessione &conn, const Assegnazioni &valori) const;
    // Writes the values given into the row of `chiave`; returns the rows matched
    // (0: the row is gone).
    qint64 aggiorna(Connessione &conn, const Valore &chiave, const Assegnazioni &valori) const;
    // Deletes the row of `chiave`; returns the rows deleted.
    qint64 elimina(Connessione &conn, const Valore &chiave) const;

private:
    // The quoted name of a written column; error 3265 for one not in the list.
    QString colonnaScritta(const QString &colonna) const;

    QString m_tabella;
    QString m_chiave;
    QStringList m_colonne;
    Chiave m_tipoChiave;
    std::optional<std::pair<QString, Valore>> m_ambito;
};
