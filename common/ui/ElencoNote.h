#pragma once

#include <QDialog>
#include <QStringList>

class ModelloRecordset;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The frame of a modal list a window opens to have one row chosen (a client's
// notes, records): the client's name, a value to list again by, the grid over
// the subclass's model, the line telling an empty list, and "&Visualizza",
// "&Seleziona", "&Esci", of which "&Seleziona" shows while the list has rows
// and "&Esci" while it has none. The subclass names the controls' captions,
// fills the model, connects the buttons and takes the chosen row.
class ElencoNote : public QDialog
{
    Q_OBJECT
public:
    ~ElencoNote() override;

protected:
    // `modello` becomes the grid's, owned by the dialog.
    ElencoNote(ModelloRecordset *modello, QWidget *parent);

    // After the model is filled: the columns named hidden, every column as
    // wide as the others, the first row chosen, the buttons and the empty-list
    // line set.
    void mostraElenco(const QStringList &nascoste);
    // The buttons and the empty-list line for the model's rows.
    void ControllaRisultato();
    // The row chosen: the selected one, else the first; -1 when the list is empty.
    int rigaScelta() const;

    QLabel *lblCliente;
    QHBoxLayout *rigaValore;  // the value's row, where a subclass adds its own boxes
    QLabel *lblRif;
    QLineEdit *txtValore;
    QTableView *Griglia;
    ModelloRecordset *m_modello;
    QLabel *lblRisposta;
    QPushButton *cmdVisualizza;
    QPushButton *cmdSeleziona;
    QPushButton *cmdEsci;
};
