/*
 * Builds the SELECT that gives one row per work-table line of a client, with the client's columns
 * and the invoice totals repeated on every row.
 */
#include "QueryFattura.h"

#include "ColonneTabelle.h"
#include "IdentificatoriSql.h"
#include "importo/TabellaFattura.h"

#include <QStringList>

namespace fatturazione {

QString QueryFattura(const QString &tabella, qint64 cliente)
{
    QStringList lavoro;
    for (const TabellaLavoro::Colonna &c : TabellaFattura::Modello())
        lavoro << QStringLiteral("f.") + IdentificatoriSql::ColonnaSql(c.nome);
    // A NULL in CostoSped or DirittoFisso would make the whole sum NULL, hence the COALESCE.
    const QString totale = QStringLiteral("(f.ImpServ + COALESCE(f.CostoSped, 0) + COALESCE(f.DirittoFisso, 0) "
                                          "+ f.ProvvAss + f.Giacenza + f.GiacDirFis + f.CostoF)");
    // The empty OVER () sums all rows the WHERE leaves: lines of 100 and 50 with VAT 22 and 11
    // both show 150, 33 and 183. The LEFT JOIN keeps lines without a known payment code.
    return QStringLiteral("SELECT %1, %2, %3 AS Totale, COALESCE(f.CostoSped, 0) + COALESCE(f.DirittoFisso, 0) AS Nolo, "
                          "f.ImpServ + f.ProvvAss AS VarieLinea, p.Descrizione AS descrPaga, "
                          "SUM(%3) OVER () AS Imponibile, SUM(f.TotIva) OVER () AS TotaleIva, "
                          "SUM(%3 + f.TotIva) OVER () AS TotaleFattura "
                          "FROM %4 f JOIN clien c ON c.Codice = f.CodiceCliente "
                          "LEFT JOIN codicipagamento p ON p.Codice = f.CodPagamento "
                          "WHERE f.CodiceCliente = %5 "
                          "ORDER BY f.DataFat, f.NumFat, f.DataLdv, f.NumeroLdv")
        .arg(ColonneTabelle::elenco(QStringLiteral("clien"), QStringLiteral("c")), lavoro.join(QStringLiteral(", ")),
             totale, IdentificatoriSql::IdentificatoreSql(tabella), QString::number(cliente));
}

} // namespace fatturazione
