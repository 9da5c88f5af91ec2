#pragma once

#include "importo/RegoleImporto.h"
#include "importo/TabellaFattura.h"

#include "db/Recordset.h"
#include "db/Valore.h"

#include <QSet>
#include <functional>
#include <memory>

class CatalogoSpese;
class ColonneFoglio;
class ColonneNota;
class ColonneTariffa;

// Where the invoice runs price their note lines apart (Corsa::Fattura); the
// default is the total run's.
struct PoliticaFattura {
    // The conversion tariff: only the open band priced by weight, on every page,
    // per unit of the client's tariff type (FATIPF, which the selection then
    // delivers): its value from here. Empty: the plain tariff, per quintal.
    std::function<Decimale(const QString &tipoTariffa)> conversione;
    // Freight and VAT rounded (halves to even) before they are stored, the VAT
    // from the rounded freight. False: the VAT from the freight as computed,
    // freight, VAT and commissions stored as the two-decimal column would round
    // them, halves away from zero.
    bool arrotonda = true;
    // The cash-on-delivery commission's maximum.
    RegoleImporto::Massimo massimoContrassegno = RegoleImporto::Massimo::SoloSePositivo;
    // The freight-collect commission; false: 0 on every line.
    bool provvigionePortoAssegnato = true;
    // The cash-on-delivery commission's percentage from FAQTFI (which the
    // selection then delivers) instead of FAPRCO.
    bool percentualeDaQuota = false;
    // Both commissions; false: none on any line.
    bool provvigioni = true;
    // The travel sheets' movements: the sheet's number, date and price (LENRBR,
    // LEDTBD, PrezzoF, which the selection then delivers) on each line. A line of
    // a priced sheet has no service and the VAT of the sheet's price, and is
    // written even when its own freight comes to 0.
    bool foglio = false;
};

// The engine's one row builder over a note selection: notes joined with their
// client's terms and zone-tariff pages (cImportoFattura::ColonneSorgente()), the
// rows of one note together, its pages by branch then page. A row priced above 0
// becomes a work-table row with the two commissions. Block after block, in the
// selection's order.
class PrezzaturaNote
{
public:
    enum class Corsa {
        // The freight dialog: every page that prices the note above 0 (an imposed
        // freight once), the service valued from the charges, the VAT on the
        // freight at four decimals.
        Importo,
        // The invoice runs: the first page that prices the note above 0, the
        // service the note's own (LEIMS1), the rest by the run's PoliticaFattura.
        Fattura,
        // The bordereau value: the pages as Importo, the service as Fattura, by
        // the fixed PoliticaBorderau (the policy given is not used).
        Borderau,
    };

    // The bordereau value's rules: closed bands flat and the open band per 100
    // units on every page (TZFAS not read), the cash-on-delivery commission at
    // FAQTFI percent with a maximum that always applies, no freight-collect
    // commission.
    static const PoliticaFattura PoliticaBorderau;

    PrezzaturaNote(CatalogoSpese &spese, Corsa corsa, PoliticaFattura politica = {});
    ~PrezzaturaNote();
    PrezzaturaNote(const PrezzaturaNote &) = delete;
    PrezzaturaNote &operator=(const PrezzaturaNote &) = delete;

    // Prices the rows of one block; each row priced above 0 goes to `scrivi`. A
    // redelivery (LERICO 'R', when the selection delivers it) has " -  R" after
    // its reference, cut when the mark would not fit.
    void prezza(const Recordset &r, const std::function<void(const TabellaFattura::Riga &)> &scrivi);

private:
    CatalogoSpese &m_spese;
    Corsa m_corsa;
    PoliticaFattura m_politica;
    std::unique_ptr<ColonneNota> m_nota;
    std::unique_ptr<ColonneTariffa> m_tariffa;
    std::unique_ptr<ColonneFoglio> m_foglio;  // with PoliticaFattura::foglio only
    qint64 m_limiteRiportato = 0;
    Parametri m_paginaPrecedente;
    Parametri m_notaScritta;        // Fattura: the last note that got its row
    QSet<QString> m_noteImposte;    // Importo, Borderau: the notes whose imposed freight is written
};
