#include "TabellaPostazioneLdv.h"

#include "Errore.h"
#include "ModuloPrincipale.h"

namespace spedizioni {

using namespace ModuloPrincipale;

namespace {
const QString Suffisso = QStringLiteral("LDV");
const QString Modello = QStringLiteral("LETVE00F");
const QString ChiaveLdv = QStringLiteral("LEFILI = ? AND LENRLV = ? AND LEANLV = ?");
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

bool TabellaPostazioneLdv::contieneLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                       const QString &anno) const
{
    try {
        return !conn.interroga(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                   .arg(IdentificatoreSql(m_nome), ChiaveLdv),
                               {filiale, numero.trimmed(), anno.trimmed()})
                    .vuoto();
    } catch (const Errore &) {
        return false;
    }
}

qint64 TabellaPostazioneLdv::copiaLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                      const QString &anno) const
{
    return conn.esegui(QStringLiteral("INSERT INTO %1 SELECT * FROM letve00f WHERE %2")
                           .arg(IdentificatoreSql(m_nome), ChiaveLdv),
                       {filiale, numero.trimmed(), anno.trimmed()});
}

qint64 TabellaPostazioneLdv::sostituisciLdv(Connessione &conn, const QString &filiale, const QString &numero,
                                            const QString &anno) const
{
    Transazione t(conn);
    conn.esegui(QStringLiteral("DELETE FROM %1 WHERE %2").arg(IdentificatoreSql(m_nome), ChiaveLdv),
                {filiale, numero.trimmed(), anno.trimmed()});
    const qint64 copiate = copiaLdv(conn, filiale, numero, anno);
    t.conferma();
    return copiate;
}

} // namespace spedizioni
