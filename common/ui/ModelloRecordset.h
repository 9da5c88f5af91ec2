#pragma once

#include "db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

// Read-only table model over the rows of a recordset, for QTableView and
// friends. Columns are the recordset's fields (or the fields chosen, in the
// order chosen); headers are the field names unless captions are given. Cells
// show values as the windows do (TestoCampo), or with the decimals set for their
// field; numbers are right-aligned.
class ModelloRecordset : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloRecordset(QObject *parent = nullptr);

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

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    void calcolaColonne();

    Recordset m_rs;
    QStringList m_campiScelti;
    QStringList m_intestazioni;
    QHash<QString, int> m_decimali;  // by field name, lower case
    std::vector<int> m_colonne;  // recordset field of each column
};
