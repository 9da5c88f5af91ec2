/*
 * Runs the queries behind the management and redelivery windows and turns most results into plain
 * structures. The record search borrows its columns and joins from LettureGiacenza, so its rows
 * have the same shape as the note searches there. The terms read here are what the release of a
 * record charges by.
 */
#include "LettureGestione.h"

#include "CondizioniFatturazione.h"
#include "LettureGiacenza.h"
#include "db/Connessione.h"

namespace giacenza::LettureGestione {

Recordset giacenzaPerNumero(Connessione &conn, qint64 numero, const QDate &data)
{
    // The shared FROM clause starts from the note and left joins the record; testing g's columns
    // in the WHERE drops the notes that have no record.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE g.GINRGI = ? AND g.GIDTGI = ? LIMIT 1")
                            .arg(LettureGiacenza::colonneNota(), LettureGiacenza::originiNota());
    return conn.preparata(sql).interroga({numero, data});
}

std::optional<CondizioniGiacenza> condizioniNota(Connessione &conn, const ChiaveLdv &nota)
{
    // The note is joined only to pick the terms row by its client and tariff table. The
    // placeholders all come from condizioneChiave, so parametriChiave must supply its values in
    // the same order.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 t JOIN %3 l ON t.FACODI = l.LECODI AND t.FACMPE = l.LECMPE "
                       "WHERE t.FALCOD = 'C' AND %4")
            .arg(CondizioniFatturazione::elencoColonne({QStringLiteral("FADFGI"), QStringLiteral("FAFRGI"),
                                                        QStringLiteral("FATGIG"), QStringLiteral("FAMIGI")}),
                 CondizioniFatturazione::Tabella, ArchivioLdv::Archivio,
                 ArchivioLdv::condizioneChiave(QStringLiteral("l")));
    const Recordset rs = conn.preparata(sql).interroga(ArchivioLdv::parametriChiave(nota));
    if (rs.vuoto())
        return std::nullopt;
    // The minimum is filled on every row found, so from here it is never absent.
    return CondizioniGiacenza{rs[QStringLiteral("FADFGI")].decimale(), rs[QStringLiteral("FAFRGI")].intero(),
                              rs[QStringLiteral("FATGIG")].decimale(), rs[QStringLiteral("FAMIGI")].decimale()};
}

NoteGiacenza noteGiacenza(Connessione &conn, const ChiaveGiacenza &chiave)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) AS note, MAX(g.GIDTBF) AS GIDTBF FROM %1 l "
                                       "JOIN %2 g ON l.LERFGI = g.GINRGI AND l.LEANGI = g.GIANGI WHERE %3")
                            .arg(ArchivioLdv::Archivio, ArchivioGiacenze::Archivio,
                                 ArchivioGiacenze::condizioneChiave(QStringLiteral("g")));
    // An aggregate without GROUP BY returns one row even when nothing matches, so no empty check
    // is needed. With no note under the record the count is 0 and MAX is null, which gives an
    // invalid date even if the record has a release date.
    const Recordset rs = conn.preparata(sql).interroga(ArchivioGiacenze::parametriChiave(chiave));
    const Valore &data = rs[QStringLiteral("GIDTBF")];
    return {rs[QStringLiteral("note")].intero(), data.nullo() ? QDate() : data.data()};
}

std::vector<Porto> porti(Connessione &conn)
{
    std::vector<Porto> elenco;
    // The ORDER BY fixes the order of the list; an empty table gives an empty vector.
    const Recordset rs = conn.interroga(QStringLiteral("SELECT idPorto, Descrizione FROM porto ORDER BY idPorto"));
    for (int i = 0; i < rs.conteggio(); ++i)
        elenco.push_back({int(rs.valore(i, QStringLiteral("idPorto")).intero()),
                          rs.valore(i, QStringLiteral("Descrizione")).testo()});
    return elenco;
}

} // namespace giacenza::LettureGestione
