/*
 * Reads the company heading from the settings file and creates the report object. The identifier
 * built from the settings goes to RegistroClassi, and ModuliStampa adds the fallback class and the
 * error around that attempt.
 */
#include "OggettoStampa.h"

#include "Errore.h"
#include "IniSettings.h"
#include "RegistroClassi.h"

namespace OggettoStampa {

IntestazioneDitta LeggiIntestazioneDitta(const QString &percorsoFileIni)
{
    const auto riga = [&](int n) {
        return IniSettings::leggi(percorsoFileIni, QStringLiteral("Bord"), QStringLiteral("CaptionLbl%1").arg(n));
    };
    // The order of the four calls is the order of the heading's lines.
    return {riga(1), riga(2), riga(3), riga(4)};
}

QString IdentificativoModuliStampa(int tipo, const QString &percorsoFileIni)
{
    // The setting is read for kinds 1 and 2 only; for others the middle part stays empty.
    const QString medio = (tipo == 1 || tipo == 2)
                              ? IniSettings::leggi(percorsoFileIni, QStringLiteral("DLLStampe"),
                                                   QStringLiteral("IdentificativoDll"))
                              : QString();
    return QStringLiteral("Tarvix") + medio + QStringLiteral(".cModuliStampa");
}

std::unique_ptr<IModuliStampa> CreaModuliStampa(int tipo, const QString &percorsoFileIni)
{
    return RegistroClassi::crea<IModuliStampa>(IdentificativoModuliStampa(tipo, percorsoFileIni));
}

std::unique_ptr<IModuliStampa> ModuliStampa(int tipo, const QString &percorsoFileIni, const QString &origine)
{
    std::unique_ptr<IModuliStampa> m = CreaModuliStampa(tipo, percorsoFileIni);
    if (!m)
        m = RegistroClassi::crea<IModuliStampa>(QStringLiteral("Tarvix000.cModuliStampa"));
    // Reached when both attempts gave null; the message names the configured class, not the
    // fallback.
    if (!m)
        throw Errore(NumeroErrore::ComponenteNonDisponibile, origine,
                     QStringLiteral("Il componente di stampa \"%1\" non è disponibile.")
                         .arg(IdentificativoModuliStampa(tipo, percorsoFileIni)));
    return m;
}

} // namespace OggettoStampa
