/*
 * Reads one travel sheet movement together with its branch, freight terms and client in a single
 * prepared query. ArchivioFogliViaggio supplies the column list, the table name and the condition.
 */
#include "MovimentoFoglio.h"

#include "ArchivioFogliViaggio.h"
#include "db/Connessione.h"

namespace MovimentoFoglio {

Recordset leggi(Connessione &conn, qint64 numero, const QDate &data)
{
    using A = ArchivioFogliViaggio;
    // The alias m must stay the same in the columns, the joins and the condition. LIMIT 1 keeps
    // one row when several share number and date.
    return conn
        .preparata(QStringLiteral("SELECT %1, fi.Descrizione, p.Descrizione AS Portodescrizione, c.RagioneSociale "
                                  "FROM %2 m JOIN filiali fi ON fi.Codice = m.LEFILI "
                                  "JOIN porto p ON p.idPorto = m.LEPORT JOIN clien c ON c.Codice = m.LECODI "
                                  "WHERE %3 LIMIT 1")
                       .arg(A::elencoColonne(A::Tabella::Movimenti, {}, QStringLiteral("m")),
                            A::nome(A::Tabella::Movimenti), A::condizioneNumeroData(QStringLiteral("m"))))
        .interroga({numero, data});
}

} // namespace MovimentoFoglio
