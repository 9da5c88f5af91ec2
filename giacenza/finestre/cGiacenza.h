#pragma once

#include "IGiacenza.h"
#include "LibreriaGiacenza.h"

namespace giacenza {

class frmGiacenza;

// Public class of the held-goods library ("Giacenza.cGiacenza"), held by its
// callers as IGiacenza. The paths and DescrizioneReso are library-wide; each
// member that opens a window shows the library's single instance of it
// modeless and returns, and the window's end makes the class emit `fine`.
// Releasing the object closes the library's windows.
class cGiacenza : public ClasseLibreria, public IGiacenza
{
    Q_OBJECT
public:
    explicit cGiacenza(QObject *parent = nullptr);
    ~cGiacenza() override;

    void NuovaGiacenza() override;
    void NuovaGiacenzaEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                          const QString &strCliente) override;
    void setTipoReso(int tipo) override;
    void MostraRiconsegna() override;
    void ConsultaGiacenza() override;
    QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) override;

private:
    frmGiacenza *apriGiacenza();
};

} // namespace giacenza
