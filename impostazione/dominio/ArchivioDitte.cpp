/*
 * Reads and writes the rows of the table ditte and turns them into Ditta values. The order of
 * colonne and the positions used by daValori are one agreement: sqlElenco selects in that order,
 * leggi looks columns up by name and daRiga by position, and both end in daValori. A company
 * enters through inserisci, which fills nine columns; aggiornaIntestazioni later sets the other
 * six and rewrites the headings. The caller brings the connection and any transaction.
 */
#include "ArchivioDitte.h"

#include "db/Recordset.h"

#include <functional>

namespace impostazione::ArchivioDitte {

namespace {

// Takes two readers, one giving the text and one the number at a position, so that a recordset and
// a plain list of strings share one mapping. Positions 0 to 14 are those of colonne(); a column
// moved there must move here too, or values land in the wrong fields.
Ditta daValori(const std::function<QString(int)> &testo, const std::function<qint64(int)> &numero)
{
    Ditta d;
    d.codice = testo(0);
    d.ragioneSociale = testo(1);
    d.localita = testo(2);
    d.provincia = testo(3);
    d.partitaIva = testo(4);
    for (int i = 0; i < 4; ++i)
        d.intestazioni[size_t(i)] = testo(5 + i);
    d.logoFoglioViaggio = testo(9);
    d.logoFattura = testo(10);
    // Only -1 counts as true, the value aggiornaIntestazioni writes; 0 reads as false, and so
    // would 1.
    d.stampaLogoFattura = numero(11) == -1;
    d.numeroCopieFattura = int(numero(12));
    d.campoLiberoFattura = testo(13);
    d.descrizioneCampoLibero = testo(14);
    return d;
}

} // namespace

QString nomeDatabase()
{
    return QStringLiteral("KolvexDitta");
}

const QStringList &colonne()
{
    static const QStringList c = {
        QStringLiteral("CodiceDitta"),       QStringLiteral("RagioneSociale"),
        QStringLiteral("Localita"),          QStringLiteral("Provincia"),
        QStringLiteral("P_Iva"),             QStringLiteral("IntestaFoglio1"),
        QStringLiteral("IntestaFoglio2"),    QStringLiteral("IntestaFoglio3"),
        QStringLiteral("IntestaFoglio4"),    QStringLiteral("LogoFoglioViaggio"),
        QStringLiteral("LogoFattura"),       QStringLiteral("StampaLogoFatt"),
        QStringLiteral("NumeroCopieFatt"),   QStringLiteral("CampoLiberoFattura"),
        QStringLiteral("DescrizioneCampoLibero"),
    };
    return c;
}

QString sqlElenco()
{
    return QStringLiteral("SELECT %1 FROM ditte ORDER BY CodiceDitta").arg(colonne().join(QLatin1String(", ")));
}

bool esiste(Connessione &conn, const QString &codice)
{
    return !conn.interroga(QStringLiteral("SELECT CodiceDitta FROM ditte WHERE CodiceDitta = ?"), {codice}).vuoto();
}

std::optional<Ditta> leggi(Connessione &conn, const QString &codice)
{
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT %1 FROM ditte WHERE CodiceDitta = ?").arg(colonne().join(QLatin1String(", "))),
        {codice});
    if (r.vuoto())
        return std::nullopt;
    return daValori([&r](int i) { return r[colonne().at(i)].testo(); },
                    [&r](int i) { return r[colonne().at(i)].intero(); });
}

Ditta daRiga(const QStringList &riga)
{
    // A missing position gives an empty string, and text that is no number gives 0: a row of 11
    // values yields no logo printing and 0 copies.
    return daValori([&riga](int i) { return riga.value(i); }, [&riga](int i) { return riga.value(i).toLongLong(); });
}

void inserisci(Connessione &conn, const Ditta &d)
{
    conn.esegui(QStringLiteral("INSERT INTO ditte (CodiceDitta, RagioneSociale, Localita, Provincia, P_Iva, "
                               "IntestaFoglio1, IntestaFoglio2, IntestaFoglio3, IntestaFoglio4) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d.codice, d.ragioneSociale, d.localita, d.provincia, d.partitaIva, d.intestazioni[0],
                 d.intestazioni[1], d.intestazioni[2], d.intestazioni[3]});
}

bool aggiornaIntestazioni(Connessione &conn, const Ditta &d)
{
    // NULLIF turns an empty logo path into NULL and COALESCE then falls back on the column itself,
    // so the stored path stays; the other columns take what is given, empty text included.
    return conn.esegui(QStringLiteral("UPDATE ditte SET IntestaFoglio1 = ?, IntestaFoglio2 = ?, IntestaFoglio3 = ?, "
                                      "IntestaFoglio4 = ?, LogoFoglioViaggio = COALESCE(NULLIF(?, ''), LogoFoglioViaggio), "
                                      "LogoFattura = COALESCE(NULLIF(?, ''), LogoFattura), StampaLogoFatt = ?, "
                                      "NumeroCopieFatt = ?, CampoLiberoFattura = ?, DescrizioneCampoLibero = ? "
                                      "WHERE CodiceDitta = ?"),
                       {d.intestazioni[0], d.intestazioni[1], d.intestazioni[2], d.intestazioni[3],
                        d.logoFoglioViaggio, d.logoFattura, d.stampaLogoFattura ? -1 : 0, d.numeroCopieFattura,
                        d.campoLiberoFattura, d.descrizioneCampoLibero, d.codice})
           > 0;
}

} // namespace impostazione::ArchivioDitte
