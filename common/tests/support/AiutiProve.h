#pragma once

#include "Errore.h"

#include <functional>

// The number of the Errore the call raises; 0 when it raises none.
inline long numeroErrore(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Errore &e) {
        return e.numero();
    }
    return 0;
}
