#pragma once

#include "frmMenu.h"

#include <functional>

namespace redizovov {

// The nine menu forms of the main window, in the order the main window looks
// their names up.
namespace MenuForms {

struct Voce {
    QString nome;
    std::function<frmMenu::Descrizione()> modello;
    std::function<frmMenu *(mdiMenu &)> crea;
};

const QList<Voce> &elenco();
// The form of that name, compared without regard to case; null when none.
const Voce *cerca(const QString &nome);

} // namespace MenuForms

} // namespace redizovov
