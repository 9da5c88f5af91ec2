/*
 * Supplies the workstation name, the date and time, and the data folder. The name and the date
 * come from the replacements when these are set, else from the system; one mutex guards both,
 * since any thread may read them while another sets them. Passing an empty optional brings the
 * system's value back.
 */
#include "Sistema.h"

#include <QStandardPaths>
#include <QSysInfo>
#include <mutex>

namespace {
std::mutex guardia;
std::optional<QString> nomeImposto;
std::optional<QDate> oggiImposto;
} // namespace

QString Sistema::nomeComputer()
{
    {
        std::lock_guard l(guardia);
        if (nomeImposto)
            return *nomeImposto;
    }
    // The legacy call filled a 32-character buffer.
    return QSysInfo::machineHostName().left(31);
}

QDate Sistema::oggi()
{
    {
        std::lock_guard l(guardia);
        if (oggiImposto)
            return *oggiImposto;
    }
    return QDate::currentDate();
}

QDateTime Sistema::adesso()
{
    std::lock_guard l(guardia);
    // Only the date is replaced: the time of day still runs with the clock.
    if (oggiImposto)
        return QDateTime(*oggiImposto, QTime::currentTime());
    return QDateTime::currentDateTime();
}

void Sistema::impostaNomeComputer(std::optional<QString> nome)
{
    std::lock_guard l(guardia);
    nomeImposto = std::move(nome);
}

void Sistema::impostaOggi(std::optional<QDate> data)
{
    std::lock_guard l(guardia);
    oggiImposto = data;
}

QString Sistema::cartellaDati()
{
    const QString home = qEnvironmentVariable("KOLVOPC_HOME");
    if (!home.isEmpty())
        return home;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
