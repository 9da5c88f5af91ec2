#pragma once

#include "ArchivioGiacenze.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace giacenza {

// The notice state of a record: the count GINRAV and the date GIDTAV of the
// last notice; both empty when none was sent.
struct StatoAvviso {
    QString numero;
    QDate data;
    bool nessuno() const { return numero.isEmpty(); }
};

StatoAvviso LeggiStatoAvviso(Connessione &conn, const ChiaveGiacenza &chiave);

// Records a notice issued `oggi`, in its own transaction under the record's
// lock: the first one stores count 1, one on a later day the count plus one,
// each with `oggi`; one on the day of the last stores nothing (it is printed
// again). Returns whether it stored, and the state then. A count that is not a
// whole number, or a count without its date, is error 13; a count past
// 32 767 error 6.
// With `descrizione` (a refusal recorded in the management window) the record's
// description becomes it in the same transaction, whatever the count and date
// do; a record released meanwhile stores nothing and says so (`rilasciata`).
struct EsitoAvviso {
    bool registrato = false;
    StatoAvviso stato;
    QDate rilasciata;
};
EsitoAvviso RegistraAvviso(Connessione &conn, const ChiaveGiacenza &chiave, const QDate &oggi,
                           const std::optional<QString> &descrizione = std::nullopt);

// The document identifier of the notice: number, "_", year ("42_2025").
QString IdentificativoAvviso(const ChiaveGiacenza &chiave);

} // namespace giacenza
