#pragma once

#include "ui/Libreria.h"

#include <QString>

class QComboBox;

namespace incassi {

// The collections library's context (the four paths and the library's single
// window instances), created on first use and kept until the program ends.
Libreria &libreriaIncassi();

// The message titles of the collection window, of its save, of the remittance.
inline const QString TitoloIncassi = QStringLiteral("Gestione Incassi contrassegni");
inline const QString TitoloSalvataggio = QStringLiteral("Gestione incassi contrassegni.");
inline const QString TitoloRimessa = QStringLiteral("Gestione rimessa contrassegni");
// The suite's title.
inline const QString TitoloSuite = QStringLiteral("KolvoPc");

// Fills a list with the collection codes: "" 0, "In Cassa" 1, "Invio assegno
// mitt." 2, "Invio ns assegno" 3, "Bonifico Bancario" 4 (text and item data),
// whatever it held before.
void CaricaCodiciIncasso(QComboBox &lista);

} // namespace incassi
