/*
 * Searches travel sheets by optional branch, date range and number plates. istruzione turns the
 * filled fields of the filter into a statement with its values, and elenco prepares and runs it.
 */
#include "RicercaFogliViaggio.h"

#include "db/Connessione.h"

namespace RicercaFogliViaggio {

namespace {

// A LIKE pattern matching the text anywhere, its own % and _ taken as typed.
QString contiene(const QString &testo)
{
    QString t = testo;
    // The backslash must be doubled first, or those added before % and _ would be doubled as well.
    // "A_1" becomes "%A\_1%".
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + t + u'%';
}

} // namespace

std::pair<QString, Parametri> istruzione(const FiltroFogliViaggio &filtro)
{
    // The two lists grow together: values are bound by position, so each must be added in the
    // order of its ? mark.
    QStringList condizioni;
    Parametri valori;
    if (!filtro.filiale.isEmpty()) {
        condizioni << QStringLiteral("LEFILI = ?");
        valori.emplace_back(filtro.filiale);
    }
    // The range applies only when both dates are valid; one alone is ignored.
    if (filtro.dal.isValid() && filtro.al.isValid()) {
        condizioni << QStringLiteral("DataBord BETWEEN ? AND ?");
        valori.emplace_back(filtro.dal);
        valori.emplace_back(filtro.al);
    }
    if (!filtro.motrice.isEmpty()) {
        condizioni << QStringLiteral("TargaMotrice LIKE ?");
        valori.emplace_back(contiene(filtro.motrice));
    }
    if (!filtro.rimorchio.isEmpty()) {
        condizioni << QStringLiteral("TargaRimorchio LIKE ?");
        valori.emplace_back(contiene(filtro.rimorchio));
    }
    QString sql = QStringLiteral(
        "SELECT IdBorderau, Nbord, DataBord, TargaMotrice, TargaRimorchio, "
        "CONCAT(COALESCE(LEDESO, ''), ' - ', COALESCE(LELOCO, '')) AS Carico, "
        "CONCAT(COALESCE(LEDEST, ''), ' - ', COALESCE(LELOCD, '')) AS Scarico, LEPROD FROM vfoglio_viaggio");
    // With an empty filter there is no WHERE and the whole view is listed.
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
    // Number and id settle the order of sheets with the same date.
    sql += QStringLiteral(" ORDER BY DataBord DESC, Nbord DESC, IdBorderau DESC");
    return {sql, valori};
}

Recordset elenco(Connessione &conn, const FiltroFogliViaggio &filtro)
{
    const auto [sql, valori] = istruzione(filtro);
    return conn.preparata(sql).interroga(valori);
}

} // namespace RicercaFogliViaggio
