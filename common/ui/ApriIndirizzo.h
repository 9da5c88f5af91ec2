#pragma once

#include <QUrl>
#include <functional>

// Opens a web address with the system's handler (the default browser). A test
// installs an opener of its own for its lifetime.
namespace ApriIndirizzo {

using Apritore = std::function<bool(const QUrl &indirizzo)>;

// False when the address could not be opened.
bool apri(const QUrl &indirizzo);

// Replaces the opener while the object lives.
class Sostituzione
{
public:
    explicit Sostituzione(Apritore apritore);
    ~Sostituzione();
    Sostituzione(const Sostituzione &) = delete;
    Sostituzione &operator=(const Sostituzione &) = delete;

private:
    Apritore m_precedente;
};

} // namespace ApriIndirizzo
