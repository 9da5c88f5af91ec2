/*
 * Reads what is needed to print on a pre-printed form: where each field goes, and the notes that
 * fill it. The layout query is one text with a gap for the carrier condition, so both ways of
 * naming a carrier share its joins and its parameters.
 */
#include "ModelloPrefincato.h"

#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "IdentificatoriSql.h"
#include "db/Connessione.h"

namespace spedizioni {

namespace ModelloPrefincato {

Recordset campi(Connessione &conn, const QString &tipoDocumento, const QString &trasportatore, Trasportatore chiave)
{
    const QString sql = QStringLiteral(
        "SELECT settaggiostampe.NomeCampo AS Campo, settaggiostampe.Altezza, settaggiostampe.Larghezza, "
        "settaggiostampe.DistDaBordoSin, settaggiostampe.DistMargSup, "
        "campidbassociatireport.NomeCampo AS CampoDB "
        "FROM settaggiostampe "
        "INNER JOIN campidbassociatireport ON settaggiostampe.IdCampo = campidbassociatireport.IdCampo "
        "INNER JOIN trasportatori ON settaggiostampe.IdTrasportatore = trasportatori.IdTrasportatore "
        "WHERE settaggiostampe.TipoDocumento = ? AND %1");
    // Cast to text, so that "12A" does not match identifier 12, as it would in MySQL's numeric
    // comparison.
    const Recordset perIdentificativo =
        conn.interroga(sql.arg(QStringLiteral("CAST(trasportatori.IdTrasportatore AS CHAR) = ?")),
                       {tipoDocumento, trasportatore});
    if (!perIdentificativo.vuoto() || chiave == Trasportatore::PerIdentificativo)
        return perIdentificativo;
    return conn.interroga(sql.arg(QStringLiteral("trasportatori.Nominativo = ?")), {tipoDocumento, trasportatore});
}

Recordset note(Connessione &conn, const QString &tabella, const ChiaveLdv *solo)
{
    // A table name cannot be a bound parameter, so it goes through IdentificatoreSql before
    // entering the text.
    const QString t = IdentificatoriSql::IdentificatoreSql(tabella);
    QString sql = QStringLiteral("SELECT DISTINCT %2, porto.Descrizione AS descrizione FROM %1 "
                                 "INNER JOIN porto ON porto.idPorto = %1.LEPORT")
                      .arg(t, ColonneTabelle::elenco(ArchivioLdv::Archivio, t));
    // Stays empty without `solo`, when the statement has no placeholder to fill.
    Parametri valori;
    if (solo) {
        sql += QStringLiteral(" WHERE ") + ArchivioLdv::condizioneChiave(tabella);
        valori = ArchivioLdv::parametriChiave(*solo);
    }
    return conn.interroga(sql, valori);
}

} // namespace ModelloPrefincato

} // namespace spedizioni
