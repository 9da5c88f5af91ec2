/*
 * Turns the computed rate for a number of colli into decimal text.
 */
#include "Preventivo.h"

#include "Tariffa.h"

QString preventivo(int colli)
{
    return QString::number(tariffa(colli));
}
