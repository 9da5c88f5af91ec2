/*
 * Looks up one note by number and date for display, joined to the descriptions of its branch and
 * freight terms.
 */
#include "NotaDaMostrare.h"

#include "ArchivioLdv.h"
#include "db/Connessione.h"

namespace borderaux {

Recordset notaDaMostrare(Connessione &conn, qint64 numero, const QDate &data)
{
    // Built on the first call and reused, as the list never changes.
    static const QString colonne = ArchivioLdv::elencoColonne(
        {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEDTLV"), QStringLiteral("LERICO"),
         QStringLiteral("LEDEST"), QStringLiteral("LEINDD"), QStringLiteral("LECAPD"), QStringLiteral("LELOCD"),
         QStringLiteral("LEPROD"), QStringLiteral("LELIN1"), QStringLiteral("LELIN2"), QStringLiteral("LERIFE"),
         QStringLiteral("LERIFD"), QStringLiteral("LEPORT"), QStringLiteral("LEPESO"), QStringLiteral("LECOLL"),
         QStringLiteral("LEVOLU"), QStringLiteral("LEANPC"), QStringLiteral("LECNSS")},
        QStringLiteral("l"));
    // The joins drop notes lacking a branch or freight terms before LIMIT picks one. With branches
    // 1 and 3 sharing number and date, branch 1 is returned, or 3 if 1 has no match in porto.
    return conn.interroga(QStringLiteral("SELECT %1, f.Descrizione AS Filiale, p.Descrizione AS Portodescrizione "
                                         "FROM %2 l JOIN filiali f ON f.Codice = l.LEFILI "
                                         "JOIN porto p ON p.idPorto = l.LEPORT "
                                         "WHERE l.LENRLV = ? AND l.LEDTLV = ? ORDER BY l.LEFILI LIMIT 1")
                              .arg(colonne, ArchivioLdv::Archivio),
                          {numero, data});
}

} // namespace borderaux
