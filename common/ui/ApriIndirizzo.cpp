/*
 * Keeps the current opener in one shared function object that apri() calls and Sostituzione swaps,
 * so nested replacements must end in reverse order of creation.
 */
#include "ApriIndirizzo.h"

#include <QDesktopServices>

namespace ApriIndirizzo {

namespace {

Apritore &apritore()
{
    static Apritore a = [](const QUrl &indirizzo) { return QDesktopServices::openUrl(indirizzo); };
    return a;
}

} // namespace

bool apri(const QUrl &indirizzo)
{
    return apritore()(indirizzo);
}

Sostituzione::Sostituzione(Apritore nuovo) : m_precedente(std::exchange(apritore(), std::move(nuovo))) {}

Sostituzione::~Sostituzione()
{
    apritore() = std::move(m_precedente);
}

} // namespace ApriIndirizzo
