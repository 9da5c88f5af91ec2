#include "TabelleCodici.h"

#include "ArchivioLdv.h"
#include "ColonneTabelle.h"
#include "CondizioniFatturazione.h"

namespace tabelle {

namespace {

using TabelleCodici::Verifica;

QStringList nomi(const char *elenco)
{
    return QString::fromUtf8(elenco).split(u' ');
}

const QString Codice = QStringLiteral("Codice");

// The notes holding the value in `colonna`: their keys, from the archive's list.
Verifica noteCon(const QString &colonna, const QString &codice)
{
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

Verifica righeCon(TabellaCodici tabella, const QString &colonna, const QString &codice)
{
    const TabellaConChiave &t = TabelleCodici::di(tabella);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                .arg(t.elencoColonne(t.chiave()), t.nomeSql(), t.elencoColonne({colonna})),
            {codice}};
}

} // namespace

const TabellaConChiave &TabelleCodici::di(TabellaCodici tabella)
{
    static const TabellaConChiave tipi(
        QStringLiteral("tipofatturazione"),
        nomi("Codice Descrizione UnitaMisura Scaglione1 Scaglione2 Scaglione3 Scaglione4 Scaglione5 Scaglione6 "
             "Scaglione7 Scaglione8 Scaglione9 Scaglione10 ValoreConversioneUM"),
        {Codice}, QStringLiteral("Codici tariffa"));
    static const TabellaConChiave pagamenti(
        QStringLiteral("codicipagamento"),
        nomi("Codice Descrizione ScontoPerc GG1rata GGintRata GGfissi1 GGfissi2 GGfissi3 TipoEffet Avista FM FMS"),
        {Codice}, QStringLiteral("Codici pagamento"));
    static const TabellaConChiave regioni(QStringLiteral("regioni"), ColonneTabelle::di(QStringLiteral("regioni")),
                                          {Codice}, QStringLiteral("Codici regione"));
    static const TabellaConChiave zone(
        QStringLiteral("codicizona"),
        nomi("Codice Descrizione CodiceRegione TrattaAppartenenza Provincia LineaPersonalizzataR StampaCommerciale Km"),
        {Codice}, QStringLiteral("Codici zona"));
    static const TabellaConChiave filiali(
        QStringLiteral("filiali"),
        nomi("Codice Descrizione indirizzo località CAP provincia IVA CodiceFiscale Telefono fax telex email "
             "SedeOperativa PianoConti"),
        {Codice}, QStringLiteral("Filiali"));
    static const TabellaConChiave cap(QStringLiteral("codicicap"),
                                      nomi("Codice Descrizione zona Vettore Trazione provincia"), {Codice},
                                      QStringLiteral("Codici CAP"));
    static const TabellaConChiave localita(
        QStringLiteral("local00f"),
        nomi("LONOME LOCAP LOPROV LOCAPO LOKILO LOLIN1 LOLIN2 LOLIN3 LOLIN4 LOREGI IdLocalita"),
        {QStringLiteral("IdLocalita")}, QStringLiteral("Località"));
    switch (tabella) {
    case TabellaCodici::TipiFatturazione: return tipi;
    case TabellaCodici::CodiciPagamento: return pagamenti;
    case TabellaCodici::Regioni: return regioni;
    case TabellaCodici::CodiciZona: return zone;
    case TabellaCodici::Filiali: return filiali;
    case TabellaCodici::CodiciCap: return cap;
    case TabellaCodici::Localita: return localita;
    }
    return tipi;
}

QString TabelleCodici::istruzioneLocalitaDa()
{
    const TabellaConChiave &t = di(TabellaCodici::Localita);
    return QStringLiteral("SELECT %1 FROM %2 WHERE LONOME >= ? ORDER BY LONOME, IdLocalita")
        .arg(t.elencoColonne(), t.nomeSql());
}

std::vector<TabelleCodici::Verifica> TabelleCodici::correlati(TabellaCodici tabella, const QString &codice)
{
    switch (tabella) {
    case TabellaCodici::TipiFatturazione:
        return {{CondizioniFatturazione::istruzioneUsoTipo(), {codice}}};
    case TabellaCodici::CodiciPagamento:
        return {{CondizioniFatturazione::istruzioneUsoPagamento(), {codice}}};
    case TabellaCodici::Regioni:
        return {righeCon(TabellaCodici::CodiciZona, QStringLiteral("CodiceRegione"), codice),
                righeCon(TabellaCodici::Localita, QStringLiteral("LOREGI"), codice)};
    case TabellaCodici::CodiciZona:
        return {noteCon(QStringLiteral("LELIN1"), codice), tariffeZonaCon(QStringLiteral("TZZONA"), codice),
                righeCon(TabellaCodici::CodiciCap, QStringLiteral("zona"), codice)};
    case TabellaCodici::Filiali:
        return {noteCon(QStringLiteral("LEFILI"), codice), tariffeZonaCon(QStringLiteral("TZFILI"), codice)};
    case TabellaCodici::CodiciCap:
    case TabellaCodici::Localita:
        return {};
    }
    return {};
}

} // namespace tabelle
