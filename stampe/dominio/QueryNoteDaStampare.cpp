/*
 * Grows one SELECT in steps: the constructor writes it up to an open WHERE with its first bound
 * value, soloNota() may narrow it, and inOrdineDiChiave() closes it with the sort. Text and values
 * are extended together, so they must stay in step. A separate function finds the notes whose
 * branch is unknown.
 */
#include "QueryNoteDaStampare.h"

#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "IdentificatoriSql.h"

namespace stampe {

QueryNoteDaStampare::QueryNoteDaStampare(const QString &tabella)
{
    // A table name cannot be a bound value, so it is checked and quoted before it enters the text.
    // The name as given is kept too, for the key condition in soloNota().
    m_tabella = IdentificatoriSql::IdentificatoreSql(tabella);
    m_nome = tabella;
    const QString &t = m_tabella;
    // The inner joins drop a note that has no match, while the left joins on speseaggiuntive and
    // forni keep it with null columns. TotaleIncasso is null when either of its two amounts is
    // null.
    sql = QStringLiteral(
              "SELECT DISTINCT %2, (%1.LECNSS + %1.LEIMPA) AS TotaleIncasso, "
              "porto.Descrizione AS port, porto.Descrizione AS portDescr, "
              "filiali.Descrizione AS Filiale, filiali.indirizzo AS filInd, filiali.CAP AS FilCap, "
              "filiali.`località` AS FilLoc, filiali.provincia AS filProv, filiali.Telefono AS filTel, "
              "filiali.fax AS filfax, speseaggiuntive.Descrizione AS descrSpese1, "
              "forni.RagioneSociale AS VettRagSoc, forni.Indirizzo AS VettInd, forni.Localita AS Vettloc, "
              "forni.Provincia AS VettProv, forni.Cap AS VettCap, forni.Telefono AS VettTel, forni.Fax AS VettFax, "
              "%3, clien.RagioneSociale AS MittRag, clien.Indirizzo AS MittInd, "
              "clien.Localita AS MittLoc, clien.Provincia AS MittProv, clien.clCap AS MittCap, "
              "clien.ClFisc AS MittFisc "
              "FROM %1 "
              "INNER JOIN porto ON %1.LEPORT = porto.idPorto "
              "INNER JOIN filiali ON %1.LEFILI = filiali.Codice "
              "LEFT JOIN speseaggiuntive ON %1.LECDS1 = speseaggiuntive.Codice "
              "LEFT JOIN forni ON %1.LECDVE = forni.Codice "
              "INNER JOIN tabfatturazione ON %1.LECODI = tabfatturazione.FACODI "
              "INNER JOIN clien ON %1.LECODI = clien.Codice "
              "WHERE tabfatturazione.FALCOD = ? AND tabfatturazione.FACMPE = %1.LECMPE")
              .arg(t, ColonneTabelle::elenco(ArchivioLdv::Archivio, t),
                   ColonneTabelle::elenco(QStringLiteral("tabfatturazione"), QStringLiteral("tabfatturazione")));
    // Fills the question mark of FALCOD, the first in the text, so later values must be added
    // behind it.
    valori = {Valore(QStringLiteral("C"))};
}

void QueryNoteDaStampare::soloNota(const QString &filiale, qint64 numero, int anno)
{
    // Can be appended as it stands because the text so far ends inside the WHERE; after an ORDER
    // BY the condition would no longer belong to it.
    sql += QStringLiteral(" AND ") + ArchivioLdv::condizioneChiave(m_nome);
    const Parametri chiave = ArchivioLdv::parametriChiave({filiale, numero, anno});
    valori.insert(valori.end(), chiave.begin(), chiave.end());
}

void QueryNoteDaStampare::inOrdineDiChiave()
{
    sql += QStringLiteral(" ORDER BY %1.LEFILI, %1.LENRLV, %1.LEANLV").arg(m_tabella);
}

QString NoteSenzaFiliale(const QString &tabella)
{
    // The left join leaves filiali.Codice null where no branch matches, and the WHERE keeps just
    // those rows.
    return QStringLiteral("SELECT DISTINCT %1.LEFILI, %1.LENRLV, %1.LEANLV FROM %1 "
                          "LEFT JOIN filiali ON %1.LEFILI = filiali.Codice WHERE filiali.Codice IS NULL "
                          "ORDER BY %1.LEFILI, %1.LENRLV, %1.LEANLV")
        .arg(IdentificatoriSql::IdentificatoreSql(tabella));
}

} // namespace stampe
