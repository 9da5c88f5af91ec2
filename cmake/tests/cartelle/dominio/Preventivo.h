/*
 * Offers the rate for a number of colli as ready-to-show text.
 */
#pragma once

#include <QString>

QString preventivo(int colli);
