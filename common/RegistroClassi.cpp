/*
 * Keeps a table of factories by lower-case identifier, with one mutex around each access.
 */
#include "RegistroClassi.h"

#include <QHash>
#include <mutex>

namespace {
std::mutex guardia;
QHash<QString, RegistroClassi::Fabbrica> &fabbriche()
{
    // Built at first use, so classes can register during static initialisation.
    static QHash<QString, RegistroClassi::Fabbrica> f;
    return f;
}
} // namespace

void RegistroClassi::registra(const QString &identificativo, Fabbrica fabbrica)
{
    std::lock_guard l(guardia);
    // Registering an identifier again replaces its factory.
    fabbriche().insert(identificativo.toLower(), std::move(fabbrica));
}

std::unique_ptr<InterfacciaLibreria> RegistroClassi::creaOggetto(const QString &identificativo)
{
    Fabbrica f;
    {
        // Only the copy is made under the lock; the factory runs after it is released and may
        // itself use the registry.
        std::lock_guard l(guardia);
        f = fabbriche().value(identificativo.toLower());
    }
    return f ? f() : nullptr;
}

bool RegistroClassi::registrata(const QString &identificativo)
{
    std::lock_guard l(guardia);
    return fabbriche().contains(identificativo.toLower());
}
