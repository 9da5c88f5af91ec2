#pragma once

#include "ui/Libreria.h"
#include "ui/TableAccessProvider.h"

#include <optional>

namespace tabelle {

// The tables library's context: the library-wide values, the single window
// instances and the data-access object its procedures share (ModuloTabelle),
// which lives from the first opening after a close to the next close. Owned by
// libreriaTabelle(); never copied.
class LibreriaTabelle : public Libreria
{
public:
    LibreriaTabelle();

    std::optional<TableAccessProvider> &oggettoDati() { return m_oggettoDati; }

    static inline const QString Titolo = QStringLiteral("Tabelle");

private:
    std::optional<TableAccessProvider> m_oggettoDati;
};

// The library's context, created on first use and kept until the program ends.
LibreriaTabelle &libreriaTabelle();

} // namespace tabelle
