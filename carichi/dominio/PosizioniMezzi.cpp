/*
 * Queries the vehicles' sheets and describes the lookups behind the filters without running them.
 * The list grows its WHERE clause from the filters given, the detail reads one sheet by key, and a
 * lookup is returned as a statement with its parameter for the caller to execute. Typed text
 * reaches the SQL only through placeholders.
 */
#include "PosizioniMezzi.h"

#include "RicercaFogliViaggio.h"
#include "db/Connessione.h"

#include <QStringList>

namespace carichi::PosizioniMezzi {

Recordset elenco(Connessione &conn, Veicoli veicoli, const Filtro &filtro)
{
    QStringList condizioni;
    Parametri valori;
    // Each filter adds its condition and its value in the same block, so the nth ? and the nth
    // value stay matched; keep the two together when adding a filter.
    if (!filtro.provincia.isEmpty()) {
        condizioni << QStringLiteral("ProvDestinazione = ?");
        valori.emplace_back(filtro.provincia);
    }
    if (!filtro.localita.isEmpty()) {
        condizioni << QStringLiteral("LocDestinazione LIKE ?");
        valori.emplace_back(RicercaFogliViaggio::contiene(filtro.localita));
    }
    if (filtro.dal && filtro.dal->isValid()) {
        condizioni << QStringLiteral("DataBord >= ?");
        valori.emplace_back(*filtro.dal);
    }
    if (!filtro.targa.isEmpty()) {
        condizioni << QStringLiteral("Targa LIKE ?");
        valori.emplace_back(RicercaFogliViaggio::contiene(filtro.targa));
    }
    const QString vista = veicoli == Veicoli::Motrici ? QStringLiteral("vmotrici") : QStringLiteral("vrimorchi");
    // The clause brings its own leading space, since %1%2 below has none: a province and a plate
    // give " WHERE ProvDestinazione = ? AND Targa LIKE ?".
    const QString dove =
        condizioni.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
    return conn.interroga(QStringLiteral("SELECT IdBorderau, Targa, ProvDestinazione, LocDestinazione, "
                                         "DataBord AS dataBord, NBord, DataCons, Chilometri FROM %1%2")
                              .arg(vista, dove),
                          valori);
}

Recordset dettaglio(Connessione &conn, qint64 idFoglio)
{
    // Sorted by year and then number, both descending, so row 0 is the latest movement;
    // frmDettaglioPos shows that row alone.
    return conn
        .preparata(QStringLiteral(
            "SELECT TargaMotrice, DescrMotrice, autista, nBord, DataBord, DataImbarco, LELIN1, lepeso, Lecoll, "
            "lepall, lelocd, leprod, leindd, lecapd, ledest, datasbarco, ledtco, targarimorchio, descrrimorchio "
            "FROM vdettagliopos WHERE idborderau = ? ORDER BY LEANLV DESC, LENRLV DESC"))
        .interroga({idFoglio});
}

// The last member is a zero-based result column: 1 takes Sigla for a province, 0 takes the place
// or the plate itself.
Ricerca ricerca(Campo campo, const QString &testo)
{
    switch (campo) {
    case Campo::Provincia:
        return {QStringLiteral("SELECT Provincia, Sigla FROM vprovincie WHERE Provincia >= ? ORDER BY Provincia"),
                {testo}, QStringLiteral("Ricerca provincia"), 1};
    case Campo::Localita:
        return {QStringLiteral("SELECT Localita, Provincia, Cap FROM vlocalita WHERE Localita >= ? ORDER BY Localita"),
                {testo}, QStringLiteral("Ricerca per Località"), 0};
    case Campo::Targa:
        break;
    }
    return {QStringLiteral("SELECT Targa, Descrizione, Vettore FROM vmezzi WHERE Targa >= ? ORDER BY Targa"),
            {testo}, QStringLiteral("Ricerca Targa automezzo"), 0};
}

} // namespace carichi::PosizioniMezzi
