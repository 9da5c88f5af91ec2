#pragma once

#include "frmMenu.h"

namespace redizovov {

// The nine menu forms of the main window, in the order the main window looks
// their names up: each one's name, tag, heading, buttons and the library
// member each button calls. A library that arrives adds its class identifier
// to its form and an operation (chiama(&I<Class>::Member)) to each button it serves.
namespace MenuForms {

const QList<frmMenu::Descrizione> &elenco();

// A button's operation: `membro` of the form's library class, held as its
// interface I; the operation accepts only an object that has I.
template<class I> frmMenu::Azione chiama(void (I::*membro)())
{
    return esegui<I>([membro](I &oggetto) { (oggetto.*membro)(); });
}

// A button's operation that runs `operazione` on the form's library class, held
// as its interface I; the operation accepts only an object that has I.
template<class I> frmMenu::Azione esegui(std::function<void(I &)> operazione)
{
    return {[operazione](IClasseLibreria &oggetto) { operazione(dynamic_cast<I &>(oggetto)); },
            [](const IClasseLibreria &oggetto) { return dynamic_cast<const I *>(&oggetto) != nullptr; }};
}

// The form of that name, compared without regard to case; null when none.
const frmMenu::Descrizione *cerca(const QString &nome);

} // namespace MenuForms

} // namespace redizovov
