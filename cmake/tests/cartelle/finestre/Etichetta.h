/*
 * Offers a text label as a QWidget, hiding the QLabel type from includers.
 */
#pragma once

#include <QString>

class QWidget;

QWidget *etichetta(const QString &testo);
