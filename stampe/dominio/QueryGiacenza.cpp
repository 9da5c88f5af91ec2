/*
 * Puts together the statements of the held-goods prints, each returned as SQL text paired with its
 * bound values. The values must stand in the order of the question marks, since nothing else ties
 * them together. Nothing is run here.
 */
#include "QueryGiacenza.h"

#include "ColonneTabelle.h"

namespace stampe {

namespace QueryGiacenza {

IstruzioneStampa testata(int numero, int anno)
{
    // The inner join yields no row when GICODI is not found in clien, so a record without its
    // client looks the same as a missing record.
    return {QStringLiteral("SELECT %1, clien.Codice, clien.RagioneSociale, clien.Indirizzo, clien.Localita, "
                           "clien.Provincia, clien.clCap AS CLCAP "
                           "FROM giace00f INNER JOIN clien ON giace00f.GICODI = clien.Codice "
                           "WHERE giace00f.GINRGI = ? AND giace00f.GIANGI = ?")
                .arg(ColonneTabelle::elenco(QStringLiteral("giace00f"), QStringLiteral("giace00f"))),
            {numero, anno}};
}

IstruzioneStampa dettaglio(const QString &filiale, qint64 numeroNota, int annoNota)
{
    // Notes are matched on branch, number and year together, because a number alone does not
    // identify a note. A note held twice gives two rows, sorted by year and then number: record 12
    // of 2023 comes before record 3 of 2024.
    return {QStringLiteral("SELECT %1, letve00f.LERIFE, letve00f.LERIFD, letve00f.LEDESO, letve00f.LELOCO, "
                           "letve00f.LEDEST, letve00f.LEINDD, letve00f.LECOLL, letve00f.LEPESO, letve00f.LEVOLU, "
                           "letve00f.LECNSS, letve00f.LEIMPA, letve00f.LEFILI, letve00f.LENOTE, "
                           "filiali.Descrizione AS filialePrinc, filiali.`località` AS FilLoc, "
                           "filiali.provincia AS FilProv "
                           "FROM giace00f "
                           "INNER JOIN letve00f ON giace00f.GIFILI = letve00f.LEFILI "
                           "AND giace00f.GINRLV = letve00f.LENRLV AND giace00f.GIANLV = letve00f.LEANLV "
                           "INNER JOIN filiali ON letve00f.LEFILI = filiali.Codice "
                           "WHERE giace00f.GIFILI = ? AND giace00f.GINRLV = ? AND giace00f.GIANLV = ? "
                           "ORDER BY giace00f.GIANGI, giace00f.GINRGI")
                .arg(ColonneTabelle::elenco(QStringLiteral("giace00f"), QStringLiteral("giace00f"))),
            {filiale, numeroNota, annoNota}};
}

IstruzioneStampa filiale(const QString &codice)
{
    // The aliases give the branch address the same names that testata() uses for the client's
    // address.
    return {QStringLiteral("SELECT indirizzo AS Indirizzo, `località` AS Localita, provincia AS Provincia "
                           "FROM filiali WHERE Codice = ?"),
            {codice}};
}

IstruzioneStampa istruzioni()
{
    // No value is bound and nothing filters the rows, so as many come back as the table holds.
    return {QStringLiteral("SELECT IstrSuAvvGiac FROM ekolvexfzn_tabge00f"), {}};
}

} // namespace QueryGiacenza

} // namespace stampe
