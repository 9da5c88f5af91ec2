/*
 * Wraps a text in a label without a parent, returned as a plain QWidget.
 */
#include "Etichetta.h"

#include <QLabel>

QWidget *etichetta(const QString &testo)
{
    return new QLabel(testo);
}
