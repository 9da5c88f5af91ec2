#pragma once

#include "IBordero.h"
#include "LibreriaBordero.h"
#include "frmBorderaux.h"
#include "frmConfermaBorde.h"

namespace borderaux {

// Public class of the bordereau library ("Borderaux.cBordero"), held by its
// callers as IBordero. The paths are library-wide; MostraBordero shows the
// library's single editor modeless and returns (MostraBordero on a new
// bordereau, ModificaBordero on the bordereau search; ConfermaBorderò the
// follow-up window), and the window's end makes
// the class emit `fine`. Releasing the object leaves the windows open.
class cBordero : public ClasseLibreria, public IBordero
{
    Q_OBJECT
public:
    explicit cBordero(QObject *parent = nullptr);
    ~cBordero() override;

    void MostraBordero() override;
    void ModificaBordero() override;
    void ConfermaBorderò() override;
    QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) override;

private:
    // The workstation's one editor: the open one brought forward, else a new
    // one started as asked.
    void apriEditor(frmBorderaux::Avvio avvio);
};

} // namespace borderaux
