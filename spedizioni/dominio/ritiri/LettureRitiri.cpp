/*
 * Reads pickups from the archive for one client, either as a search by date or as a single pickup
 * with its descriptions. The search's statement is built apart from its execution, so it can be
 * examined without running it. The client and the date travel as bound values, while the column
 * lists and the fixed conditions are composed into the SQL text.
 */
#include "ritiri/LettureRitiri.h"

#include "db/Connessione.h"

namespace spedizioni {

namespace LettureRitiri {

std::pair<QString, Parametri> istruzioneRitiriCliente(const FiltroRitiri &filtro)
{
    static const QString colonne =
        ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LENRLV"), QStringLiteral("Numero_Ritiro")},
                                           {QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
                                           {QStringLiteral("LEDTLV"), QStringLiteral("Data_Ritiro")},
                                           {QStringLiteral("LEFILI"), QStringLiteral("Filiale")}});
    // The flag changes the comparison and the order together. For 5 March without it, the
    // condition is LEDTLV = ? and the number alone orders the rows, since they share one date;
    // with it, the condition is LEDTLV >= ? and the date has to come before the number.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE LERITI = 1 AND LECODI = ? AND LEDTLV %3 ? ORDER BY %4")
                            .arg(colonne, ArchivioLdv::Archivio, filtro.dallaData ? u">=" : u"=",
                                 filtro.dallaData ? QStringLiteral("LEDTLV, LENRLV") : QStringLiteral("LENRLV"));
    return {sql, {filtro.cliente, filtro.data}};
}

Recordset ritiriCliente(Connessione &conn, const FiltroRitiri &filtro)
{
    const auto [sql, valori] = istruzioneRitiriCliente(filtro);
    return conn.interroga(sql, valori);
}

Recordset ritiroCliente(Connessione &conn, const ChiaveLdv &chiave, const Valore &cliente)
{
    // The tariff's conditions stand in its outer join, not in the filter: a
    // pickup whose tariff the client has no terms for still opens, its
    // description empty. Each joined table has one row at most.
    static const QString sql =
        QStringLiteral("SELECT %1, f.RagioneSociale AS vettore, s.Descrizione AS SpeseAggiuntive, "
                       "t.FADEFA AS DescrizioneTariffa "
                       "FROM %2 l LEFT JOIN speseaggiuntive s ON s.Codice = l.LECDS1 "
                       "LEFT JOIN tabfatturazione t ON t.FACMPE = l.LECMPE AND t.FALCOD = 'C' AND t.FACODI = l.LECODI "
                       "LEFT JOIN forni f ON f.Codice = l.LECDVE "
                       "WHERE %3 AND l.LECODI = ?")
            .arg(ArchivioLdv::elencoColonne({}, QStringLiteral("l")), ArchivioLdv::Archivio,
                 ArchivioLdv::condizioneChiave(QStringLiteral("l")));
    // The values follow the order of the placeholders: the key's condition comes first in the
    // WHERE, so the client is appended last.
    Parametri valori = ArchivioLdv::parametriChiave(chiave);
    valori.push_back(cliente);
    return conn.interroga(sql, valori);
}

} // namespace LettureRitiri

} // namespace spedizioni
