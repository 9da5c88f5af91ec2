#pragma once

#include <QWidget>

class Libreria;
class ModelloRecordset;
class QPushButton;
class QTableView;

namespace tabelle {

// "Codice Regioni": every region in a grid edited in place; a changed row is
// written when the grid leaves it, Inserisci adds a row to type in, Salva
// writes and reads the table again, Elimina deletes the region of the current
// cell unless a zone or a locality holds it. A stored region's code is its key
// and is not changed in place. Its end raises Uscita.
class frmCodiceRegioni : public QWidget
{
    Q_OBJECT
public:
    explicit frmCodiceRegioni(Libreria &libreria, QWidget *parent = nullptr);
    ~frmCodiceRegioni() override;

    // The opening's reads: every region, the first column current.
    void apri();

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void cellaCorrente(const QModelIndex &indice);
    void cmdInserisci_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();

    Libreria &m_libreria;
    ModelloRecordset *m_modello;
    QTableView *DataGrid1;
    QPushButton *cmdInserisci, *cmdSalva, *cmdElimina;
};

} // namespace tabelle
