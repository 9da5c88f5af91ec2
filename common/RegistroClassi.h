#pragma once

#include "InterfacciaLibreria.h"

#include <QString>
#include <functional>
#include <memory>

// Creation of a library's public class by its identifier ("Tarvix000.cModuliStampa",
// "Spedizioni.cSpedizioni"). A library registers its classes when it is loaded;
// the caller asks for the interface it uses (IModuliStampa, ISpedizioni, ...).
// An unknown identifier, or a class without that interface, yields nothing.
namespace RegistroClassi {

using Fabbrica = std::function<std::unique_ptr<InterfacciaLibreria>()>;

void registra(const QString &identificativo, Fabbrica fabbrica);
std::unique_ptr<InterfacciaLibreria> creaOggetto(const QString &identificativo);
bool registrata(const QString &identificativo);

template<class Interfaccia> std::unique_ptr<Interfaccia> crea(const QString &identificativo)
{
    std::unique_ptr<InterfacciaLibreria> oggetto = creaOggetto(identificativo);
    auto *interfaccia = dynamic_cast<Interfaccia *>(oggetto.get());
    if (!interfaccia)
        return nullptr;
    oggetto.release();
    return std::unique_ptr<Interfaccia>(interfaccia);
}

} // namespace RegistroClassi
