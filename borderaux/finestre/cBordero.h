#pragma once

#include "IBordero.h"
#include "LibreriaBordero.h"

namespace borderaux {

// Public class of the bordereau library ("Borderaux.cBordero"), held by its
// callers as IBordero. The paths are library-wide; MostraBordero shows the
// library's single editor modeless and returns, and the editor's end makes
// the class emit `fine`. Releasing the object leaves the windows open.
class cBordero : public ClasseLibreria, public IBordero
{
    Q_OBJECT
public:
    explicit cBordero(QObject *parent = nullptr);
    ~cBordero() override;

    void MostraBordero() override;
    QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) override;
};

} // namespace borderaux
