#pragma once

#include "TabellaConChiave.h"
#include "db/FonteConnessioni.h"

#include <QWidget>
#include <vector>

class ModelloRecordset;
class QAbstractItemView;
class QLabel;
class QToolButton;

namespace tabelle {

// The data control of the tables library's windows (`AdoTipoFatturazione`): a
// navigator over the rows of a table held by the editable table model, with
// widgets bound to their columns. It shows the current row in the bound
// widgets; paging first writes the changes typed into the row it leaves (a
// write that fails shows the save's messages and stays on the row); a new row
// is added empty and stored by salva(); elimina() deletes the current row and
// moves to the one before it. Before the first row or after the last there is
// no current row. Closing the window discards what was not written.
class ControlloDati : public QWidget
{
    Q_OBJECT
public:
    // How a bound box's text is stored: as typed, or as a number (an empty box
    // 0). A column typed in the grid (legaVista) has no box: its text is read
    // as a number when the row is written.
    struct Legame {
        QWidget *controllo;
        QString colonna;
        QString didascalia;  // the box's caption, which a message names
        int decimali = -1;   // a number's decimals; -1 a text
    };

    explicit ControlloDati(QWidget *parent = nullptr);
    ~ControlloDati() override;

    // The rows of `sql` from `tabella`, on the library's connections; the
    // first row becomes current.
    void apri(const FonteConnessioni &fonte, const TabellaConChiave &tabella, const QString &sql,
              const Parametri &parametri = {});
    void lega(const Legame &legame);
    // The grid shows the rows and edits their cells; the row picked in it
    // becomes current, the row left being written first.
    void legaVista(QAbstractItemView *vista);
    ModelloRecordset &modello() { return *m_modello; }

    int righe() const;
    // The current row, or -1 when there is none (before the first, after the last).
    int corrente() const;
    bool haCorrente() const { return corrente() >= 0; }
    bool inInserimento() const;
    const ModelloRecordset &modello() const { return *m_modello; }

    // Each returns false when the row left could not be written (reported).
    bool primo();
    bool precedente();
    bool successivo();
    bool ultimo();
    // Adds a new empty row and makes it current; the bound boxes are cleared.
    void nuovo();
    // Writes the current row (a new one is inserted); errors reach the caller.
    void salva();
    // Deletes the current row; the one before it becomes current (none before the first).
    void elimina();
    // Reads the rows again, dropping what was not written.
    void ricarica();

signals:
    // Another row became current (or none), or its values were read again.
    void correnteCambiata();

private:
    bool vaiA(int riga);
    void posiziona(int riga);
    void mostra();
    // The bound boxes' changed values into the current row, every box checked first.
    void raccogli();
    void aggiornaNavigazione();

    ModelloRecordset *m_modello;
    std::vector<Legame> m_legami;
    int m_corrente = -1;
    QAbstractItemView *m_vista = nullptr;
    QToolButton *cmdPrimo, *cmdPrecedente, *cmdSuccessivo, *cmdUltimo;
    QLabel *lblPosizione;
};

} // namespace tabelle
