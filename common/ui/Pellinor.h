#pragma once

#include "db/Valore.h"

#include <QDialog>

class ModelloRecordset;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// Table-lookup dialog: lists the rows of a statement (first column the code,
// second its description) and hands the row the clerk picks to its caller by
// the event ValoreDiRitorno. The statement takes bound values: the clerk's
// text never goes into the SQL.
//
//     auto *cerca = new Pellinor(this);
//     cerca->setPercorsoDatabase(contesto.PercorsoDatabase);
//     cerca->setSQL("SELECT codice, descrizione FROM filiali ORDER BY codice");
//     cerca->setCaption("Ricerca Filiale");
//     connect(cerca, qOverload<const QStringList &>(&Pellinor::ValoreDiRitorno), this, ...);
//     cerca->Mostra();
//
// Nothing is raised on cancel. A handler that wants to release the dialog uses
// deleteLater() (or lets its owner go).
class Pellinor : public QDialog
{
    Q_OBJECT
public:
    explicit Pellinor(QWidget *parent = nullptr);
    ~Pellinor() override;

    QString PercorsoDatabase() const { return m_percorsoDatabase; }
    void setPercorsoDatabase(const QString &stringaConnessione) { m_percorsoDatabase = stringaConnessione; }
    QString SQL() const { return m_sql; }
    void setSQL(const QString &sql, const Parametri &parametri = {});
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    // A number column shown with this many decimals (an amount: 2).
    void setDecimali(const QString &campo, int decimali);

    // Reads the rows and shows the dialog modally (Dialoghi::esegui). A failing
    // statement is reported in a message box and nothing is shown.
    void Mostra();

signals:
    // The picked row: its first column (the code)...
    void ValoreDiRitorno(const QString &codice);
    // ...and all its columns in the statement's order (0 the code, 1 the description).
    void ValoreDiRitorno(const QStringList &valori);

private:
    void scegli();

    QString m_percorsoDatabase;
    QString m_sql;
    Parametri m_parametri;
    QStringList m_scelta;

    QLineEdit *txtFiltro;
    QTableView *grdElenco;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
    ModelloRecordset *m_modello;
    QSortFilterProxyModel *m_filtro;
};
