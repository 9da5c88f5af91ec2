/*
 * Builds the search for a client's notes as a statement with its values, and noteCliente runs that
 * same pair. The branch condition and its value are added together, so markers and parameters stay
 * matched.
 */
#include "fogli/NoteCliente.h"

#include "db/Connessione.h"

namespace spedizioni {

std::pair<QString, Parametri> istruzioneNoteCliente(const FiltroNoteCliente &filtro, const ArchivioLdv &archivio)
{
    // Built once and kept, since the columns depend on neither the filter nor the archive.
    static const QString colonne =
        ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LENRLV"), QStringLiteral("Numero_LDV")},
                                           {QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
                                           {QStringLiteral("LEDTLV"), QStringLiteral("Data_LDV")},
                                           {QStringLiteral("LEDTCO"), QStringLiteral("Data_Consegna")},
                                           {QStringLiteral("LERICO"), QStringLiteral("Riconsegna")},
                                           {QStringLiteral("LEFILI"), QStringLiteral("Filiale")}});
    // With dallaData the date is a starting point, that day included; otherwise only notes of that
    // exact day match.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE LESIGL = ? AND LECODI = ? AND LEDTLV %3 ?")
                      .arg(colonne, archivio.tabella(), filtro.dallaData ? u">=" : u"=");
    Parametri p{filtro.utente, filtro.cliente, filtro.data};
    // An empty branch means no restriction, so notes of all branches are returned.
    if (!filtro.filiale.isEmpty()) {
        sql += QStringLiteral(" AND LEFILI = ?");
        p.push_back(filtro.filiale);
    }
    // Numbers are never negative: the index's order.
    sql += QStringLiteral(" ORDER BY LEDTLV, LENRLV");
    return {sql, p};
}

Recordset noteCliente(Connessione &conn, const FiltroNoteCliente &filtro, const ArchivioLdv &archivio)
{
    const auto [sql, valori] = istruzioneNoteCliente(filtro, archivio);
    return conn.preparata(sql).interroga(valori);
}

} // namespace spedizioni
