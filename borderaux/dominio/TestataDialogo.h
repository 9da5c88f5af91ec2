#pragma once

#include "SalvataggioBorderau.h"

#include <QString>
#include <optional>

namespace borderaux {

// The header as the header dialog holds it: the nine texts in the order the
// editor passes them in and reads them back, and whether it was confirmed.
struct ValoriTestata {
    QString vettore;              // 0 carrier code
    QString tipo;                 // 1 "DISTRIBUZIONE" or "TRAZIONE"
    QString consegna;             // 2 as typed or chosen
    QString targa;                // 3
    QString autista;              // 4
    QString costo;                // 5 as typed, may be empty
    QString filialeDestinazione;  // 6
    QString corrispondente;       // 7
    QString note;                 // 8
    bool confermato = false;      // 9
};

namespace TestiTestata {
inline const QString Distribuzione = QStringLiteral("DISTRIBUZIONE");
inline const QString Trazione = QStringLiteral("TRAZIONE");
} // namespace TestiTestata

// A typed code (a carrier's, a client's, a note number): a whole number.
std::optional<qint64> codiceDigitato(const QString &testo);
// A typed cost in the workstation's format ("80,5"); empty is none, and so
// is a text that is no number.
std::optional<Decimale> costoDigitato(const QString &testo);

// The header for the save: the carrier when its code is a number, the cost
// when typed (0: none).
TestataBorderau testataDa(const ValoriTestata &v);

} // namespace borderaux
