/*
 * Computes chargeable weights, tariff freight, surcharges, VAT and commissions from values passed
 * in, without touching a database. A weight is made whole, rounded up to a step, raised to the
 * minimum and compared with the volumetric weight; the tariff search then finds the band holding
 * it and may compute it again with that band's own step. Tariffs of several pages are searched
 * page by page, the caller handing the carried limit from one call to the next. A missing value
 * that a calculation cannot do without throws, while an optional minimum, maximum or volume ratio
 * just drops its rule.
 */
#include "importo/RegoleImporto.h"

#include "Errore.h"

namespace spedizioni {

namespace RegoleImporto {

namespace {

[[noreturn]] void valoreMancante(const char *colonna)
{
    throw Errore(ErroreValoreNullo, QStringLiteral("RegoleImporto"),
                 QStringLiteral("Utilizzo non valido di Null: manca il valore di %1.").arg(QLatin1String(colonna)));
}

// The weight raised to the minimum; a NULL minimum raises nothing.
qint64 almenoMinimo(qint64 peso, const std::optional<qint64> &minimo)
{
    return minimo && peso < *minimo ? *minimo : peso;
}

bool aperta(const Fascia &f) { return f.limite && *f.limite == FasciaAperta; }

} // namespace

qint64 PesoTassato(qint64 peso, qint64 passo)
{
    // Weights up to one step, zero included, are charged as a whole step.
    if (peso <= passo)
        return passo;
    // The zero test must stay first, because the remainder by a zero step would be a division by
    // zero.
    if (passo == 0 || peso % passo == 0)
        return peso;
    // With step 50, a weight of 101 gives 101 / 50 = 2, then (2 + 1) * 50 = 150; a weight of 100
    // has already returned unchanged.
    return (peso / passo + 1) * passo;
}

qint64 PesoIntero(const std::optional<Decimale> &peso)
{
    if (!peso)
        valoreMancante("peso");
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
    return peso->intero(Arrotondamento::MetaPari);
}

qint64 CalcoloPeso(const Merce &merce, const CondizioniPeso &condizioni, qint64 passo)
{
    // A zero step means the one in the conditions, which is required only then; if that is zero
    // too, the weights are not rounded to a step.
    if (passo == 0) {
        if (!condizioni.arrotondamento)
            valoreMancante("FAARRO");
        passo = *condizioni.arrotondamento;
    }
    qint64 reale = PesoIntero(merce.peso);
    if (passo != 0)
        reale = PesoTassato(reale, passo);
    // The minimum comes after the step, so the result need not be a multiple of it: 80 with step
    // 50 becomes 100, and a minimum of 120 makes it 120.
    reale = almenoMinimo(reale, condizioni.pesoMinimo);

    qint64 volumetrico = 0;
    // Without a ratio, or with a zero one, the volume may be missing and the real weight decides
    // alone. A volume of 2.5 with ratio 300 gives 750 before step and minimum.
    if (condizioni.rapportoVolume && !condizioni.rapportoVolume->zero()) {
        if (!merce.volume)
            valoreMancante("volume");
        volumetrico = (*merce.volume * *condizioni.rapportoVolume).intero(Arrotondamento::MetaPari);
        if (passo != 0)
            volumetrico = PesoTassato(volumetrico, passo);
        volumetrico = almenoMinimo(volumetrico, condizioni.pesoMinimo);
    }
    return std::max(reale, volumetrico);
}

Decimale PrezzoAlQuintale(qint64 peso, Decimale prezzo)
{
    return Decimale::daIntero(peso) * prezzo / Decimale(100);
}

namespace {

EsitoTariffa prezza(const PaginaTariffa &pagina, const Merce &merce, const CondizioniPeso &condizioni, qint64 peso,
                    qint64 limiteIniziale, bool riarrotondato, const RegolaTariffa &regola)
{
    const bool continuazione = pagina.pagina > 1;
    // The first page starts from 0, a later one from the last limit of the page before.
    std::optional<qint64> inferiore = continuazione ? limiteIniziale : 0;
    for (int k = 0; k < NumeroFasce; ++k) {
        const Fascia &f = pagina.fasce[size_t(k)];
        // The lower limit is excluded and the upper included: with limits 50 and 100, a weight of
        // 50 falls in the first band and 51 in the second. A band without a limit matches nothing,
        // nor does the one after it, which has no lower limit.
        const bool contiene = inferiore && f.limite && *inferiore < peso && peso <= *f.limite;
        if (contiene) {
            // The band's own step can push the weight into a higher band, so the page is searched
            // again from the start: 95 in a band up to 100 with step 60 becomes 120. The flag
            // allows this once, which ends the recursion.
            if (!riarrotondato && f.arrotondamento != 0) {
                const qint64 nuovo = CalcoloPeso(merce, condizioni, f.arrotondamento);
                return prezza(pagina, merce, condizioni, nuovo, limiteIniziale, true, regola);
            }
            if (!f.prezzo)
                valoreMancante("TZTAR");
            bool aPeso = aperta(f);
            // On the first page under this rule the leading bands have a flat price and the rest
            // are priced by weight: with two fixed bands, k = 0 and 1 are flat. On later pages
            // only an open band is priced by weight.
            if (!aPeso && !continuazione && regola.aPeso == PrezzoAPeso::FasceFissePrimaPagina) {
                if (!pagina.fasceFisse)
                    valoreMancante("TZFAS");
                aPeso = k >= *pagina.fasceFisse;
            }
            EsitoTariffa esito;
            esito.peso = peso;
            esito.fascia = k + 1;
            // Multiplied before dividing, so that a per-quintal price stays exact.
            esito.nolo = aPeso ? Decimale::daIntero(peso) * *f.prezzo / regola.divisore : *f.prezzo;
            return esito;
        }
        // The bands after an open band are not used.
        if (k < NumeroFasce - 1 && aperta(f))
            break;
        inferiore = f.limite;
    }
    // With no matching band the result still carries the weight searched for, which is the newly
    // rounded one after a second search.
    EsitoTariffa nessuna;
    nessuna.peso = peso;
    return nessuna;
}

} // namespace

EsitoTariffa CalcoloTariffa(const PaginaTariffa &pagina, const Merce &merce, const CondizioniPeso &condizioni,
                            qint64 peso, qint64 &limiteRiportato, const RegolaTariffa &regola)
{
    // The carried limit is read here as this page's lower limit, before it is overwritten below
    // for the next page.
    const EsitoTariffa esito = prezza(pagina, merce, condizioni, peso, limiteRiportato, false, regola);

    bool apertaPrima = false;
    for (int k = 0; k < NumeroFasce - 1 && !apertaPrima; ++k)
        apertaPrima = aperta(pagina.fasce[size_t(k)]);
    const auto &ultimo = pagina.fasce[NumeroFasce - 1].limite;
    // Zero is carried when an earlier band is open or when the last limit is missing, not positive
    // or open itself.
    limiteRiportato = !apertaPrima && ultimo && *ultimo > 0 && *ultimo < FasciaAperta ? *ultimo : 0;
    return esito;
}

// The match is exact, case included; other texts become Sconosciuta, for which ImportoSpesa
// computes no amount.
TipoSpesa tipoSpesa(QStringView testo)
{
    if (testo == u"Consegna")
        return TipoSpesa::Consegna;
    if (testo == u"Quintale")
        return TipoSpesa::Quintale;
    if (testo == u"Percentuale")
        return TipoSpesa::Percentuale;
    return TipoSpesa::Sconosciuta;
}

Decimale ImportoSpesa(TipoSpesa tipo, Decimale importo, Decimale nolo, qint64 pesoKg)
{
    Decimale valore;
    switch (tipo) {
    case TipoSpesa::Consegna:
        valore = importo;
        break;
    case TipoSpesa::Quintale:
        valore = PrezzoAlQuintale(pesoKg, importo);
        break;
    case TipoSpesa::Percentuale:
        valore = importo * nolo / Decimale(100);
        break;
    case TipoSpesa::Sconosciuta:
        break;
    }
    return valore.arrotonda(4, Arrotondamento::MetaPari);
}

Decimale CalcoloIva(Decimale imponibile, Decimale aliquota)
{
    return imponibile * aliquota / Decimale(100);
}

Decimale CalcoloProvvigione(const std::optional<Decimale> &base, const CondizioniProvvigione &condizioni,
                            Massimo massimo)
{
    if (!condizioni.percentuale)
        valoreMancante("percentuale della provvigione");
    Decimale provvigione = base.value_or(Decimale()) * *condizioni.percentuale / Decimale(100);
    // The minimum is applied before the maximum, so the maximum wins when they conflict: 5 percent
    // of 1000 is 50, a minimum of 60 raises it and a maximum of 55 brings it to 55.
    if (condizioni.minimo && provvigione < *condizioni.minimo)
        provvigione = *condizioni.minimo;
    // A maximum of zero or less caps the commission only with Massimo::Sempre; otherwise it counts
    // as no maximum.
    if (condizioni.massimo && provvigione > *condizioni.massimo
        && (massimo == Massimo::Sempre || *condizioni.massimo > Decimale()))
        provvigione = *condizioni.massimo;
    return provvigione;
}

} // namespace RegoleImporto

} // namespace spedizioni
