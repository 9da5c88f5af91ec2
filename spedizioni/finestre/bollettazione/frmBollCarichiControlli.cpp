// The client of the entry window: what an accepted client shows. The field
// checks are FinestraBollettazione's.

#include "bollettazione/frmBollCarichi.h"

#include "bollettazione/BarraStatoBollettazione.h"

#include "ui/AdvancedBar.h"

#include <QLabel>

namespace spedizioni {

void frmBollCarichi::MostraCliente(const LettureBollettazione::Cliente &cliente)
{
    barCliente->setCaption(cliente.ragioneSociale);
    MostraModoStampa();
}

void frmBollCarichi::MostraModoStampa()
{
    const QString testo = ModelloBollettazione::testoModoStampa(m_modello.modoStampa());
    if (!testo.isEmpty())
        StatusBar->impostaTesto(testo);
}

} // namespace spedizioni
