/*
 * Writes the statements behind the tariff sheet: the party's invoicing terms, its zone tariffs and
 * its name and address. The same code and type must be given to all three, since the type selects
 * both the kind of terms and the table the party is read from.
 */
#include "QueryTariffe.h"

#include "ColonneTabelle.h"

namespace stampe {

namespace QueryTariffe {

IstruzioneStampa condizioni(qint64 codice, const QString &tipo)
{
    // The type is bound before the code, the reverse of the parameter order, because FALCOD comes
    // first in the WHERE.
    return {QStringLiteral("SELECT %1, tipofatturazione.Descrizione AS DescrTariffa, "
                           "codicipagamento.Descrizione AS DescrPag FROM tabfatturazione "
                           "INNER JOIN tipofatturazione ON tabfatturazione.FATIPF = tipofatturazione.Codice "
                           "INNER JOIN codicipagamento ON tabfatturazione.FACODP = codicipagamento.Codice "
                           "WHERE tabfatturazione.FALCOD = ? AND tabfatturazione.FACODI = ? "
                           "ORDER BY tabfatturazione.FACMPE")
                .arg(ColonneTabelle::elenco(QStringLiteral("tabfatturazione"), QStringLiteral("tabfatturazione"))),
            {tipo, codice}};
}

IstruzioneStampa zone(qint64 codice, const QString &tipo, const QString &filiale)
{
    // TZCMPE is selected but not filtered, so the zones of all the party's tariff tables come back
    // together; ChiaveCondizioni and ChiaveZone pair them with their terms.
    return {QStringLiteral("SELECT %1, codicizona.Descrizione AS descrZona FROM tabzo00f "
                           "INNER JOIN codicizona ON tabzo00f.TZZONA = codicizona.Codice "
                           "WHERE tabzo00f.TZTIPF = ? AND tabzo00f.TZCODI = ? AND tabzo00f.TZFILI = ? "
                           "ORDER BY tabzo00f.TZZONA, tabzo00f.TZPAGI")
                .arg(ColonneTabelle::elenco(QStringLiteral("tabzo00f"), QStringLiteral("tabzo00f"))),
            {tipo, codice, filiale}};
}

IstruzioneStampa anagrafica(qint64 codice, const QString &tipo)
{
    // Only "C" reads clien; any other type reads forni. The postcode column clCap is renamed to
    // Cap so that both statements give the same names.
    if (tipo == QStringLiteral("C"))
        return {QStringLiteral("SELECT Codice, RagioneSociale, Indirizzo, Localita, Provincia, clCap AS Cap "
                               "FROM clien WHERE Codice = ?"),
                {codice}};
    return {QStringLiteral("SELECT Codice, RagioneSociale, Indirizzo, Localita, Provincia, Cap "
                           "FROM forni WHERE Codice = ?"),
            {codice}};
}

} // namespace QueryTariffe

} // namespace stampe
