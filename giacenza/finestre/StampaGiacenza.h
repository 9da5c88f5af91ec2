#pragma once

#include "ArchivioGiacenze.h"
#include "ContestoLibreria.h"
#include "IModuliStampa.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace giacenza {

// The library's message title, and the suite's.
inline const QString TitoloGiacenza = QStringLiteral("Giacenza");
inline const QString TitoloSuite = QStringLiteral("KolvoPc");

// A text that holds a whole number (blanks around it allowed).
std::optional<qint64> NumeroIntero(const QString &testo);

// The report object of the printing libraries: "Tarvix" + [DLLStampe]
// IdentificativoDll + ".cModuliStampa" when a library answers to it, else
// "Tarvix000.cModuliStampa", without a message.
std::unique_ptr<IModuliStampa> CreaOggettoStampa(const ContestoLibreria &contesto);

// Prints the held-goods notice of the record (code 5, a preview), the window
// `finestra` out of the top layer meanwhile. The report library reports its
// own failures.
void StampaAvvisoGiacenza(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, QWidget *finestra);

// Prints the release order of the record (code 6), with or without its cost
// section, in the same way.
void StampaBuonFineGiacenza(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, bool mostraCosti,
                            QWidget *finestra);

// A date a label shows: "dd/mm/yyyy", or "yyyy-mm-dd" as the management
// window shows a notice just recorded; invalid for anything else.
QDate DataEtichetta(const QString &testo);

} // namespace giacenza
