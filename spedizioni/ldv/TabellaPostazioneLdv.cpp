#include "TabellaPostazioneLdv.h"

#include "ModuloPrincipale.h"

namespace spedizioni {

using namespace ModuloPrincipale;

namespace {
const QString Suffisso = QStringLiteral("LDV");
const QString Modello = QStringLiteral("LETVE00F");
} // namespace

TabellaPostazioneLdv::TabellaPostazioneLdv(const ContestoLibreria &contesto)
    : m_contesto(contesto), m_nome(NomeTabellaPostazione(Suffisso))
{
}

void TabellaPostazioneLdv::prepara() const
{
    if (TabMomentaneaInesistente(m_contesto.PercorsoDatabase, m_nome))
        CreaTabellaMomentanea(m_contesto, m_nome, Modello);
}

bool TabellaPostazioneLdv::esiste() const
{
    return !TabMomentaneaInesistente(m_contesto.PercorsoDatabase, m_nome);
}

Recordset TabellaPostazioneLdv::elencoDaStampare() const
{
    if (!esiste())
        return {};
    Connessione conn(m_contesto.PercorsoDatabase);
    return conn.interroga(
        QStringLiteral("SELECT w.lerife AS Rif_Mitt, w.lerifd AS Data_Rif_Mitt, c.RagioneSociale AS Cliente, "
                       "w.ledest AS Destinatario, w.lelocd AS `Località_Dest`, w.lecoll AS Colli, "
                       "w.lepeso AS Peso, w.levolu AS Volume, w.lecaap AS Capi_App, w.lecadi AS Capi_Dist, "
                       "w.lepaia AS Paia FROM %1 w INNER JOIN clien c ON w.lecodi = c.codice")
            .arg(IdentificatoreSql(m_nome)));
}

void TabellaPostazioneLdv::svuota() const
{
    EseguiComandoSQL(m_contesto.PercorsoDatabase, QStringLiteral("DELETE FROM %1").arg(IdentificatoreSql(m_nome)));
}

qint64 TabellaPostazioneLdv::sostituisciLdv(Connessione &conn, const ChiaveLdv &chiave) const
{
    Transazione t(conn, Transazione::Partecipa{});
    ArchivioLdv(m_nome).elimina(conn, chiave);
    const qint64 copiate = ArchivioLdv().copiaIn(conn, chiave, m_nome);
    t.conferma();
    return copiate;
}

} // namespace spedizioni
