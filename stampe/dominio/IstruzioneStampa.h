#pragma once

#include "db/Valore.h"

#include <QString>

namespace stampe {

// A statement of a print with its bound values.
struct IstruzioneStampa {
    QString sql;
    Parametri valori;
};

// A document read as a master row and its detail rows.
struct TestataEDettaglio {
    IstruzioneStampa testata;
    IstruzioneStampa dettaglio;
};

} // namespace stampe
