#pragma once

class QAbstractItemModel;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

// The read-only grid the search and list windows choose one row from, and the
// "&OK" / "&Annulla" row under it.
namespace GrigliaScelta {

enum class NumeriRiga { Visibili, Nascosti };

// Makes `griglia` read-only, selecting one whole row at a time; with
// NumeriRiga::Nascosti its row numbers are hidden.
void imposta(QTableView *griglia, NumeriRiga numeri = NumeriRiga::Visibili);

// A new grid of that kind named `nome`, showing `modello`.
QTableView *crea(QWidget *genitore, const char *nome, QAbstractItemModel *modello,
                 NumeriRiga numeri = NumeriRiga::Visibili);

enum class Predefinito { Nessuno, OK };

struct OkAnnulla {
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;
    QHBoxLayout *fila;
};

// "&OK" (cmdOK) and "&Annulla" (cmdAnnulla) at the right end of a row;
// with Predefinito::OK, Enter presses OK.
OkAnnulla pulsantiOkAnnulla(QWidget *genitore, Predefinito predefinito);

} // namespace GrigliaScelta
