#pragma once

#include "frmMenu.h"

namespace redizovov {

// The nine menu forms of the main window, in the order the main window looks
// their names up: each one's name, tag, heading, buttons and the library
// member each button calls. A library that arrives adds its class identifier
// to its form and an operation (chiama(&I<Class>::Member)) to each button it serves.
namespace MenuForms {

const QList<frmMenu::Descrizione> &elenco();
// The form of that name, compared without regard to case; null when none.
const frmMenu::Descrizione *cerca(const QString &nome);

} // namespace MenuForms

} // namespace redizovov
