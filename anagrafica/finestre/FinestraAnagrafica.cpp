/*
 * Runs the activation hook before bringing the window forward, and announces its closing on the
 * first close event alone.
 */
#include "FinestraAnagrafica.h"

#include "ui/ModuloPrincipaleFinestre.h"

#include <QCloseEvent>

namespace anagrafica {

bool FinestraAnagrafica::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        attivata();
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    }
    return QWidget::event(e);
}

void FinestraAnagrafica::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (m_chiusa)
        return;
    // Set before the signal, so a slot that closes the window again causes no second one.
    m_chiusa = true;
    emit Chiusura();
}

} // namespace anagrafica
