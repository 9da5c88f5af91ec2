/*
 * Turns rows of a query result into the typed terms and tariff page that the pricing works on. The
 * constructors find the column positions in a recordset once, and leggi then picks the values out
 * of a row by those positions, so the row must have the same column layout as that recordset.
 * Columns found through obbligatoria must exist; the others may be absent, and their negative
 * position has to be tested before it is used as an index. NULLs travel on as empty optionals,
 * which leaves it to the pricing rules to decide whether a missing value matters.
 */
#include "importo/RigaSorgente.h"

#include "Errore.h"

namespace ValoriSorgente {

std::optional<Decimale> decimale(const Valore &v)
{
    if (v.nullo())
        return std::nullopt;
    return v.decimale();
}

std::optional<qint64> intero(const Valore &v)
{
    if (v.nullo())
        return std::nullopt;
    return v.intero();
}

} // namespace ValoriSorgente

namespace {

int obbligatoria(const Recordset &r, const char *nome)
{
    const int i = r.indiceCampo(QLatin1String(nome));
    if (i < 0)
        throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("cImportoFattura"),
                     QStringLiteral("Impossibile trovare l'elemento %1 nell'insieme.").arg(QLatin1String(nome)));
    return i;
}

} // namespace

ColonneTariffa::ColonneTariffa(const Recordset &r)
    : faarro(obbligatoria(r, "FAARRO")), fapemi(obbligatoria(r, "FAPEMI")), faravo(obbligatoria(r, "FARAVO")),
      fadirf(obbligatoria(r, "FADIRF")), facodp(obbligatoria(r, "FACODP")), faiva(obbligatoria(r, "FAIVA")),
      faprco(obbligatoria(r, "FAPRCO")), faqtmi(obbligatoria(r, "FAQTMI")), faqtma(obbligatoria(r, "FAQTMA")),
      faprpa(obbligatoria(r, "FAPRPA")), faqmip(obbligatoria(r, "FAQMIP")), faqmap(obbligatoria(r, "FAQMAP")),
      tzpagi(obbligatoria(r, "TZPAGI")), tzfas(obbligatoria(r, "TZFAS")),
      tzfili(r.indiceCampo(QStringLiteral("TZFILI"))), fatipf(r.indiceCampo(QStringLiteral("FATIPF"))),
      faqtfi(r.indiceCampo(QStringLiteral("FAQTFI")))
{
    for (int k = 0; k < RegoleImporto::NumeroFasce; ++k) {
        // The column names end in 1 to 9 and then 0: k = 0 reads TZPES1, k = 8 reads TZPES9 and k
        // = 9, the tenth band, reads TZPES0.
        const QByteArray n = QByteArray::number(k == 9 ? 0 : k + 1);
        tzpes[k] = obbligatoria(r, QByteArray("TZPES" + n).constData());
        tztar[k] = obbligatoria(r, QByteArray("TZTAR" + n).constData());
        tzarr[k] = obbligatoria(r, QByteArray("TZARR" + n).constData());
    }
}

RigaTariffa ColonneTariffa::leggi(const std::vector<Valore> &v) const
{
    using namespace ValoriSorgente;
    RigaTariffa t;
    CondizioniFatturazione &c = t.condizioni;
    c.peso.arrotondamento = intero(v[size_t(faarro)]);
    c.peso.pesoMinimo = intero(v[size_t(fapemi)]);
    c.peso.rapportoVolume = decimale(v[size_t(faravo)]);
    c.dirittoFisso = decimale(v[size_t(fadirf)]);
    if (!v[size_t(facodp)].nullo())
        c.codicePagamento = v[size_t(facodp)].testo();
    c.aliquotaIva = decimale(v[size_t(faiva)]);
    c.contrassegno = {decimale(v[size_t(faprco)]), decimale(v[size_t(faqtmi)]), decimale(v[size_t(faqtma)])};
    c.portoAssegnato = {decimale(v[size_t(faprpa)]), decimale(v[size_t(faqmip)]), decimale(v[size_t(faqmap)])};
    if (fatipf >= 0 && !v[size_t(fatipf)].nullo())
        c.tipoTariffa = v[size_t(fatipf)].testo();
    // Takes its minimum and maximum from contrassegno, so it must come after that one is filled.
    // Without the column all three stay empty.
    if (faqtfi >= 0)
        c.contrassegnoQuota = {decimale(v[size_t(faqtfi)]), c.contrassegno.minimo, c.contrassegno.massimo};

    RegoleImporto::PaginaTariffa &p = t.pagina;
    // A NULL page number reads as 0, not as the default 1 of PaginaTariffa.
    p.pagina = intero(v[size_t(tzpagi)]).value_or(0);
    // A TZFAS that is no number counts as missing; it is an error only where it decides.
    const Valore &fas = v[size_t(tzfas)];
    // Parsed from the text because intero() would raise error 13 on a text that is no number and
    // stop the row here.
    if (!fas.nullo()) {
        if (auto d = Decimale::daTesto(fas.testo()))
            p.fasceFisse = d->intero();
    }
    for (int k = 0; k < RegoleImporto::NumeroFasce; ++k) {
        RegoleImporto::Fascia &f = p.fasce[size_t(k)];
        f.limite = intero(v[size_t(tzpes[k])]);
        f.prezzo = decimale(v[size_t(tztar[k])]);
        // A NULL step means no step of its own, while a NULL limit or price stays empty for the
        // tariff rule to judge.
        f.arrotondamento = intero(v[size_t(tzarr[k])]).value_or(0);
    }
    if (tzfili >= 0)
        t.filiale = v[size_t(tzfili)];
    return t;
}

// The last four columns are optional: a reader must check for a position of 0 or more before
// indexing a row with them.
ColonneNota::ColonneNota(const Recordset &r)
    : lenrlv(obbligatoria(r, "LENRLV")), ledtlv(obbligatoria(r, "LEDTLV")), lecodi(obbligatoria(r, "LECODI")),
      ledest(obbligatoria(r, "LEDEST")), lelocd(obbligatoria(r, "LELOCD")), leprod(obbligatoria(r, "LEPROD")),
      ledeso(obbligatoria(r, "LEDESO")), lerife(obbligatoria(r, "LERIFE")), lerifd(obbligatoria(r, "LERIFD")),
      lecoll(obbligatoria(r, "LECOLL")), lepeso(obbligatoria(r, "LEPESO")), levolu(obbligatoria(r, "LEVOLU")),
      leimsp(obbligatoria(r, "LEIMSP")), leport(obbligatoria(r, "LEPORT")), lecds1(obbligatoria(r, "LECDS1")),
      lenote(obbligatoria(r, "LENOTE")), lecnss(obbligatoria(r, "LECNSS")), letoim(obbligatoria(r, "LETOIM")),
      lefili(r.indiceCampo(QStringLiteral("LEFILI"))), leanlv(r.indiceCampo(QStringLiteral("LEANLV"))),
      lerico(r.indiceCampo(QStringLiteral("LERICO"))),
      leims1(r.indiceCampo(QStringLiteral("LEIMS1")))
{
}

// All three columns are required, so build this only on a selection that delivers the travel
// sheet.
ColonneFoglio::ColonneFoglio(const Recordset &r)
    : lenrbr(obbligatoria(r, "LENRBR")), ledtbd(obbligatoria(r, "LEDTBD")), prezzof(obbligatoria(r, "PrezzoF"))
{
}
