#pragma once

#include "IstruzioneStampa.h"

namespace stampe {

// The tariff sheet of a client ("C") or supplier ("F"): every set of invoicing
// terms of the party (every column of tabfatturazione, with the tariff type's
// DescrTariffa and the payment's DescrPag; a set whose type or payment is not
// in its table is left out) and, as detail rows, the zone tariffs of the
// branch (every column of tabzo00f, with the zone's descrZona; a zone not in
// codicizona is left out), related to the terms by party, tariff table and
// kind, by zone. Every value bound.
namespace QueryTariffe {

IstruzioneStampa condizioni(qint64 codice, const QString &tipo);
IstruzioneStampa zone(qint64 codice, const QString &tipo, const QString &filiale);
// The columns the zone rows relate to the terms by.
inline const QStringList ChiaveCondizioni{QStringLiteral("FACODI"), QStringLiteral("FACMPE"), QStringLiteral("FALCOD")};
inline const QStringList ChiaveZone{QStringLiteral("TZCODI"), QStringLiteral("TZCMPE"), QStringLiteral("TZTIPF")};

// The party (Codice, RagioneSociale, Indirizzo, Localita, Provincia and the
// postcode as Cap) of that code, from clien for clients, forni for suppliers.
IstruzioneStampa anagrafica(qint64 codice, const QString &tipo);

} // namespace QueryTariffe

} // namespace stampe
