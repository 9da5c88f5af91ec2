#pragma once

#include "ArchivioGiacenze.h"
#include "CostiGiacenza.h"

#include <QDate>
#include <optional>

class Connessione;

namespace giacenza {

// What a release stored.
struct EsitoBuonFine {
    QDate dataBuonFine;                 // the record's release date: `oggi` on a first release
    bool primo = false;                 // the record had no release date before
    std::optional<CostoGiacenza> costo; // none: its note's client has no terms, the amounts kept
};

// The release of a record ("buon fine"), in one transaction under the record's
// lock: the release date (`oggi` when it has none, else the one stored), the
// storage days `giorni` and the storage charge of those days by the terms of
// the client and tariff table of the record's own note (branch, number, year),
// written to the record by its key. Missing terms leave the amounts as they
// are; chargeable days on terms without a daily rate are error 513 and, like
// any failure, store nothing. A record that is not there is error 513.
EsitoBuonFine EmissioneBuonFine(Connessione &conn, const ChiaveGiacenza &chiave, qint64 giorni, const QDate &oggi);

} // namespace giacenza
