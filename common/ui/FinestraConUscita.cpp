/*
 * Routes reject through close(), while a flag in closeEvent lets allaChiusura and Uscita run only
 * once.
 */
#include "ui/FinestraConUscita.h"

#include <QCloseEvent>

void FinestraConUscita::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (m_chiusa)
        return;
    // Set before the hook and the signal, so that a close() made from either returns early.
    m_chiusa = true;
    allaChiusura();
    emit Uscita();
}

void FinestraConUscita::reject()
{
    close();
}
