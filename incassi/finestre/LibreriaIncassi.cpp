/*
 * Holds the library's one shared context and fills code lists, storing each code as item data so
 * that selections can be read by value.
 */
#include "LibreriaIncassi.h"

#include "RimessaContrassegni.h"

#include <QComboBox>

namespace incassi {

Libreria &libreriaIncassi()
{
    static Libreria libreria(QStringLiteral("Incassi"));
    return libreria;
}

void CaricaCodiciIncasso(QComboBox &lista)
{
    lista.clear();
    const QStringList &codici = CodiciIncasso();
    for (int i = 0; i < codici.size(); ++i)
        lista.addItem(codici.at(i), i);
}

} // namespace incassi
