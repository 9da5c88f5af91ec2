/*
 * Charges a flat 12 for each of the colli.
 */
#include "Tariffa.h"

int tariffa(int colli)
{
    // Linear, with no minimum: 3 colli give 36, 0 give 0.
    return 12 * colli;
}
