#pragma once

#include "ISpedizioni.h"
#include "IVandrel.h"
#include "LibreriaCarichi.h"

#include <memory>

namespace carichi {

// Public class of the full-loads library ("Vandrel.cVandrel"), held by its
// callers as IVandrel. The paths are library-wide; each member that opens a
// window shows the library's single instance of it modeless and returns, and
// the window's end makes the class emit `fine`. The full-load entry is the
// shipments library's window, reached through ISpedizioni, whose end is
// relayed the same way. Releasing the object closes the library's windows,
// rolling back a travel sheet being edited.
class cVandrel : public ClasseLibreria, public IVandrel
{
    Q_OBJECT
public:
    static inline const QString Identificativo = QStringLiteral("Vandrel.cVandrel");
    static inline const QString Origine = QStringLiteral("cVandrel");

    explicit cVandrel(QObject *parent = nullptr);
    ~cVandrel() override;

    void MostraFrmBollettazioneInteri() override;
    void PosizioneVeicolo() override;
    void MostraRicercaFoglioViaggio() override;
    void MostraAnagraficaMezzi() override;
    void RicercaXNrDataFViaggio() override;
    void FatturazioneCarichiInt() override;

private:
    std::unique_ptr<ISpedizioni> m_spedizioni;
};

} // namespace carichi
