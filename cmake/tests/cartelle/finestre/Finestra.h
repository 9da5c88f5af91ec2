/*
 * Offers the assembled quote widget, which is returned without a parent.
 */
#pragma once

class QWidget;

QWidget *finestra(int colli);
