#pragma once

#include <QWidget>

class Libreria;
class QPushButton;
class QTableView;

namespace tabelle {

class ControlloDati;

// "Tabella Valute...": the currencies, edited in place in the grid DataGrid1
// over the data control AdoTipoFatturazione. "&Salva" writes the current row
// and reads the table again; "Elimina" deletes it at once (no table refers to
// a currency); closing writes nothing. A refused save keeps the row on screen
// as typed. Its end raises Uscita.
class frmTabellaValute : public QWidget
{
    Q_OBJECT
public:
    explicit frmTabellaValute(Libreria &libreria, QWidget *parent = nullptr);
    ~frmTabellaValute() override;

    // The opening's reads: every currency.
    void apri();

signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void cmdInserisci_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();

    Libreria &m_libreria;
    ControlloDati *AdoTipoFatturazione;
    QTableView *DataGrid1;
    QPushButton *cmdInserisci, *cmdSalva, *cmdElimina, *cmdEsci;
};

} // namespace tabelle
