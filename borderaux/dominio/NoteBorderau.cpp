/*
 * Turns a list of notes into SQL conditions and key pairs, and checks under a lock that notes are
 * free.
 */
#include "NoteBorderau.h"

#include "ArchivioLdv.h"
#include "db/Connessione.h"

#include <algorithm>

namespace borderaux::NoteBorderau {

// Two notes give two bracketed terms and four values. The whole is not bracketed, so a caller
// adding an AND must do it, as bloccaLibere does.
QString condizione(const std::vector<NotaBorderau> &note, Parametri &p, const QString &alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    QStringList parti;
    for (const NotaBorderau &n : note) {
        parti << QStringLiteral("(%1LENRLV = ? AND %1LEANLV = ?)").arg(a);
        p.emplace_back(n.numero);
        p.emplace_back(n.anno);
    }
    return parti.join(QStringLiteral(" OR "));
}

std::vector<std::pair<qint64, int>> coppie(const std::vector<NotaBorderau> &note)
{
    std::vector<std::pair<qint64, int>> c;
    c.reserve(note.size());
    for (const NotaBorderau &n : note)
        c.push_back(n.coppia());
    return c;
}

void bloccaLibere(Connessione &conn, const std::vector<NotaBorderau> &note)
{
    Parametri p;
    const QString cond = condizione(note, p);
    // Locking precedes the count, so that the state counted cannot change before the transaction
    // ends.
    ArchivioLdv().bloccaDove(conn, cond, p);
    const qint64 libere =
        conn.scalare(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT LENRLV, LEANLV FROM %1 "
                                    "WHERE LEFLBC = 'False' AND (%2)) n")
                         .arg(ArchivioLdv::Archivio, cond),
                     p)
            .intero();
    // The query counts distinct pairs, so a note listed twice must count once here too.
    std::vector<NotaBorderau> distinte;
    for (const NotaBorderau &n : note)
        if (std::find(distinte.begin(), distinte.end(), n) == distinte.end())
            distinte.push_back(n);
    if (libere != qint64(distinte.size()))
        throw NotaPartita{};
}

} // namespace borderaux::NoteBorderau
