/*
 * Builds a widget that stacks the quote label above a separator line.
 */
#include "Finestra.h"

#include "Cornice.h"
#include "Etichetta.h"
#include "Preventivo.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget *finestra(int colli)
{
    auto *w = new QWidget;
    // Constructing the layout on w installs it there, so the widgets added below become children
    // of w and are deleted with it.
    auto *l = new QVBoxLayout(w);
    l->addWidget(etichetta(preventivo(colli)));
    l->addWidget(cornice());
    return w;
}
