/*
 * Appends to and reads the history of consignment notes. The writer copies a note inside the
 * database with one INSERT ... SELECT, so no value passes through the program; the readers look
 * rows up by number and year, without the branch, and take the lowest IdStorico as the oldest when
 * order matters.
 */
#include "ArchivioStorico.h"

#include "db/Connessione.h"

namespace spedizioni {

qint64 ArchivioStorico::scrivi(Connessione &conn, const ChiaveLdv &chiave)
{
    // The two column lists pair by position: LEFILI fills CodFil, LENRLV fills NumLDV, down to
    // LERICO for Riconsegna. A column added to one list needs its partner at the same place in the
    // other.
    const QString sql =
        QStringLiteral("INSERT INTO storico (CodFil, NumLDV, AnnoLDV, CodClie, Destinatario, NrBordero, DataBordero, "
                       "RifClie, DataRifCLI, CodVett, DataConsegna, flgInBordero, Riconsegna) SELECT %1 FROM %2 WHERE %3")
            .arg(ArchivioLdv::elencoColonne({QStringLiteral("LEFILI"), QStringLiteral("LENRLV"),
                                             QStringLiteral("LEANLV"), QStringLiteral("LECODI"),
                                             QStringLiteral("LEDEST"), QStringLiteral("LENRBR"),
                                             QStringLiteral("LEDTBD"), QStringLiteral("LERIFE"),
                                             QStringLiteral("LERIFD"), QStringLiteral("LECDVE"),
                                             QStringLiteral("LEDTCO"), QStringLiteral("LEFLBC"),
                                             QStringLiteral("LERICO")}),
                 ArchivioLdv::Archivio, ArchivioLdv::condizioneChiave());
    return conn.preparata(sql).esegui(ArchivioLdv::parametriChiave(chiave));
}

bool ArchivioStorico::esiste(Connessione &conn, const QString &numero, int anno)
{
    // No join here, so this can be true while righe() returns nothing because the carriers are
    // unknown.
    return !conn.preparata(QStringLiteral("SELECT 1 FROM storico WHERE NumLDV = ? AND AnnoLDV = ? LIMIT 1"))
                .interroga({numero, anno})
                .vuoto();
}

Recordset ArchivioStorico::cliente(Connessione &conn, const QString &numero, int anno)
{
    // LIMIT acts after the join: if the first history row has an unknown client, the next row with
    // a known one is returned.
    return conn
        .preparata(QStringLiteral("SELECT s.CodClie, c.RagioneSociale FROM storico s "
                                  "JOIN clien c ON c.Codice = s.CodClie "
                                  "WHERE s.NumLDV = ? AND s.AnnoLDV = ? ORDER BY s.IdStorico LIMIT 1"))
        .interroga({numero, anno});
}

Recordset ArchivioStorico::righe(Connessione &conn, const QString &numero, int anno)
{
    return conn
        .preparata(QStringLiteral(
            "SELECT IF(UPPER(s.flgInBordero) = 'TRUE', '*', '') AS InBordero, s.Riconsegna, "
            "s.RifClie AS Rif_Num, s.DataRifCLI AS Data_Rif, s.Destinatario, "
            "s.NrBordero AS Nr_Bordero, s.DataBordero AS Data_Bordero, "
            "CONCAT(s.CodVett, ' - ', f.RagioneSociale) AS Vettore "
            "FROM storico s JOIN forni f ON f.Codice = s.CodVett "
            "WHERE s.NumLDV = ? AND s.AnnoLDV = ? ORDER BY s.IdStorico"))
        .interroga({numero, anno});
}

} // namespace spedizioni
