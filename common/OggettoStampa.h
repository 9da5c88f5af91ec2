#pragma once

#include "IModuliStampa.h"

#include <QString>
#include <memory>

// The report object a library prints through, and the company heading of its
// documents.
namespace OggettoStampa {

// The company heading of the documents: [Bord] CaptionLbl1 to CaptionLbl4 of
// the settings file (a missing key, an empty line).
IntestazioneDitta LeggiIntestazioneDitta(const QString &percorsoFileIni);
// "Tarvix" + [DLLStampe] IdentificativoDll (kinds 1 and 2) + ".cModuliStampa".
QString IdentificativoModuliStampa(int tipo, const QString &percorsoFileIni);
// The class named as above; null when no class answers to it.
std::unique_ptr<IModuliStampa> CreaModuliStampa(int tipo, const QString &percorsoFileIni);
// The report object a library prints through: the class named as above, else
// "Tarvix000.cModuliStampa"; error 429 from `origine` naming the first when
// neither answers.
std::unique_ptr<IModuliStampa> ModuliStampa(int tipo, const QString &percorsoFileIni, const QString &origine);

} // namespace OggettoStampa
