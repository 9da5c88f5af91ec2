/*
 * Checks the arithmetic that prices a shipment: taxable weight, band price, extra charges, VAT and
 * commissions. Most tests walk a table of cases, each holding its inputs and the expected result.
 * Amounts are written as text and parsed into Decimale, so no binary floating point enters the
 * comparisons. Weight and price are chained as well as tested apart: CalcoloPeso gives the weight
 * that CalcoloTariffa places in a band, and a limit variable passed into that call brings back the
 * bound for the next page. Missing values must end in ErroreValoreNullo where the rule needs them.
 * The last test replays the rows of a data file, one rule per row.
 */
#include "importo/RegoleImporto.h"

#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "Errore.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace RegoleImporto;

namespace {

// The parse result is dereferenced without a check, so the text must be a valid decimal literal.
Decimale D(const char *testo) { return *Decimale::daTesto(QString::fromLatin1(testo)); }

// The price is text so that a case can state it exactly. The step defaults to 0, which means the
// band has no step of its own, so most cases leave it out.
struct FasciaProva {
    qint64 limite;
    const char *prezzo;
    qint64 arrotondamento = 0;
};

// A tariff page with the given bands from band 1 on; the rest stay empty.
PaginaTariffa make_pagina(qint64 pagina, std::optional<qint64> fasceFisse, std::initializer_list<FasciaProva> fasce)
{
    // The bands are filled in order from index 0, so the list must not be longer than p.fasce. A
    // case that needs only the tenth band sets fasce[9] afterwards.
    PaginaTariffa p;
    p.pagina = pagina;
    p.fasceFisse = fasceFisse;
    // Unused bands get explicit zeros rather than NULLs. A limit of 0 marks a band that the
    // pricing skips, while a NULL limit or price is a separate case with its own test.
    for (auto &f : p.fasce)
        f = Fascia{0, Decimale(), 0};
    size_t k = 0;
    for (const FasciaProva &f : fasce)
        p.fasce[k++] = Fascia{f.limite, D(f.prezzo), f.arrotondamento};
    return p;
}

// The demo tariff of client 1, zone 001.
PaginaTariffa tariffa_demo()
{
    // The first two bands are flat and the others are priced per 100 kg: 50 kg cost 10, but 150 kg
    // cost 12 * 150 / 100 = 18.
    return make_pagina(1, 2, {{50, "10"}, {100, "15"}, {200, "12"}, {FasciaAperta, "9"}});
}

// An empty optional stands for a NULL column, which is not the same as 0: a step of 0 leaves the
// weight unrounded, while a NULL step is an error unless the caller supplies another one.
CondizioniPeso make_condizioni(std::optional<qint64> passo, std::optional<qint64> minimo,
                               std::optional<const char *> rapporto)
{
    CondizioniPeso c;
    c.arrotondamento = passo;
    c.pesoMinimo = minimo;
    // Without a ratio the field keeps its initial state, which the cases use as NULL.
    if (rapporto)
        c.rapportoVolume = D(*rapporto);
    return c;
}

// The volume defaults to zero, not to NULL. Tests that need a missing weight or volume build Merce
// directly.
Merce make_merce(const char *peso, const char *volume = "0") { return Merce{D(peso), D(volume)}; }

// A weight is charged whole steps, at least one step; step 0 leaves it alone.
TEST(RegoleImporto, PesoTassato)
{
    // The result is the next multiple of the step, and an exact multiple stays put: with step 10,
    // 1400 stays 1400 and 1401 becomes 1410. Zero and negative weights still pay one step, so -3
    // with step 5 gives 5, but 0 with step 0 stays 0.
    const struct {
        qint64 peso, passo, atteso;
    } casi[] = {
        {0, 5, 5},   {5, 5, 5},    {6, 5, 10},     {12, 10, 20},   {20, 10, 20}, {-3, 5, 5},
        {7, 0, 7},   {0, 0, 0},    {127, 10, 130}, {130, 10, 130}, {7, 10, 10},  {1406, 10, 1410},
        {1401, 10, 1410}, {1400, 10, 1400},
    };
    for (const auto &c : casi)
        EXPECT_EQ(PesoTassato(c.peso, c.passo), c.atteso) << c.peso << " passo " << c.passo;
}

// Taxable weight: step, minimum and volumetric weight, halves to even.
TEST(RegoleImporto, CalcoloPeso)
{
    // The largest of the weight, the volumetric weight and the minimum wins: 0.8 * 250 = 200 beats
    // both 120 and the minimum of 50. A nonzero passo replaces the step in the conditions, so 223
    // becomes 250 with 50 instead of 230 with 10, and it also makes up for a NULL step. Fractions
    // go to whole kilograms with halves to even: 1.25 * 250 = 312.5 gives 312, and 13.5 gives 14.
    // A NULL minimum or ratio simply drops out of the comparison.
    const struct {
        const char *nome;
        CondizioniPeso condizioni;
        Merce merce;
        qint64 passo;
        qint64 atteso;
    } casi[] = {
        {"volume vince", make_condizioni(10, 50, "250"), make_merce("120", "0.8"), 0, 200},
        {"volume senza passo", make_condizioni(0, 0, "300"), make_merce("10", "0.333"), 0, 100},
        {"passo 10", make_condizioni(10, 0, "0"), make_merce("127"), 0, 130},
        {"multiplo", make_condizioni(10, 0, "0"), make_merce("130"), 0, 130},
        {"sotto un passo", make_condizioni(10, 0, "0"), make_merce("7"), 0, 10},
        {"senza passo", make_condizioni(0, 0, "0"), make_merce("127"), 0, 127},
        {"volume 130", make_condizioni(10, 0, "100"), make_merce("120", "1.3"), 0, 130},
        {"minimo", make_condizioni(10, 50, "0"), make_merce("12"), 0, 50},
        {"peso zero", make_condizioni(10, 0, "0"), make_merce("0"), 0, 10},
        {"volume zero", make_condizioni(10, 0, "250"), make_merce("3", "0"), 0, 10},
        {"750", make_condizioni(10, 0, "300"), make_merce("600", "2.5"), 0, 750},
        {"rapporto senza passo", make_condizioni(0, 0, "200"), make_merce("100", "1.5"), 0, 300},
        {"volume metà pari", make_condizioni(0, 0, "250"), make_merce("1", "1.25"), 0, 312},
        {"peso 12,5", make_condizioni(0, 0, "0"), make_merce("12.5"), 0, 12},
        {"peso 13,5", make_condizioni(0, 0, "0"), make_merce("13.5"), 0, 14},
        {"passo di fascia", make_condizioni(10, 0, "0"), make_merce("223"), 50, 250},
        {"passo 50 su 120", make_condizioni(10, 0, "0"), make_merce("120"), 50, 150},
        {"minimo nullo", make_condizioni(10, std::nullopt, "0"), make_merce("12"), 0, 20},
        {"rapporto nullo", make_condizioni(10, 0, std::nullopt), make_merce("12", "9"), 0, 20},
        {"passo nullo sostituito", make_condizioni(std::nullopt, 0, "0"), make_merce("12"), 5, 15},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CalcoloPeso(c.merce, c.condizioni, c.passo), c.atteso) << c.nome;
}

// A NULL that the weight needs stops the computation.
TEST(RegoleImporto, CalcoloPesoValoriMancanti)
{
    // The step is NULL and no band step is passed to replace it, so there is nothing to round
    // with.
    EXPECT_EQ(numeroErrore([] { CalcoloPeso(make_merce("12"), make_condizioni(std::nullopt, 0, "0")); }),
              ErroreValoreNullo);
    // The actual weight is needed even when a volume is present.
    EXPECT_EQ(numeroErrore([] { CalcoloPeso(Merce{std::nullopt, D("1")}, make_condizioni(10, 0, "0")); }),
              ErroreValoreNullo);
    // A ratio of 250 makes the volume necessary; the weight of 1 alone is not enough.
    EXPECT_EQ(numeroErrore([] { CalcoloPeso(Merce{D("1"), std::nullopt}, make_condizioni(10, 0, "250")); }),
              ErroreValoreNullo);
    // Without a volume ratio a missing volume is never read.
    EXPECT_EQ(CalcoloPeso(Merce{D("12"), std::nullopt}, make_condizioni(10, 0, "0")), 20);
}

// One pricing case. limiteIniziale is the limit handed in from the previous page and limiteFinale
// the value expected in the same variable after the call. pesoTassato is the weight after any band
// step, so it can exceed what CalcoloPeso returned. fascia counts from 1, and 0 means that no band
// held the weight, in which case the freight is 0.
struct CasoTariffa {
    const char *nome;
    PaginaTariffa pagina;
    CondizioniPeso condizioni;
    const char *peso;
    qint64 limiteIniziale;
    RegolaTariffa regola;
    const char *nolo;
    qint64 pesoTassato;
    int fascia;
    qint64 limiteFinale;
};

// Band pricing of one page: flat or per quintal by TZFAS, the open band, a band's
// own step, continuation pages and the limit carried to the next page.
TEST(RegoleImporto, CalcoloTariffa)
{
    const auto senzaPasso = make_condizioni(0, 0, "0");
    // Used where a band has its own step. 223 kg round to 230 and fall in band 3, whose step of 50
    // then gives 250, priced 16 * 250 / 100 = 40. The new weight can leave its band: 120 becomes
    // 150 through band 1's step of 50, passes the limit of 130 and lands in band 2. Band 2's step
    // of 7 is not applied, or the weight would no longer be 150.
    const auto passo10 = make_condizioni(10, 0, "0");
    // With this rule closed bands are flat even though TZFAS is 0 in those cases, and only the
    // open band depends on weight. The second member is the divisor: 250 kg at 9 cost 9 * 250 /
    // 100 = 22.5.
    const RegolaTariffa borderau{PrezzoAPeso::SoloFasciaAperta, 100};
    // The same rule with a divisor of 1000: 2500 kg at 30 cost 75.
    const RegolaTariffa conversione{PrezzoAPeso::SoloFasciaAperta, 1000};
    // All ten bands are closed, so 950 kg pay band 10's flat price and the limit of 1000 is still
    // handed on.
    const auto dieciFasce = make_pagina(1, 10, {{100, "1"}, {200, "2"}, {300, "3"}, {400, "4"}, {500, "5"},
                                                {600, "6"}, {700, "7"}, {800, "8"}, {900, "9"}, {1000, "10"}});
    // Only the tenth band is set, because its limit is the one carried to the next page.
    auto fasciaDieci = [](qint64 pagina, qint64 limite, const char *prezzo) {
        PaginaTariffa p = make_pagina(pagina, 0, {});
        p.fasce[9] = Fascia{limite, D(prezzo), 0};
        return p;
    };
    // Lower bounds are exclusive and upper bounds inclusive: 50 kg are in band 1, 51 kg in band 2,
    // and 0 kg in none. An empty rule uses TZFAS as the number of flat bands, but the open band is
    // priced by weight even within that number, and it hides the bands after it. On page 2 the
    // incoming limit is the first lower bound: 900 kg find no band after 1000 but do after 0.
    // There a closed band is flat even with TZFAS 0, so 1200 kg pay 30.
    const CasoTariffa casi[] = {
        {"50 kg fascia 1 fissa", tariffa_demo(), senzaPasso, "50", 0, {}, "10", 50, 1, 0},
        {"51 kg fascia 2 fissa", tariffa_demo(), senzaPasso, "51", 0, {}, "15", 51, 2, 0},
        {"150 kg al quintale", tariffa_demo(), senzaPasso, "150", 0, {}, "18", 150, 3, 0},
        {"5000 kg fascia aperta", tariffa_demo(), senzaPasso, "5000", 0, {}, "450", 5000, 4, 0},
        {"limite di fascia", tariffa_demo(), senzaPasso, "100", 0, {}, "15", 100, 2, 0},
        {"oltre ogni limite", make_pagina(1, 2, {{50, "10"}, {100, "15"}}), senzaPasso, "101", 0, {}, "0", 101, 0, 0},
        {"oltre 99999", tariffa_demo(), senzaPasso, "100000", 0, {}, "0", 100000, 0, 0},
        {"peso zero", tariffa_demo(), senzaPasso, "0", 0, {}, "0", 0, 0, 0},
        {"TZFAS 0 fascia 1", make_pagina(1, 0, {{50, "10"}, {100, "15"}}), senzaPasso, "40", 0, {}, "4", 40, 1, 0},
        {"TZFAS 3 fascia 3 fissa", make_pagina(1, 3, {{10, "1"}, {20, "2"}, {30, "3"}, {40, "4"}}), senzaPasso,
         "25", 0, {}, "3", 25, 3, 0},
        {"TZFAS 3 fascia 4 al quintale", make_pagina(1, 3, {{10, "1"}, {20, "2"}, {30, "3"}, {40, "4"}}),
         senzaPasso, "35", 0, {}, "1.4", 35, 4, 0},
        {"TZFAS 10 fascia 10 fissa", dieciFasce, senzaPasso, "950", 0, {}, "10", 950, 10, 1000},
        {"TZFAS 10 aperta al quintale", make_pagina(1, 10, {{50, "10"}, {FasciaAperta, "9"}}), senzaPasso, "300",
         0, {}, "27", 300, 2, 0},
        {"TZFAS 9 fascia 1", make_pagina(1, 9, {{50, "10"}, {100, "15"}, {FasciaAperta, "12"}}), senzaPasso, "40",
         0, {}, "10", 40, 1, 0},
        {"TZFAS 9 fascia 2", make_pagina(1, 9, {{50, "10"}, {100, "15"}, {FasciaAperta, "12"}}), senzaPasso, "80",
         0, {}, "15", 80, 2, 0},
        {"TZFAS 9 aperta", make_pagina(1, 9, {{50, "10"}, {100, "15"}, {FasciaAperta, "12"}}), senzaPasso, "150",
         0, {}, "18", 150, 3, 0},
        {"passo di fascia 50", make_pagina(1, 1, {{100, "10"}, {200, "12"}, {300, "16", 50}, {FasciaAperta, "9"}}),
         passo10, "223", 0, {}, "40", 250, 3, 0},
        {"passo di fascia cambia fascia", make_pagina(1, 0, {{50, "10", 20}, {100, "15"}}), make_condizioni(5, 0, "0"),
         "45", 0, {}, "9", 60, 2, 0},
        {"seconda fascia senza nuovo passo", make_pagina(1, 0, {{130, "10", 50}, {200, "12", 7}}), passo10, "120", 0,
         {}, "18", 150, 2, 0},
        {"aperta nasconde le seguenti", make_pagina(1, 5, {{50, "10"}, {FasciaAperta, "9"}, {200, "99"}}),
         senzaPasso, "150", 0, {}, "13.5", 150, 2, 0},
        {"fascia vuota saltata", make_pagina(1, 5, {{50, "10"}, {0, "99"}, {200, "12"}}), senzaPasso, "30", 0, {},
         "10", 30, 1, 0},
        {"dopo fascia vuota", make_pagina(1, 5, {{50, "10"}, {0, "99"}, {200, "12"}}), senzaPasso, "60", 0, {},
         "12", 60, 3, 0},
        {"prima pagina riporta 1000", fasciaDieci(1, 1000, "20"), senzaPasso, "1200", 0, {}, "0", 1200, 0, 1000},
        {"1000 kg sulla prima pagina", fasciaDieci(1, 1000, "20"), senzaPasso, "1000", 0, {}, "200", 1000, 10,
         1000},
        {"seconda pagina da 1000", make_pagina(2, 0, {{1500, "30"}}), senzaPasso, "1200", 1000, {}, "30", 1200, 1, 0},
        {"1001 kg seconda pagina", make_pagina(2, 0, {{1500, "30"}}), senzaPasso, "1001", 1000, {}, "30", 1001, 1, 0},
        {"seconda pagina sotto il limite", make_pagina(2, 0, {{1500, "30"}}), senzaPasso, "900", 1000, {}, "0", 900,
         0, 0},
        {"seconda pagina da zero", make_pagina(2, 0, {{1500, "30"}}), senzaPasso, "900", 0, {}, "30", 900, 1, 0},
        {"seconda pagina aperta al quintale", make_pagina(2, 9, {{1500, "30"}, {FasciaAperta, "2"}}), senzaPasso,
         "2000", 0, {}, "40", 2000, 2, 0},
        {"TZPES0 99999 non riporta", fasciaDieci(1, FasciaAperta, "1"), senzaPasso, "10", 0, {}, "0.1", 10, 10, 0},
        {"fascia aperta non riporta", [] {
             // Built in place because both the first and the tenth band are needed, and
             // make_pagina fills only consecutive bands.
             PaginaTariffa p = make_pagina(1, 0, {{FasciaAperta, "1"}});
             // This limit would be carried if band 1 were not open; the case expects the variable
             // to stay 0.
             p.fasce[9] = Fascia{1000, D("5"), 0};
             return p;
         }(), senzaPasso, "10", 0, {}, "0.1", 10, 1, 0},
        {"borderò 100", make_pagina(1, 0, {{100, "10"}, {200, "18"}, {FasciaAperta, "9"}}), senzaPasso, "100", 0,
         borderau, "10", 100, 1, 0},
        {"borderò 101", make_pagina(1, 0, {{100, "10"}, {200, "18"}, {FasciaAperta, "9"}}), senzaPasso, "101", 0,
         borderau, "18", 101, 2, 0},
        {"borderò 250", make_pagina(1, 0, {{100, "10"}, {200, "18"}, {FasciaAperta, "9"}}), senzaPasso, "250", 0,
         borderau, "22.5", 250, 3, 0},
        {"conversione", make_pagina(1, 0, {{100, "10"}, {FasciaAperta, "30"}}), senzaPasso, "2500", 0, conversione,
         "75", 2500, 2, 0},
    };
    for (const CasoTariffa &c : casi) {
        const Merce merce = make_merce(c.peso);
        // A fresh copy for each case, since CalcoloTariffa writes to it and a carried limit must
        // not reach the next case.
        qint64 limite = c.limiteIniziale;
        // The weight passed in uses only the general step. The goods and conditions go along too,
        // so that the weight can be worked out again when the chosen band has a step of its own.
        const EsitoTariffa e =
            CalcoloTariffa(c.pagina, merce, c.condizioni, CalcoloPeso(merce, c.condizioni), limite, c.regola);
        EXPECT_EQ(e.nolo, D(c.nolo)) << c.nome << ": " << e.nolo.testo().toStdString();
        EXPECT_EQ(e.peso, c.pesoTassato) << c.nome;
        EXPECT_EQ(e.fascia, c.fascia) << c.nome;
        EXPECT_EQ(limite, c.limiteFinale) << c.nome;
    }
}

// A NULL band price or TZFAS stops the pricing where it decides; a NULL limit never holds.
TEST(RegoleImporto, CalcoloTariffaValoriMancanti)
{
    const auto c = make_condizioni(0, 0, "0");
    qint64 limite = 0;
    PaginaTariffa senzaPrezzo = tariffa_demo();
    // 20 kg fall in band 1, so its missing price is the one needed.
    senzaPrezzo.fasce[0].prezzo.reset();
    EXPECT_EQ(numeroErrore([&] { CalcoloTariffa(senzaPrezzo, make_merce("20"), c, 20, limite); }), ErroreValoreNullo);

    PaginaTariffa senzaFas = tariffa_demo();
    // For a closed band TZFAS decides between flat and per quintal, so the price cannot be formed
    // without it.
    senzaFas.fasceFisse.reset();
    EXPECT_EQ(numeroErrore([&] { CalcoloTariffa(senzaFas, make_merce("20"), c, 20, limite); }), ErroreValoreNullo);
    // The open band never asks for TZFAS.
    EXPECT_EQ(CalcoloTariffa(senzaFas, make_merce("300"), c, 300, limite).nolo, D("27"));

    PaginaTariffa senzaLimite = tariffa_demo();
    senzaLimite.fasce[1].limite.reset();
    // Band 2 has no limit and band 3 no lower bound: neither holds 150.
    const EsitoTariffa e = CalcoloTariffa(senzaLimite, make_merce("150"), c, 150, limite);
    // Band 4 does not catch the weight either, because it starts above band 3's limit of 200. The
    // outcome is an ordinary "no band", not an error.
    EXPECT_EQ(e.fascia, 0);
    EXPECT_TRUE(e.nolo.zero());
}

// Extra charges by kind, compared exactly, as currency (4 decimals, halves to even).
TEST(RegoleImporto, ImportoSpesa)
{
    // The kind must match exactly: a different case, surrounding blanks or an empty text yield 0
    // rather than an error. Quintale charges 3 * 250 / 100 = 7.5. The small percentages land on
    // ties at the fourth decimal: 2.5 % of 0.01 is 0.00025 and goes down to 0.0002, while 1.5 % is
    // 0.00015 and goes up to the same value.
    const struct {
        const char *tipo;
        const char *importo;
        const char *nolo;
        qint64 peso;
        const char *atteso;
    } casi[] = {
        {"Consegna", "5", "100", 250, "5"},
        {"Quintale", "3", "100", 250, "7.5"},
        {"Percentuale", "10", "85.50", 0, "8.55"},
        {"consegna", "5", "100", 250, "0"},
        {"QUINTALE", "3", "100", 250, "0"},
        {" Quintale ", "3", "100", 250, "0"},
        {"", "3", "100", 250, "0"},
        {"Percentuale", "2.5", "0.01", 0, "0.0002"},
        {"Percentuale", "1.5", "0.01", 0, "0.0002"},
        {"Percentuale", "3.5", "0.01", 0, "0.0004"},
        {"Quintale", "0.01", "0", 1, "0.0001"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ImportoSpesa(tipoSpesa(QString::fromLatin1(c.tipo)), D(c.importo), D(c.nolo), c.peso), D(c.atteso))
            << c.tipo << " " << c.importo;
}

// VAT on freight, charge and fixed fee; the two-decimal column rounds halves to even.
TEST(RegoleImporto, CalcoloIva)
{
    // esatta is what CalcoloIva returns and colonna the same amount after Colonna2. The two differ
    // only on ties here: 20 % of 0.625 is 0.125 and is stored as 0.12, while 20 % of 1.875 is
    // 0.375 and is stored as 0.38.
    const struct {
        const char *imponibile;
        const char *aliquota;
        const char *esatta;
        const char *colonna;
    } casi[] = {
        {"112", "22", "24.64", "24.64"},     // freight 100 + charge 10 + fee 2
        {"112.5", "22", "24.75", "24.75"},   // 100 + 10 + 2.50
        {"115", "20", "23", "23"},           // 100 + 10 + 5
        {"0.625", "20", "0.125", "0.12"},
        {"1.875", "20", "0.375", "0.38"},
        {"100", "0", "0", "0"},
    };
    // Both stages are checked, so a rounding to two decimals that crept into CalcoloIva itself
    // would show up in the first comparison.
    for (const auto &c : casi) {
        const Decimale iva = CalcoloIva(D(c.imponibile), D(c.aliquota));
        EXPECT_EQ(iva, D(c.esatta)) << c.imponibile;
        EXPECT_EQ(Colonna2(iva), D(c.colonna)) << c.imponibile;
    }
}

// Commissions: percentage of the base, minimum first, maximum last; a maximum of 0
// is no maximum for the engine and brings the commission to 0 for the variants that apply it.
TEST(RegoleImporto, CalcoloProvvigione)
{
    using O = std::optional<Decimale>;
    // 2 % of 1000 is 20, which a maximum of 15 cuts to 15. The order matters when the limits
    // cross: 1.5 % gives 15, the minimum raises it to 25, and the maximum of 20 has the last word.
    // A NULL base counts as 0, so the minimum of 5 is still due. NULL limits do not apply under
    // either expectation shown, unlike a maximum of 0 with Massimo::Sempre.
    const struct {
        const char *nome;
        O base;
        CondizioniProvvigione condizioni;
        Massimo massimo;
        const char *atteso;
    } casi[] = {
        {"massimo 15", D("1000"), {D("2"), D("5"), D("15")}, Massimo::SoloSePositivo, "15"},
        {"massimo 0", D("1000"), {D("2"), D("5"), D("0")}, Massimo::SoloSePositivo, "20"},
        {"senza contrassegno", D("0"), {D("2"), D("5"), D("15")}, Massimo::SoloSePositivo, "5"},
        {"base nulla", std::nullopt, {D("2"), D("5"), D("15")}, Massimo::SoloSePositivo, "5"},
        {"1,5 per cento", D("1000"), {D("1.5"), D("0"), D("0")}, Massimo::SoloSePositivo, "15"},
        {"minimo 20", D("1000"), {D("1.5"), D("20"), D("0")}, Massimo::SoloSePositivo, "20"},
        {"minimo 5 massimo 10", D("1000"), {D("1.5"), D("5"), D("10")}, Massimo::SoloSePositivo, "10"},
        {"minimo oltre il massimo", D("1000"), {D("1.5"), D("25"), D("20")}, Massimo::SoloSePositivo, "20"},
        {"massimo 0 sempre", D("1000"), {D("1.5"), D("0"), D("0")}, Massimo::Sempre, "0"},
        {"massimo 0 sempre, borderò", D("1000"), {D("2"), D("5"), D("0")}, Massimo::Sempre, "0"},
        {"borderò 15", D("1000"), {D("2"), D("5"), D("15")}, Massimo::Sempre, "15"},
        {"borderò senza contrassegno", std::nullopt, {D("2"), D("5"), D("15")}, Massimo::Sempre, "5"},
        {"limiti nulli", D("1000"), {D("2"), std::nullopt, std::nullopt}, Massimo::Sempre, "20"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CalcoloProvvigione(c.base, c.condizioni, c.massimo), D(c.atteso)) << c.nome;

    // Only the percentage is indispensable: without it the minimum and maximum are not used as a
    // fallback.
    EXPECT_EQ(numeroErrore([] { CalcoloProvvigione(D("10"), {std::nullopt, D("1"), D("2")}); }), ErroreValoreNullo);
}

// Each rule's product and quotient rounded once, against the exact results of
// Python's decimal module (dati/regole_importo.py): 1,50 % of 0,8233 is 0,0123, not 0,0124;
// 803,057176 m3 at 118,966 kg/m3 weigh 95 537 kg, not 95 536.
TEST(RegoleImporto, UnSoloArrotondamento)
{
    QFile file(DatabaseDiProva::percorsoSorgenti(QStringLiteral("common/importo/tests/dati/regole_importo.txt")));
    // ASSERT ends the test here, since nothing below makes sense without the rows.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // An empty or truncated file would otherwise let the loop pass after checking little or
    // nothing.
    ASSERT_GT(righe.size(), 1000);
    const auto d = [](const QString &t) { return *Decimale::daTesto(t); };
    // A dash in the data stands for NULL, used for the minimum and maximum of a commission.
    const auto facoltativo = [&](const QString &t) { return t == u"-" ? std::nullopt : std::optional(d(t)); };
    for (const QString &riga : righe) {
        // The first field selects the rule, the last is the expected result, and those between are
        // the arguments in the order used below.
        const QStringList c = riga.split(u'|');
        Decimale ottenuto;
        // Each branch isolates one calculation. The W rows pass a zero weight, step and minimum,
        // so only volume times ratio, rounded to whole kilograms, can decide the result. In the C
        // rows an A selects Massimo::Sempre, and other text selects SoloSePositivo. An unknown
        // letter fails the test at once instead of being skipped.
        if (c[0] == u"Q")
            ottenuto = ImportoSpesa(TipoSpesa::Quintale, d(c[1]), Decimale(), c[2].toLongLong());
        else if (c[0] == u"P")
            ottenuto = ImportoSpesa(TipoSpesa::Percentuale, d(c[1]), d(c[2]), 0);
        else if (c[0] == u"K")
            ottenuto = PrezzoAlQuintale(c[1].toLongLong(), d(c[2]));
        else if (c[0] == u"V")
            ottenuto = CalcoloIva(d(c[1]), d(c[2]), c[3].toInt());
        else if (c[0] == u"C")
            ottenuto = CalcoloProvvigione(d(c[1]), {d(c[2]), facoltativo(c[3]), facoltativo(c[4])},
                                          c[5] == u"A" ? Massimo::Sempre : Massimo::SoloSePositivo, c[6].toInt());
        else if (c[0] == u"W")
            ottenuto = Decimale::daIntero(CalcoloPeso({Decimale(), d(c[1])}, {0, 0, d(c[2])}));
        else
            FAIL() << riga.toStdString();
        EXPECT_EQ(ottenuto, d(c.last())) << riga.toStdString() << " -> " << ottenuto.testo().toStdString();
    }
}

} // namespace
