#pragma once

#include "StatoBorderau.h"
#include "ui/Libreria.h"

namespace borderaux {

// The bordereau library's context: the four paths, the editor's mode and
// sub-state, and the library's single window instances. Owned by
// libreriaBordero(); the library's classes and windows reach it through it.
class LibreriaBordero : public Libreria
{
public:
    LibreriaBordero() : Libreria(QStringLiteral("Borderaux")) {}

    // The editor's mode and sub-state (shared by the library's editor windows).
    Modo modo = Modo::Nuovo;
    int sottostato = 1;
};

// The library's context, created on first use and kept until the program ends.
LibreriaBordero &libreriaBordero();

} // namespace borderaux
