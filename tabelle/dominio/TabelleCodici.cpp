/*
 * Holds one gateway object for each code table and builds the reads that tell whether a code is
 * still in use. A caller picks a gateway by its enumerator through di, and the other functions
 * here go through the same objects, so a table's name and columns are written in one place. The
 * usage reads are only built here, each with its bound values; the caller has to run them before a
 * delete and stop if one returns a row. A client's own charges use a separate gateway, narrowed to
 * that client.
 */
#include "TabelleCodici.h"

#include "ArchivioLdv.h"
#include "CondizioniFatturazione.h"
#include "IdentificatoriSql.h"

namespace tabelle {

namespace {

using TabelleCodici::Verifica;

// Splits at every single space, so a list must have exactly one blank between names: two in a row
// would yield an empty column name. The text is decoded as UTF-8 because a column name such as
// "località" is not plain ASCII.
QStringList nomi(const char *elenco)
{
    return QString::fromUtf8(elenco).split(u' ');
}

// The notes holding the value in `colonna`: their keys, from the archive's list.
Verifica noteCon(const QString &colonna, const QString &codice)
{
    // One row is enough to prove the code is in use, hence LIMIT 1. The column names go through
    // elencoColonne, and the code is bound.
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                .arg(ArchivioLdv::elencoColonne({QStringLiteral("LEFILI"), QStringLiteral("LENRLV"),
                                                 QStringLiteral("LEANLV")}),
                     ArchivioLdv::Archivio, ArchivioLdv::elencoColonne({colonna})),
            {codice}};
}

Verifica tariffeZonaCon(const QString &colonna, const QString &codice)
{
    return {QStringLiteral("SELECT TZTIPF, TZCODI FROM tabzo00f WHERE %1 = ? LIMIT 1").arg(colonna), {codice}};
}

// The rows of a table of the library holding the code in `colonna`: their keys.
Verifica righeCon(TabellaCodici tabella, const QString &colonna, const QString &codice)
{
    // Table and key names come from the gateway of the table searched, so this read follows any
    // change made to its definition in di.
    const TabellaConChiave &t = TabelleCodici::di(tabella);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                .arg(IdentificatoriSql::ColonnaSql(t.chiave()), IdentificatoriSql::IdentificatoreSql(t.tabella()),
                     IdentificatoriSql::ColonnaSql(colonna)),
            {codice}};
}

// A table keyed by the code the clerk types in its first column.
TabellaConChiave diCodici(const char *tabella, const char *colonne)
{
    // Chiave::Scritta marks the key as one that is typed and written with the row, unlike the
    // localities' key, which the database assigns.
    return TabellaConChiave(QString::fromLatin1(tabella), QStringLiteral("Codice"), nomi(colonne),
                            TabellaConChiave::Chiave::Scritta);
}

} // namespace

const TabellaConChiave &TabelleCodici::di(TabellaCodici tabella)
{
    // The gateways are built once, on the first call, and live until the program ends, so the
    // returned references stay valid. Where a list is broken over several literals, each piece but
    // the last must end with a blank; without it "Scaglione5" and "Scaglione6" would join into one
    // name.
    static const TabellaConChiave tipi = diCodici(
        "tipofatturazione", "Descrizione UnitaMisura Scaglione1 Scaglione2 Scaglione3 Scaglione4 Scaglione5 "
                            "Scaglione6 Scaglione7 Scaglione8 Scaglione9 Scaglione10 ValoreConversioneUM");
    static const TabellaConChiave pagamenti = diCodici(
        "codicipagamento", "Descrizione ScontoPerc GG1rata GGintRata GGfissi1 GGfissi2 GGfissi3 TipoEffet Avista FM FMS");
    static const TabellaConChiave regioni = diCodici("regioni", "Descrizione");
    static const TabellaConChiave zone = diCodici(
        "codicizona", "Descrizione CodiceRegione TrattaAppartenenza Provincia LineaPersonalizzataR StampaCommerciale Km");
    static const TabellaConChiave filiali = diCodici(
        "filiali", "Descrizione indirizzo località CAP provincia IVA CodiceFiscale Telefono fax telex email "
                   "SedeOperativa PianoConti");
    static const TabellaConChiave cap = diCodici("codicicap", "Descrizione zona Vettore Trazione provincia");
    // Built directly rather than through diCodici, because its key is IdLocalita and not a typed
    // Codice.
    static const TabellaConChiave localita(QStringLiteral("local00f"), QStringLiteral("IdLocalita"),
                                           nomi("LONOME LOCAP LOPROV LOCAPO LOKILO LOLIN1 LOLIN2 LOLIN3 LOLIN4 LOREGI"));
    static const TabellaConChiave valute = diCodici("valute", "Descrizione Cambio");
    static const TabellaConChiave spese = diCodici("speseaggiuntive", "Descrizione importo TipoSpesa");
    // There is no default label, so a compiler that checks enum switches can point out a new
    // enumerator without a case; a value outside the enumeration falls through to the return
    // below.
    switch (tabella) {
    case TabellaCodici::TipiFatturazione: return tipi;
    case TabellaCodici::CodiciPagamento: return pagamenti;
    case TabellaCodici::Regioni: return regioni;
    case TabellaCodici::CodiciZona: return zone;
    case TabellaCodici::Filiali: return filiali;
    case TabellaCodici::CodiciCap: return cap;
    case TabellaCodici::Localita: return localita;
    case TabellaCodici::Valute: return valute;
    case TabellaCodici::SpeseAggiuntive: return spese;
    }
    return tipi;
}

TabellaConChiave TabelleCodici::spesePersonalizzate(qint64 cliente)
{
    // The static object describes the table for all clients; entro derives from it the gateway
    // limited to one CodClien, which is returned by value, so calls for different clients do not
    // disturb each other.
    static const TabellaConChiave spese(QStringLiteral("spesepersonalizzate"), QStringLiteral("CodiceSpesa"),
                                        nomi("Descrizione importo TipoSpesa"), TabellaConChiave::Chiave::Scritta);
    return spese.entro(QStringLiteral("CodClien"), cliente);
}

QString TabelleCodici::istruzioneLocalitaDa()
{
    // Localities can share a name; the identifier as second sort key gives equal names a fixed
    // order from one read to the next.
    return di(TabellaCodici::Localita).selezione(QStringLiteral("LONOME >= ?"), QStringLiteral("LONOME, IdLocalita"));
}

std::vector<TabelleCodici::Verifica> TabelleCodici::correlati(TabellaCodici tabella, const QString &codice)
{
    switch (tabella) {
    case TabellaCodici::TipiFatturazione:
        return {{CondizioniFatturazione::istruzioneUsoTipo(), {codice}}};
    case TabellaCodici::CodiciPagamento:
        return {{CondizioniFatturazione::istruzioneUsoPagamento(), {codice}}};
    case TabellaCodici::Regioni:
        // Each entry is an independent read, and a row from either one blocks the delete: a region
        // used by no zone but named in LOREGI by one locality is still in use.
        return {righeCon(TabellaCodici::CodiciZona, QStringLiteral("CodiceRegione"), codice),
                righeCon(TabellaCodici::Localita, QStringLiteral("LOREGI"), codice)};
    case TabellaCodici::CodiciZona:
        return {noteCon(QStringLiteral("LELIN1"), codice), tariffeZonaCon(QStringLiteral("TZZONA"), codice),
                righeCon(TabellaCodici::CodiciCap, QStringLiteral("zona"), codice)};
    case TabellaCodici::Filiali:
        return {noteCon(QStringLiteral("LEFILI"), codice), tariffeZonaCon(QStringLiteral("TZFILI"), codice)};
    case TabellaCodici::SpeseAggiuntive:
        // A note has two charge columns, so both are searched; a code found only in LECDS2 would
        // be missed by the first read.
        return {noteCon(QStringLiteral("LECDS1"), codice), noteCon(QStringLiteral("LECDS2"), codice)};
    case TabellaCodici::CodiciCap:
    case TabellaCodici::Localita:
    case TabellaCodici::Valute:
        // An empty list means there is nothing to check for these tables, not that a check failed.
        return {};
    }
    return {};
}

} // namespace tabelle
