#include "ArchivioBorderaux.h"

#include "db/Connessione.h"

std::optional<QString> ArchivioBorderaux::consegna(Connessione &conn, qint64 numero, int anno)
{
    const Recordset r = conn.preparata(QStringLiteral("SELECT b.Consegna FROM borderaux b "
                                                      "JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                                      "WHERE c.ldv = ? AND c.anno = ? ORDER BY c.Conteggio LIMIT 1"))
                            .interroga({numeroLdv(numero), anno});
    if (r.vuoto())
        return std::nullopt;
    return r[QStringLiteral("Consegna")].testo();
}

qint64 ArchivioBorderaux::aggiornaConsegna(Connessione &conn, qint64 numero, int anno, const QString &consegna)
{
    return conn
        .preparata(QStringLiteral("UPDATE borderaux b JOIN coll_borde_ldv c ON c.borde = b.IdBorderau "
                                  "SET b.Consegna = ? WHERE c.ldv = ? AND c.anno = ?"))
        .esegui({consegna, numeroLdv(numero), anno});
}

qint64 ArchivioBorderaux::eliminaLegami(Connessione &conn, qint64 numero, int anno)
{
    return conn.preparata(QStringLiteral("DELETE FROM coll_borde_ldv WHERE ldv = ? AND anno = ?"))
        .esegui({numeroLdv(numero), anno});
}
