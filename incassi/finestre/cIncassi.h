#pragma once

#include "IIncassi.h"
#include "LibreriaIncassi.h"

namespace incassi {

class frmIncassi;

// Public class of the collections library ("Incassi.cIncassi"), held by its
// callers as IIncassi. The paths are library-wide; each member that opens a
// window shows the library's single instance of it modeless and returns, and
// each window's end makes the class emit `fine`. Releasing the object closes
// the collection, remittance and cancellation windows.
class cIncassi : public ClasseLibreria, public IIncassi
{
    Q_OBJECT
public:
    explicit cIncassi(QObject *parent = nullptr);
    ~cIncassi() override;

    void MostraIncassi() override;
    void MostraIncassiEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                          const QString &strCliente) override;
    QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) override;
    void RimessaContrassegni() override;
    void AnnullaRimessaContrassegno() override;

private:
    frmIncassi *apriIncassi();
};

} // namespace incassi
