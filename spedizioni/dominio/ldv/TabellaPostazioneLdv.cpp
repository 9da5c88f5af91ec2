/*
 * Fills, lists and empties the work table through which stored notes reach printing. The
 * operations here open a connection for each call, except sostituisciLdv, which works on the
 * caller's connection and transaction. A reprint checks the archive, readies the table, then has
 * sostituisciLdv swap the note's row. Emptying after a print can be limited to the rows the list
 * shows, so that a note left out of the list keeps its row.
 */
#include "TabellaPostazioneLdv.h"

#include "Errore.h"

namespace spedizioni {

// The context is held by reference, so it must outlive this object; the table description is moved
// in and owned.
TabellaPostazioneLdv::TabellaPostazioneLdv(const ContestoLibreria &contesto, TabellaLavoro tabella)
    : m_contesto(contesto), m_tabella(std::move(tabella))
{
}

void TabellaPostazioneLdv::prepara() const
{
    Connessione conn = m_contesto.connessioni().apri();
    m_tabella.prepara(conn);
}

bool TabellaPostazioneLdv::esiste() const
{
    Connessione conn = m_contesto.connessioni().apri();
    return m_tabella.esiste(conn);
}

Recordset TabellaPostazioneLdv::elencoDaStampare() const
{
    Connessione conn = m_contesto.connessioni().apri();
    // A table not yet created returns an empty list here, before the SELECT that would fail on it.
    if (!m_tabella.esiste(conn))
        return {};
    // The client's name between the sender's reference and the consignee, as the list shows them.
    static const QString colonne =
        QStringLiteral("%1, c.RagioneSociale AS Cliente, %2")
            .arg(ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LERIFE"), QStringLiteral("Rif_Mitt")},
                                                    {QStringLiteral("LERIFD"), QStringLiteral("Data_Rif_Mitt")}},
                                                   QStringLiteral("w")),
                 ArchivioLdv::elencoColonneConNomi({{QStringLiteral("LEDEST"), QStringLiteral("Destinatario")},
                                                    {QStringLiteral("LELOCD"), QStringLiteral("Località_Dest")},
                                                    {QStringLiteral("LECOLL"), QStringLiteral("Colli")},
                                                    {QStringLiteral("LEPESO"), QStringLiteral("Peso")},
                                                    {QStringLiteral("LEVOLU"), QStringLiteral("Volume")},
                                                    {QStringLiteral("LECAAP"), QStringLiteral("Capi_App")},
                                                    {QStringLiteral("LECADI"), QStringLiteral("Capi_Dist")},
                                                    {QStringLiteral("LEPAIA"), QStringLiteral("Paia")}},
                                                   QStringLiteral("w")));
    // The inner join drops the rows whose LECODI is not in clien: they stay in the table,
    // unlisted. The column list is built once because it is the same for each table; the table's
    // name goes in at each call.
    return conn.interroga(QStringLiteral("SELECT %1 FROM %2 w INNER JOIN clien c ON w.LECODI = c.codice")
                              .arg(colonne, m_tabella.identificatore()));
}

qint64 TabellaPostazioneLdv::svuotaElencati() const
{
    Connessione conn = m_contesto.connessioni().apri();
    if (!m_tabella.esiste(conn))
        return 0;
    // The list's own condition: the rows whose client is known.
    return m_tabella.svuota(conn, QStringLiteral("LECODI IN (SELECT codice FROM clien)"));
}

void TabellaPostazioneLdv::svuota() const
{
    Connessione conn = m_contesto.connessioni().apri();
    m_tabella.svuota(conn);
}

void TabellaPostazioneLdv::ristampa(const ChiaveLdv &chiave) const
{
    Connessione conn = m_contesto.connessioni().apri();
    // Checked first, so that an unknown note throws before the table is created or altered.
    if (!ArchivioLdv().contiene(conn, chiave))
        throw Errore(NumeroErrore::DatoMancante, QStringLiteral("Ristampa LDV"),
                     QStringLiteral("Lettera di vettura non trovata in database"));
    // DDL outside the transaction.
    m_tabella.prepara(conn);
    Transazione t(conn);
    // The deletion and the copy join the transaction opened above, so they become permanent
    // together at its commit.
    sostituisciLdv(conn, chiave);
    t.conferma();
}

qint64 TabellaPostazioneLdv::sostituisciLdv(Connessione &conn, const ChiaveLdv &chiave) const
{
    Transazione t(conn, Transazione::Partecipa{});
    // Deleting before copying keeps one row for the note: one already waiting is removed, then the
    // archive's present row is copied, and the table still holds one. When the archive has no such
    // note the old copy is gone all the same and 0 comes back.
    ArchivioLdv(m_tabella.nome()).elimina(conn, chiave);
    const qint64 copiate = ArchivioLdv().copiaIn(conn, chiave, m_tabella);
    t.conferma();
    return copiate;
}

} // namespace spedizioni
