/*
 * Keeps one work table of notes in step with letve00f: rows are copied in by key, listed with
 * their client's name and emptied. The methods without a connection argument open their own for
 * the call, while the keyed ones run on the caller's, so their reads and writes belong to whatever
 * transaction is open there.
 */
#include "TabellaPostazioneLdv.h"

#include "Errore.h"

namespace spedizioni {

namespace {
// The placeholders are bound by position, so each list of values passed with this text must run
// filiale, numero, anno.
const QString ChiaveLdv = QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEANLV = ?");
} // namespace

TabellaPostazioneLdv::TabellaPostazioneLdv(const ContestoLibreria &contesto)
    : m_contesto(contesto), m_tabella(TabellaLavoro::ldv(contesto.PercorsoFileIni))
{
}

void TabellaPostazioneLdv::prepara() const
{
    Connessione conn(m_contesto.PercorsoDatabase);
    m_tabella.prepara(conn);
}

bool TabellaPostazioneLdv::esiste() const
{
    Connessione conn(m_contesto.PercorsoDatabase);
    return m_tabella.esiste(conn);
}

Recordset TabellaPostazioneLdv::elencoDaStampare() const
{
    Connessione conn(m_contesto.PercorsoDatabase);
    if (!m_tabella.esiste(conn))
        return {};
    return conn.interroga(
        QStringLiteral("SELECT w.lerife AS Rif_Mitt, w.lerifd AS Data_Rif_Mitt, c.RagioneSociale AS Cliente, "
                       "w.ledest AS Destinatario, w.lelocd AS `Località_Dest`, w.lecoll AS Colli, "
                       "w.lepeso AS Peso, w.levolu AS Volume, w.lecaap AS Capi_App, w.lecadi AS Capi_Dist, "
                       "w.lepaia AS Paia FROM %1 w INNER JOIN clien c ON w.lecodi = c.codice")
            .arg(m_tabella.identificatore()));
}

void TabellaPostazioneLdv::svuota() const
{
    Connessione conn(m_contesto.PercorsoDatabase);
    m_tabella.svuota(conn);
}

bool TabellaPostazioneLdv::contieneLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                       const QString &anno) const
{
    // Any Errore from the query is answered as false, so the caller cannot tell a failed read from
    // an absent note.
    try {
        return !conn.interroga(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                   .arg(m_tabella.identificatore(), ChiaveLdv),
                               {filiale, numero.trimmed(), anno.trimmed()})
                    .vuoto();
    } catch (const Errore &) {
        return false;
    }
}

qint64 TabellaPostazioneLdv::copiaLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                      const QString &anno) const
{
    return m_tabella.copia(conn, QStringLiteral("letve00f"), m_tabella.colonne(conn), ChiaveLdv,
                           {filiale, numero.trimmed(), anno.trimmed()});
}

qint64 TabellaPostazioneLdv::sostituisciLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                            const QString &anno) const
{
    // The delete and the copy are confirmed together, and an exception from the copy skips the
    // confirmation. When letve00f has no such note, the older copy is still deleted and 0 is
    // returned.
    Transazione t(conn);
    m_tabella.svuota(conn, ChiaveLdv, {filiale, numero.trimmed(), anno.trimmed()});
    const qint64 copiate = copiaLdv(conn, filiale, numero, anno);
    t.conferma();
    return copiate;
}

} // namespace spedizioni
