#pragma once

#include "InterfacciaLibreria.h"

#include <QString>
#include <functional>

// What every library class with windows (cSpedizioni, cAnagrafica, ...) offers
// its caller: the four library-wide values, and the end of the window it
// opened (the class's `fine` event).
class IClasseLibreria : public virtual InterfacciaLibreria
{
public:
    virtual QString PercorsoDatabase() const = 0;
    virtual void setPercorsoDatabase(const QString &valore) = 0;
    virtual QString PercorsoFileIni() const = 0;
    virtual void setPercorsoFileIni(const QString &valore) = 0;
    virtual QString PercorsoLogoIntestazione() const = 0;
    virtual void setPercorsoLogoIntestazione(const QString &valore) = 0;
    virtual QString NomeSessione() const = 0;
    virtual void setNomeSessione(const QString &valore) = 0;

    // `azione` runs at each `fine`, in place of the one set before; an empty
    // function removes it. It may release the object only after it returns.
    virtual void suFine(std::function<void()> azione) = 0;
};
