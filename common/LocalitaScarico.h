#pragma once

#include <QString>
#include <optional>

class Connessione;

// What the unloading locality of a full-load movement fills: the province, the
// postal code padded with zeros to five characters (empty when the place has
// none), the client line (the province, followed by "P" outside the chief
// town) and the kilometres (the place's own, else the line's; empty when 0).
// The full-load entry window and the shipment added to a saved travel sheet
// fill their fields from it alike.
struct LocalitaScarico {
    QString provincia;
    QString cap;
    QString linea;
    QString km;

    // The place named `nome` exactly; none when local00f (with its region) lacks it.
    static std::optional<LocalitaScarico> leggi(Connessione &conn, const QString &nome);
};
