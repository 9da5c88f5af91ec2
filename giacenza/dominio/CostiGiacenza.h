#pragma once

#include "Decimale.h"

#include <QDate>
#include <optional>

namespace giacenza {

// Storage days: calendar days from the held-goods date to the release date, or
// to `oggi` when the goods are not released; the same day gives 0, a release
// before the held-goods date a negative count.
qint64 CalcoloGiorniSosta(const QDate &dataGiacenza, const QDate &dataBuonFine, const QDate &oggi);

// A client's storage terms (tabfatturazione FADFGI, FAFRGI, FATGIG, FAMIGI).
struct CondizioniGiacenza {
    Decimale fisso;                  // fixed fee of a record
    qint64 franchigia = 0;           // free days
    Decimale tariffa;                // rate per chargeable day
    std::optional<Decimale> minimo;  // least daily amount charged; none: no minimum
};

// The storage charge: the fixed fee, and the daily amount.
struct CostoGiacenza {
    Decimale fisso;
    Decimale sosta;
};

// The charge of `giorni` storage days: chargeable days × rate to the cent,
// halves to the even cent, raised to the minimum; nothing (and no minimum)
// when no day is chargeable. Days and chargeable days beyond a 16-bit count
// are error 6.
CostoGiacenza CalcoloCostoGiacenza(const CondizioniGiacenza &condizioni, qint64 giorni);

} // namespace giacenza
