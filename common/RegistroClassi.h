#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Creation of a library's public class by its identifier ("Tarvix000.cModuliStampa").
// A library registers its classes when it is loaded; an unknown identifier yields nothing.
namespace RegistroClassi {

using Fabbrica = std::function<std::unique_ptr<QObject>()>;

void registra(const QString &identificativo, Fabbrica fabbrica);
std::unique_ptr<QObject> crea(const QString &identificativo);
bool registrata(const QString &identificativo);

} // namespace RegistroClassi
