#pragma once

#include "ContestoLibreria.h"

#include <QString>
#include <optional>

// The amount of one extra service for a shipment as an entry window shows it:
// the texts of its boxes, priced by cImportoFattura (a `Dati` run); the note,
// full-load and added-shipment windows fill their service amount from it.
struct DatiServizio {
    QString cliente;
    QString impSpedizione;
    QString codiceTariffa;
    QString linea;
    QString peso;
    QString volume;
    QString servizio;
    QString colli;
};

// A quantity for the pricing: the typed number (decimal comma), or "0".
QString NumeroOZero(const QString &testo);

// The services sum as its box shows it (decimal comma); none when it cannot be
// priced. A shipment amount, weight, volume or parcels that is not a number
// as typed counts as 0.
std::optional<QString> PrezzoServizio(const ContestoLibreria &contesto, const DatiServizio &dati);
