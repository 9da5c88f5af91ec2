/*
 * Looks up a stored note together with the names behind its codes, and the descriptions of a
 * tariff and of an extra service. The two descriptions share one helper that binds the code and
 * reads the first column of the first row.
 */
#include "LettureVariazione.h"

#include "db/Connessione.h"

namespace spedizioni::LettureVariazione {

namespace {

std::optional<QString> primo(Connessione &conn, const QString &sql, const QString &codice)
{
    // No row gives nullopt, which callers can tell apart from a description that is present but
    // empty.
    const Recordset r = conn.preparata(sql).interroga({codice});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(0).testo();
}

} // namespace

Recordset nota(Connessione &conn, const ChiaveLdv &chiave, const QDate &data)
{
    const QString sql = QStringLiteral("SELECT %1, f.Descrizione AS filDesc, c.RagioneSociale AS cliente, "
                                       "v.RagioneSociale AS vettore FROM %2 l "
                                       "JOIN filiali f ON f.Codice = l.LEFILI "
                                       "JOIN clien c ON c.Codice = l.LECODI "
                                       "LEFT JOIN forni v ON v.Codice = l.LECDVE "
                                       "WHERE %3 AND l.LEDTLV = ? LIMIT 1")
                            .arg(ArchivioLdv::elencoColonne({}, QStringLiteral("l")), ArchivioLdv::Archivio,
                                 ArchivioLdv::condizioneChiave(QStringLiteral("l")));
    // Values are bound by position: the key's come first because its condition precedes the date's
    // in the WHERE clause.
    Parametri p = ArchivioLdv::parametriChiave(chiave);
    p.push_back(data);
    return conn.preparata(sql).interroga(p);
}

std::optional<QString> descrizioneTariffa(Connessione &conn, const QString &codice)
{
    // LIMIT 1 because the same code can stand on the rows of several clients.
    return primo(conn, QStringLiteral("SELECT FADEFA FROM tabfatturazione WHERE FACMPE = ? LIMIT 1"), codice);
}

std::optional<QString> descrizioneServizio(Connessione &conn, const QString &codice)
{
    return primo(conn, QStringLiteral("SELECT Descrizione FROM speseaggiuntive WHERE Codice = ?"), codice);
}

} // namespace spedizioni::LettureVariazione
