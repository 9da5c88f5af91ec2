#pragma once

#include <QList>
#include <QString>
#include <QStyle>

namespace redizovov {

// What the main window's menu bar, tool bar and side bar offer.
namespace BarraMenu {

enum class Comando {
    MenuForm,      // show a menu form (and, from the menu bar, run one of its entries)
    Impostazione,  // start the settings program
    AliquotaIva,   // the VAT-rate change
    Stampante,     // the printer choice
    Esci,          // close the main window
};

struct Voce {
    QString nome;   // object name
    QString testo;  // empty for a separator
    Comando comando = Comando::MenuForm;
    QString form;   // for Comando::MenuForm
    int indice = -1;  // the form's entry run from the menu bar; -1 shows the form only
};

struct Menu {
    QString nome;
    QString testo;
    QList<Voce> voci;
};

// The top menus in order, each with its entries.
const QList<Menu> &menuBarra();
// The top menu "Esci" has no entries: it closes the main window itself.
Voce voceEsci();

struct Pulsante {
    QString chiave;  // compared exactly
    QString suggerimento;
    Comando comando;
    QString form;
    QStyle::StandardPixmap icona;
};
const QList<Pulsante> &pulsantiBarra();

struct VoceLaterale {
    QString testo;
    Comando comando;
    QString form;
    QStyle::StandardPixmap icona;
};
struct Gruppo {
    QString testo;
    QList<VoceLaterale> voci;  // numbered from 1
};
const QList<Gruppo> &gruppiLaterali();

} // namespace BarraMenu

} // namespace redizovov
