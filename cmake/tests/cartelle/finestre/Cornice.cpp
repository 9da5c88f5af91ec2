#include "Cornice.h"

// The module's folder named in the include: found through Qt's own include
// root even where Widgets is not linked.
#include <QtWidgets/QFrame>

QWidget *cornice()
{
    auto *f = new QFrame;
    f->setFrameShape(QFrame::HLine);
    return f;
}
