/*
 * Works out chargeable weight, freight, extra charges, VAT and commission from the values passed
 * in, with no database access and no state of its own. The weight from CalcoloPeso() goes into
 * CalcoloTariffa(), which may compute it again with a band's own rounding step. The only thing
 * carried between calls is the limit that the caller hands from one tariff page to the next. A
 * required value that is missing raises an error instead of counting as 0.
 */
#include "importo/RegoleImporto.h"

#include "Errore.h"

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

// Rounds up to a multiple of the step, and to one step at least: with step 10, 7 gives 10, 20
// stays 20 and 23 gives (2 + 1) * 10 = 30. Step 0 must be caught before the remainder, which would
// divide by it.
qint64 PesoTassato(qint64 peso, qint64 passo)
{
    if (peso <= passo)
        return passo;
    if (passo == 0 || peso % passo == 0)
        return peso;
    return (peso / passo + 1) * passo;
}

qint64 PesoIntero(const std::optional<Decimale> &peso)
{
    if (!peso)
        valoreMancante("peso");
    // Halves go to the even number: 12.5 gives 12, 13.5 gives 14.
    return peso->intero(Arrotondamento::MetaPari);
}

// The larger of the real and the volume weight. Each is rounded to the step first and raised to
// the minimum after, so the result need not be a multiple of the step: 23 with step 10 and minimum
// 35 gives 30, then 35. A step of 0 stands for the client's own, which must then be present.
qint64 CalcoloPeso(const Merce &merce, const CondizioniPeso &condizioni, qint64 passo)
{
    if (passo == 0) {
        if (!condizioni.arrotondamento)
            valoreMancante("FAARRO");
        passo = *condizioni.arrotondamento;
    }
    qint64 reale = PesoIntero(merce.peso);
    if (passo != 0)
        reale = PesoTassato(reale, passo);
    reale = almenoMinimo(reale, condizioni.pesoMinimo);

    qint64 volumetrico = 0;
    // Without a ratio the volume weight stays 0 and the volume itself may be missing.
    if (condizioni.rapportoVolume && !condizioni.rapportoVolume->zero()) {
        if (!merce.volume)
            valoreMancante("volume");
        // Made whole before the step applies: volume 1.5 at ratio 300 gives 450.
        volumetrico = Decimale::moltiplicaDividi(*merce.volume, *condizioni.rapportoVolume, Decimale(1), 0).intero();
        if (passo != 0)
            volumetrico = PesoTassato(volumetrico, passo);
        volumetrico = almenoMinimo(volumetrico, condizioni.pesoMinimo);
    }
    return std::max(reale, volumetrico);
}

Decimale PrezzoAlQuintale(qint64 peso, Decimale prezzo, int decimali)
{
    // The price is per 100 units of weight: 250 at 12.40 gives 31.00.
    return Decimale::moltiplicaDividi(Decimale::daIntero(peso), prezzo, Decimale(100), decimali);
}

namespace {

// Finds the band that holds the weight, its lower limit excluded and its upper one included: with
// limits 50 and 100, a weight of 50 is in the first band and 51 in the second.
EsitoTariffa prezza(const PaginaTariffa &pagina, const Merce &merce, const CondizioniPeso &condizioni, qint64 peso,
                    qint64 limiteIniziale, bool riarrotondato, const RegolaTariffa &regola)
{
    const bool continuazione = pagina.pagina > 1;
    // The first page starts from 0, so a weight of 0 fits no band; later pages start where the
    // previous one ended.
    std::optional<qint64> inferiore = continuazione ? limiteIniziale : 0;
    for (int k = 0; k < NumeroFasce; ++k) {
        const Fascia &f = pagina.fasce[size_t(k)];
        const bool contiene = inferiore && f.limite && *inferiore < peso && peso <= *f.limite;
        if (contiene) {
            // A band with its own step has the weight computed again from the goods and the search
            // restarted, since the new weight can belong to another band. The flag allows this
            // once, or two such bands could send the search round without end.
            if (!riarrotondato && f.arrotondamento != 0) {
                const qint64 nuovo = CalcoloPeso(merce, condizioni, f.arrotondamento);
                return prezza(pagina, merce, condizioni, nuovo, limiteIniziale, true, regola);
            }
            if (!f.prezzo)
                valoreMancante("TZTAR");
            bool aPeso = aperta(f);
            if (!aPeso && !continuazione && regola.aPeso == PrezzoAPeso::FasceFissePrimaPagina) {
                if (!pagina.fasceFisse)
                    valoreMancante("TZFAS");
                // k counts from 0: with 2 fixed bands, the first two charge their price flat and
                // the third charges by weight.
                aPeso = k >= *pagina.fasceFisse;
            }
            EsitoTariffa esito;
            esito.peso = peso;
            esito.fascia = k + 1;
            esito.nolo = aPeso ? Decimale::moltiplicaDividi(Decimale::daIntero(peso), *f.prezzo, regola.divisore)
                               : *f.prezzo;
            return esito;
        }
        // The bands after an open band are not used.
        if (k < NumeroFasce - 1 && aperta(f))
            break;
        // A missing limit rules out this band and also the next, which then has no lower limit.
        inferiore = f.limite;
    }
    EsitoTariffa nessuna;
    nessuna.peso = peso;
    return nessuna;
}

} // namespace

EsitoTariffa CalcoloTariffa(const PaginaTariffa &pagina, const Merce &merce, const CondizioniPeso &condizioni,
                            qint64 peso, qint64 &limiteRiportato, const RegolaTariffa &regola)
{
    // Must come before the carried limit is overwritten below, since this page still needs the
    // previous page's value.
    const EsitoTariffa esito = prezza(pagina, merce, condizioni, peso, limiteRiportato, false, regola);

    bool apertaPrima = false;
    for (int k = 0; k < NumeroFasce - 1 && !apertaPrima; ++k)
        apertaPrima = aperta(pagina.fasce[size_t(k)]);
    const auto &ultimo = pagina.fasce[NumeroFasce - 1].limite;
    // Only a page whose last band is closed, with no open band before it, passes its limit on: if
    // it ends at 1000, the next page starts above 1000. Otherwise the next page starts from 0.
    // Pages must therefore be priced in order.
    limiteRiportato = !apertaPrima && ultimo && *ultimo > 0 && *ultimo < FasciaAperta ? *ultimo : 0;
    return esito;
}

// The match is exact, case included; any other text becomes Sconosciuta, which ImportoSpesa()
// prices at 0.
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

// Consegna ignores freight and weight, Quintale uses the weight and Percentuale the freight: 10
// percent on a freight of 85 gives 8.5.
Decimale ImportoSpesa(TipoSpesa tipo, Decimale importo, Decimale nolo, qint64 pesoKg)
{
    constexpr int decimali = 4;
    switch (tipo) {
    case TipoSpesa::Consegna:
        return importo.arrotonda(decimali, Arrotondamento::MetaPari);
    case TipoSpesa::Quintale:
        return PrezzoAlQuintale(pesoKg, importo, decimali);
    case TipoSpesa::Percentuale:
        return Decimale::moltiplicaDividi(importo, nolo, Decimale(100), decimali);
    case TipoSpesa::Sconosciuta:
        break;
    }
    return Decimale();
}

Decimale CalcoloIva(Decimale imponibile, Decimale aliquota, int decimali, Arrotondamento modo)
{
    // Rounded once, in the caller's mode: 80.75 at 22 percent is 17.765, which at two decimals
    // gives 17.76 with halves to even and 17.77 with halves away from zero.
    return Decimale::moltiplicaDividi(imponibile, aliquota, Decimale(100), decimali, modo);
}

// A missing base counts as 0 and can still earn the minimum; a missing percentage raises the
// error.
Decimale CalcoloProvvigione(const std::optional<Decimale> &base, const CondizioniProvvigione &condizioni,
                            Massimo massimo, int decimali)
{
    if (!condizioni.percentuale)
        valoreMancante("percentuale della provvigione");
    // Rounded before the limits: the same as after, for limits of no more decimals.
    Decimale provvigione =
        Decimale::moltiplicaDividi(base.value_or(Decimale()), *condizioni.percentuale, Decimale(100), decimali);
    // The minimum comes first, so where the two limits cross the maximum wins: minimum 5 and
    // maximum 4 give 4.
    if (condizioni.minimo && provvigione < *condizioni.minimo)
        provvigione = *condizioni.minimo;
    // Unless the mode is Sempre, a maximum of 0 or less sets no limit; with Sempre, a maximum of 0
    // brings a positive commission down to 0.
    if (condizioni.massimo && provvigione > *condizioni.massimo
        && (massimo == Massimo::Sempre || *condizioni.massimo > Decimale()))
        provvigione = *condizioni.massimo;
    // Rounded again because a limit may have replaced the amount with more decimals: 2.505 becomes
    // 2.50 at two.
    return provvigione.arrotonda(decimali, Arrotondamento::MetaPari);
}

} // namespace RegoleImporto
