#include "TabellaPostazioneLdv.h"

namespace spedizioni {

TabellaPostazioneLdv::TabellaPostazioneLdv(const ContestoLibreria &contesto)
    : m_contesto(contesto), m_tabella(TabellaLavoro::ldv(contesto.PercorsoFileIni))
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
    Connessione conn = m_contesto.connessioni().apri();
    m_tabella.svuota(conn);
}

qint64 TabellaPostazioneLdv::sostituisciLdv(Connessione &conn, const ChiaveLdv &chiave) const
{
    Transazione t(conn, Transazione::Partecipa{});
    ArchivioLdv(m_tabella.nome()).elimina(conn, chiave);
    const qint64 copiate = ArchivioLdv().copiaIn(conn, chiave, m_tabella);
    t.conferma();
    return copiate;
}

} // namespace spedizioni
