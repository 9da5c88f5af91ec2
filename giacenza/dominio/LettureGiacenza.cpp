/*
 * Finds one note of a client together with its held-goods record, and the names that go with it.
 * The three searches differ only in their condition and values; they pass both to nota, which adds
 * the client test and runs the statement. The select list and the FROM clause are separate
 * functions because other queries combine them with their own WHERE.
 */
#include "LettureGiacenza.h"

#include "ArchivioGiacenze.h"
#include "db/Connessione.h"

namespace giacenza::LettureGiacenza {

namespace {

// `condizione` goes into the SQL as text, so it must be fixed text with a ? for each value. The
// client's ? comes first, so `parametri` must begin with the client and then follow the order of
// `condizione`.
Recordset nota(Connessione &conn, const QString &condizione, const Parametri &parametri)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE l.LECODI = ? AND %3 LIMIT 1")
                            .arg(colonneNota(), originiNota(), condizione);
    return conn.preparata(sql).interroga(parametri);
}

} // namespace

QString colonneNota()
{
    // The prefixes l, g, f, fi and z are the aliases set in originiNota, so the two must be used
    // together and changed together.
    return ArchivioLdv::elencoColonne({}, QStringLiteral("l")) + QStringLiteral(", ") +
           ArchivioGiacenze::elencoColonne({}, QStringLiteral("g")) +
           QStringLiteral(", f.RagioneSociale AS Vettore, fi.Descrizione AS filiale, z.Descrizione AS linea");
}

QString originiNota()
{
    // Left joins keep the note in the result when it has no record, or its branch, line or carrier
    // code is unknown; those columns are then null.
    return QStringLiteral("%1 l LEFT JOIN %2 g ON %3 "
                          "LEFT JOIN filiali fi ON fi.Codice = l.LEFILI "
                          "LEFT JOIN codicizona z ON z.Codice = l.LELIN1 "
                          "LEFT JOIN forni f ON f.Codice = l.LECDVE")
        .arg(ArchivioLdv::Archivio, ArchivioGiacenze::Archivio,
             ArchivioGiacenze::condizioneNota(QStringLiteral("g"), QStringLiteral("l")));
}

Recordset notaPerNumero(Connessione &conn, qint64 cliente, const QString &filiale, const QString &numero,
                        const QDate &data)
{
    return nota(conn, QStringLiteral("l.LEFILI = ? AND l.LENRLV = ? AND l.LEDTLV = ?"),
                {cliente, filiale, numero, data});
}

Recordset notaPerRiferimento(Connessione &conn, qint64 cliente, const QString &filiale, const QString &riferimento,
                             const QDate &data)
{
    // Should several notes share the reference and date, the LIMIT 1 in nota returns just one of
    // them.
    return nota(conn, QStringLiteral("l.LEFILI = ? AND l.LERIFE = ? AND l.LERIFD = ?"),
                {cliente, filiale, riferimento, data});
}

Recordset notaPerChiave(Connessione &conn, qint64 cliente, const ChiaveLdv &chiave)
{
    // The client goes in ahead of the key values, to match the order of the placeholders in nota.
    Parametri p{cliente};
    const Parametri k = ArchivioLdv::parametriChiave(chiave);
    p.insert(p.end(), k.begin(), k.end());
    return nota(conn, ArchivioLdv::condizioneChiave(QStringLiteral("l")), p);
}

QString descrizioneFiliale(Connessione &conn, const QString &codice)
{
    const Recordset rs =
        conn.preparata(QStringLiteral("SELECT Descrizione FROM filiali WHERE Codice = ?")).interroga({codice});
    // An unknown code and a branch with an empty description look the same to the caller.
    return rs.vuoto() ? QString() : rs[QStringLiteral("Descrizione")].testo();
}

} // namespace giacenza::LettureGiacenza
