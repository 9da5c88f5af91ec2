// Screen states of the entry window: the controls only it switches.

#include "bollettazione/frmBollCarichi.h"

#include <QGroupBox>
#include <QLineEdit>

namespace spedizioni {

void frmBollCarichi::abilitaRiquadri(bool acceso)
{
    fraDestinatario->setEnabled(acceso);
    fraBollettazione->setEnabled(acceso);
}

void frmBollCarichi::fuocoSuInizio()
{
    txtCodiceCli->setFocus(Qt::OtherFocusReason);
}

} // namespace spedizioni
