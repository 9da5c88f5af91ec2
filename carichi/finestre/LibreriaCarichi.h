#pragma once

#include "ModificaFoglio.h"
#include "ui/Libreria.h"

#include <memory>

namespace carichi {

// The application title of the library's messages.
inline const QString TitoloCarichi = QStringLiteral("Vandrel");

// The full-loads library's context: the four paths, the library's single
// window instances and the travel-sheet editor's editing connection with its
// transaction, held library-wide so that the movement window and the
// add-shipment dialog work on it too. Owned by libreriaCarichi().
class LibreriaCarichi : public Libreria
{
public:
    LibreriaCarichi() : Libreria(QStringLiteral("Vandrel")) {}

    // The sheet being edited, from the editor's opening to its closing.
    std::unique_ptr<ModificaFoglio> modifica;
};

// The library's context, created on first use and kept until the program ends.
LibreriaCarichi &libreriaCarichi();

} // namespace carichi
