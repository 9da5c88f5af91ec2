/*
 * Checks a printer name against those available now, then puts it in the process environment and
 * the settings file, from which ripristina applies it again in a later run.
 */
#include "ui/DefaultPrinterSwitch.h"

#include "IniSettings.h"

#include <QPrinterInfo>

namespace {
const QString sezione = QStringLiteral("Stampa");
const QString chiave = QStringLiteral("StampantePredefinita");
} // namespace

DefaultPrinterSwitch::DefaultPrinterSwitch(QString percorsoFileIni) : m_percorsoFileIni(std::move(percorsoFileIni)) {}

bool DefaultPrinterSwitch::ImpostaPredefinita(const QString &nome)
{
    if (nome.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(nome))
        return false;
    qputenv("LPDEST", nome.toLocal8Bit());
    IniSettings::scrivi(m_percorsoFileIni, sezione, chiave, nome);
    return true;
}

QString DefaultPrinterSwitch::predefinita()
{
    return QPrinterInfo::defaultPrinterName();
}

void DefaultPrinterSwitch::ripristina()
{
    // An empty value, or a printer that is no longer available, leaves LPDEST as it was.
    const QString scelta = IniSettings::leggi(m_percorsoFileIni, sezione, chiave);
    if (!scelta.isEmpty() && QPrinterInfo::availablePrinterNames().contains(scelta))
        qputenv("LPDEST", scelta.toLocal8Bit());
}
