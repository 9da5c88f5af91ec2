/*
 * Values a work list of notes by building one joined statement and handing it to the freight
 * engine. The chosen party decides both the code column joined on and the letter that selects its
 * terms and tariffs.
 */
#include "ValoreBorderau.h"

#include "ArchivioLdv.h"
#include "IdentificatoriSql.h"
#include "importo/cImportoFattura.h"

namespace borderaux::ValoreBorderau {

std::pair<QString, Parametri> selezione(const QString &tabella, Parte parte)
{
    const QString parteNota = parte == Parte::Ricavo ? QStringLiteral("l.LECODI") : QStringLiteral("l.LECDVE");
    // A note comes back once per matching tariff page, and the sort keeps those rows together with
    // pages in order. The table name can't be a bound value, so it goes through IdentificatoreSql;
    // the two placeholders take the same party letter.
    return {QStringLiteral("SELECT %1, %2, f.FAQTFI FROM %3 w "
                           "JOIN %4 l ON l.LENRLV = w.NumeroLdv AND l.LEANLV = w.anno "
                           "JOIN tabfatturazione f ON f.FACODI = %5 AND f.FACMPE = l.LECMPE AND f.FALCOD = ? "
                           "JOIN tabzo00f z ON z.TZCODI = %5 AND z.TZCMPE = l.LECMPE AND z.TZTIPF = ? "
                           "AND z.TZZONA = l.LELIN1 "
                           "WHERE l.LEPORT <> 3 "
                           "ORDER BY l.LEDTLV, l.LENRLV, l.LEFILI, z.TZFILI, z.TZPAGI")
                .arg(cImportoFattura::ColonneSorgente(),
                     ArchivioLdv::elencoColonne({QStringLiteral("LEIMS1")}, QStringLiteral("l")),
                     IdentificatoriSql::IdentificatoreSql(tabella), ArchivioLdv::Archivio, parteNota),
            {parte == Parte::Ricavo ? QStringLiteral("C") : QStringLiteral("F"),
             parte == Parte::Ricavo ? QStringLiteral("C") : QStringLiteral("F")}};
}

Decimale calcola(cImportoFattura &motore, const QString &tabella, Parte parte)
{
    const auto [sql, parametri] = selezione(tabella, parte);
    // The run type and the statement must be set before GeneraImporto, and the value read after
    // it.
    motore.setCorsa(PrezzaturaNote::Corsa::Borderau);
    motore.setStringaSQL(sql, parametri);
    motore.GeneraImporto(cImportoFattura::strSql);
    const ValoriImporto v = motore.OttieniValore();
    return v.costo + v.diritto + v.servizi + v.provvigioni;
}

} // namespace borderaux::ValoreBorderau
