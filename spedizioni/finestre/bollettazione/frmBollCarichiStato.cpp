// Screen states of the entry window: the update and the controls it switches.

#include "bollettazione/frmBollCarichi.h"

#include "ui/AdvancedBar.h"
#include "ui/ControlloCampi.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace spedizioni {

void frmBollCarichi::AggiornaStatoMaschera()
{
    StatoBollettazione::AggiornaStatoMaschera(m_modello.stato(), *this);
}

QString frmBollCarichi::testoCodiceCliente() const
{
    return txtCodiceCli->text();
}

void frmBollCarichi::impostaTestoCodiceCliente(const QString &testo)
{
    txtCodiceCli->setText(testo);
}

void frmBollCarichi::abilitaRiquadri(bool acceso)
{
    fraDestinatario->setEnabled(acceso);
    fraBollettazione->setEnabled(acceso);
}

void frmBollCarichi::abilitaRicercaSped(bool acceso)
{
    cmdRicercaSped->setEnabled(acceso);
}

void frmBollCarichi::abilitaEmetti(bool acceso)
{
    cmdEsegui->setEnabled(acceso);
}

void frmBollCarichi::abilitaCerca(bool acceso)
{
    cmdCercaCliente->setEnabled(acceso);
}

void frmBollCarichi::abilitaCambia(bool acceso)
{
    cmdData->setEnabled(acceso);
}

void frmBollCarichi::fuocoSuInizio()
{
    txtCodiceCli->setFocus(Qt::OtherFocusReason);
}

} // namespace spedizioni
