#pragma once

#include "ArchivioGiacenze.h"

#include <QDate>
#include <QString>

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
struct EsitoAvviso {
    bool registrato = false;
    StatoAvviso stato;
};
EsitoAvviso RegistraAvviso(Connessione &conn, const ChiaveGiacenza &chiave, const QDate &oggi);

// The document identifier of the notice: number, "_", year ("42_2025").
QString IdentificativoAvviso(const ChiaveGiacenza &chiave);

} // namespace giacenza
