#include "ui/ModuloPrincipaleFinestre.h"

#include <QWidget>
#include <QWindow>

namespace ModuloPrincipale {

void FinestraInPrimoPiano(QWidget *finestra, bool inPrimoPiano)
{
    QWidget *w = finestra->window();
    Qt::WindowFlags flag = w->windowFlags();
    flag.setFlag(Qt::WindowStaysOnTopHint, inPrimoPiano);
    if (QWindow *nativa = w->windowHandle()) {
        // Tell the window system only: setWindowFlags() would hide the window
        // (and end a dialog's exec()).
        w->overrideWindowFlags(flag);
        nativa->setFlags(flag);
    } else {
        w->setWindowFlags(flag);
    }
    if (!w->isVisible()) {
        const bool senzaAttivare = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        w->setAttribute(Qt::WA_ShowWithoutActivating, senzaAttivare);
    } else if (inPrimoPiano) {
        w->raise();
    }
}

} // namespace ModuloPrincipale
