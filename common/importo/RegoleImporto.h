#pragma once

#include "Decimale.h"
#include "Errore.h"

#include <QStringView>
#include <array>
#include <optional>

// The pricing rules of a consignment note as plain functions on exact decimals:
// taxable weight, zone-tariff bands, extra charges, VAT and commissions.
// The freight engine, the bordereau value and the invoice runs share them; where
// their rules differ the difference is a parameter. A column that may be NULL is
// an std::optional: a NULL in a comparison makes the comparison fail, a NULL that
// a computation needs raises error 94.
namespace RegoleImporto {

// Upper limit that marks the open band: every weight above the band before it.
constexpr qint64 FasciaAperta = 99999;
constexpr int NumeroFasce = 10;
// "Invalid use of Null", raised when a needed column is NULL.
constexpr long ErroreValoreNullo = NumeroErrore::UsoNonValidoDiNull;

// The weight rounded up to the next multiple of the step; a weight up to one
// step (0 and below included) is charged one full step; step 0 leaves it as is.
qint64 PesoTassato(qint64 peso, qint64 passo);

// Terms of the taxable weight (tabfatturazione FAARRO, FAPEMI, FARAVO).
struct CondizioniPeso {
    std::optional<qint64> arrotondamento;    // kg, 0 = none
    std::optional<qint64> pesoMinimo;        // kg
    std::optional<Decimale> rapportoVolume;  // kg per m3, 0 = volume ignored
};

// Weight (kg) and volume (m3) of a shipment.
struct Merce {
    std::optional<Decimale> peso;
    std::optional<Decimale> volume;
};

// Whole kilograms, halves to the even neighbour; error 94 when NULL.
qint64 PesoIntero(const std::optional<Decimale> &peso);

// Taxable weight: the weight (rounded to the step, raised to the minimum) or the
// volumetric weight, whichever is larger. A step other than 0 replaces FAARRO.
qint64 CalcoloPeso(const Merce &merce, const CondizioniPeso &condizioni, qint64 passo = 0);

// One weight band of a zone-tariff page.
struct Fascia {
    std::optional<qint64> limite;    // upper kg, inclusive; FasciaAperta = open band
    std::optional<Decimale> prezzo;  // flat amount or price per unit of weight
    qint64 arrotondamento = 0;       // the band's own rounding step, 0 = none
};

// One page (row) of a zone tariff (tabzo00f).
struct PaginaTariffa {
    qint64 pagina = 1;                             // TZPAGI; above 1 continues the page before
    std::optional<qint64> fasceFisse;              // TZFAS: leading bands priced flat on page 1
    std::array<Fascia, NumeroFasce> fasce{};       // bands 1..10 (band 10 is TZPES0/TZTAR0/TZARR0)
};

enum class PrezzoAPeso {
    FasceFissePrimaPagina,  // page 1: bands after TZFAS by weight; later pages: the open band only
    SoloFasciaAperta,       // only the open band by weight, on every page; TZFAS not read
};

struct RegolaTariffa {
    PrezzoAPeso aPeso = PrezzoAPeso::FasceFissePrimaPagina;
    Decimale divisore = 100;  // 100 = price per quintal; else a conversion value of the tariff type
};

struct EsitoTariffa {
    Decimale nolo;     // 0 when no band holds the weight
    qint64 peso = 0;   // taxable weight, replaced when the band has a step of its own
    int fascia = 0;    // band that priced (1..10), 0 none
};

// Prices the taxable weight on one tariff page. limiteRiportato is the lower bound
// of band 1 on a continuation page (0 on page 1); on return it holds the bound the
// next page of the same tariff starts from.
EsitoTariffa CalcoloTariffa(const PaginaTariffa &pagina, const Merce &merce, const CondizioniPeso &condizioni,
                            qint64 peso, qint64 &limiteRiportato, const RegolaTariffa &regola = {});

// peso / 100 × prezzo, computed exactly and rounded once (to six decimals unless told).
Decimale PrezzoAlQuintale(qint64 peso, Decimale prezzo, int decimali = Decimale::Decimali);

// --- extra charges ---------------------------------------------------------------
enum class TipoSpesa { Consegna, Quintale, Percentuale, Sconosciuta };

// "Consegna", "Quintale", "Percentuale", compared exactly (case and blanks count).
TipoSpesa tipoSpesa(QStringView testo);

// One extra charge: flat, per quintal of the weight, or a percentage of the freight,
// as currency: computed exactly, rounded once to four decimals, halves to even.
Decimale ImportoSpesa(TipoSpesa tipo, Decimale importo, Decimale nolo, qint64 pesoKg);

// --- VAT and commissions ---------------------------------------------------------
// imponibile × aliquota / 100, computed exactly and rounded once (halves to
// even unless told) to `decimali`: the two of the TotIva column, or six as a plain value.
Decimale CalcoloIva(Decimale imponibile, Decimale aliquota, int decimali = Decimale::Decimali,
                    Arrotondamento modo = Arrotondamento::MetaPari);

struct CondizioniProvvigione {
    std::optional<Decimale> percentuale;  // of the base
    std::optional<Decimale> minimo;
    std::optional<Decimale> massimo;
};

enum class Massimo {
    SoloSePositivo,  // a maximum of 0 sets no maximum
    Sempre,          // a maximum of 0 brings every positive commission to 0
};

// base × percentuale / 100, raised to the minimum, then lowered to the maximum,
// rounded once (halves to even) to `decimali`: two for the commission columns.
// A NULL base counts as 0; a NULL percentage raises error 94.
Decimale CalcoloProvvigione(const std::optional<Decimale> &base, const CondizioniProvvigione &condizioni,
                            Massimo massimo = Massimo::SoloSePositivo, int decimali = Decimale::Decimali);

// A value as a two-decimal column stores it (halves to even).
inline Decimale Colonna2(Decimale valore) { return valore.arrotonda(2, Arrotondamento::MetaPari); }

} // namespace RegoleImporto
