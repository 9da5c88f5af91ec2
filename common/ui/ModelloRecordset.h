#pragma once

#include "TabellaConChiave.h"
#include "db/FonteConnessioni.h"
#include "db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

class QAbstractItemView;

// Table model over the rows of a recordset, for QTableView and friends.
// Columns are the recordset's fields (or the fields chosen, in the order
// chosen); headers are the field names unless captions are given. Cells show
// values as the windows do (TestoCampo), or with the decimals set for their
// field; numbers are right-aligned.
//
// Read-only unless given a table (impostaTabella): then it reads its rows
// itself, by a statement with bound values on a connection it keeps, and the
// table's columns can be edited. An edit is held in the row until the row is
// written by its key (scriviRiga): a view joined with collegaVista writes the
// row it leaves. A row is inserted (its key, given by the database, read back)
// and deleted by key at once; or added empty (aggiungiNuova), filled like any
// row (its key too, when the writer gives it) and inserted when it is written. Writes join a transaction the caller opened on
// connessione(). A failure is raised (ErroreDatabase from the server) to the
// caller's command, which runs inside its window's ConfineErrori; the edits of
// a row that failed to write stay held.
//
//     m_contatti = new ModelloRecordset(this);
//     m_contatti->impostaTabella(contesto.connessioni(), gateway.tabella());
//     m_contatti->carica(gateway.tabella().selezione(QStringLiteral("IdClienti = ?")), {codice});
//     grdContatti->setModel(m_contatti);
//     m_contatti->collegaVista(grdContatti);
class ModelloRecordset : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloRecordset(QObject *parent = nullptr);
    ~ModelloRecordset() override;

    void impostaRecordset(Recordset rs);
    const Recordset &recordset() const { return m_rs; }

    // Fields shown, in this order (all when empty); an unknown name raises error 3265.
    void impostaCampi(const QStringList &campi);
    // Header captions, column by column (the field name where missing).
    void impostaIntestazioni(const QStringList &intestazioni);
    // A number field shown with this many decimals and thousands points, as an amount.
    void impostaDecimali(const QString &campo, int decimali);

    const Valore &valore(int riga, int colonna) const;
    const Valore &valore(int riga, const QString &campo) const;
    QString nomeCampo(int colonna) const;

    // --- Editable use ---

    // The table the rows belong to; its columns (or those of `modificabili`
    // only) can be edited. The rows read must hold the table's key.
    void impostaTabella(const FonteConnessioni &fonte, TabellaConChiave tabella, QStringList modificabili = {});
    // Reads the rows of `sql` with its bound values; held edits are dropped.
    void carica(const QString &sql, const Parametri &parametri = {});
    // Reads the same statement again.
    void ricarica();
    // The view (its model set to this one) writes each changed row it leaves,
    // reporting a failure through its window's ConfineErrori.
    void collegaVista(QAbstractItemView *vista);

    // Holds a new value for a field of a row (a bound widget's edit).
    void impostaValore(int riga, const QString &campo, const Valore &valore);
    bool modificata(int riga) const;
    // Writes the held edits of the row by its key.
    void scriviRiga(int riga);
    // Writes every row with held edits.
    void scriviModifiche();
    // Inserts a row with these values, reads it back by its key (the one given
    // with it, or the one the database gave it) and adds it at the end; returns its row.
    int inserisci(const TabellaConChiave::Assegnazioni &valori);
    // Adds an empty row at the end, stored only when it is written
    // (scriviRiga); returns its row.
    int aggiungiNuova();
    // Whether the row is one added and not yet stored.
    bool nuova(int riga) const;
    // Deletes the row by its key, then drops it (a row not yet stored is only dropped).
    void elimina(int riga);
    // The connection the model reads and writes on: a caller's transaction on
    // it takes in the model's writes.
    Connessione &connessione();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;

private:
    void calcolaColonne();
    void impostaRighe(Recordset rs);
    const TabellaConChiave &tabella() const;
    const Valore &chiave(int riga) const;
    bool campoModificabile(int campo, int riga) const;
    // Stores a new row with its held values and takes it back as stored.
    void scriviNuova(int riga);

    Recordset m_rs;
    QStringList m_campiScelti;
    QStringList m_intestazioni;
    QHash<QString, int> m_decimali;  // by field name, lower case
    std::vector<int> m_colonne;  // recordset field of each column

    // Editable use: the table, its kept connection, the statement read, and
    // the fields edited and not yet written, row by row.
    std::optional<TabellaConChiave> m_tabella;
    QStringList m_modificabili;
    std::unique_ptr<ConnessioneTenuta> m_conn;
    QString m_sql;
    Parametri m_parametri;
    std::vector<QSet<int>> m_campiModificati;
    std::vector<bool> m_nuove;  // rows added and not yet stored
};
