/*
 * Offers a separator line, with QWidget only forward-declared for includers.
 */
#pragma once

class QWidget;

QWidget *cornice();
