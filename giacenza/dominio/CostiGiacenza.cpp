/*
 * Counts storage days and turns them into a charge, without touching the database.
 */
#include "CostiGiacenza.h"

#include "Errore.h"

#include <limits>

namespace giacenza {

namespace {

// Passes the value through unchanged or throws, so it can wrap each step of a sum.
qint64 sedicibit(qint64 n)
{
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        throw Errore(NumeroErrore::Overflow, QStringLiteral("Costo giacenza"), QStringLiteral("Overflow"));
    return n;
}

} // namespace

qint64 CalcoloGiorniSosta(const QDate &dataGiacenza, const QDate &dataBuonFine, const QDate &oggi)
{
    // An invalid release date means the goods are still held.
    return dataGiacenza.daysTo(dataBuonFine.isValid() ? dataBuonFine : oggi);
}

CostoGiacenza CalcoloCostoGiacenza(const CondizioniGiacenza &condizioni, qint64 giorni)
{
    // Both the days and the difference must fit: -32768 days less 1 free day overflows.
    const qint64 addebitabili = sedicibit(sedicibit(giorni) - condizioni.franchigia);
    CostoGiacenza costo{condizioni.fisso, Decimale()};
    if (addebitabili <= 0)
        return costo;
    costo.sosta = (Decimale::daIntero(addebitabili) * condizioni.tariffa).arrotonda(2);
    // With 10 days, 3 free and a rate of 2.50 the amount is 17.50; a minimum of 20 raises it to
    // 20.
    if (condizioni.minimo && costo.sosta < *condizioni.minimo)
        costo.sosta = *condizioni.minimo;
    return costo;
}

} // namespace giacenza
