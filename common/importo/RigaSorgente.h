#pragma once

#include "importo/RegoleImporto.h"

#include "db/Recordset.h"

#include <optional>

// Invoicing terms of one tariff table (tabfatturazione) as the pricing reads them.
struct CondizioniFatturazione {
    RegoleImporto::CondizioniPeso peso;                    // FAARRO, FAPEMI, FARAVO
    std::optional<Decimale> dirittoFisso;                  // FADIRF
    std::optional<QString> codicePagamento;                // FACODP
    std::optional<Decimale> aliquotaIva;                   // FAIVA
    RegoleImporto::CondizioniProvvigione contrassegno;     // FAPRCO, FAQTMI, FAQTMA
    RegoleImporto::CondizioniProvvigione portoAssegnato;   // FAPRPA, FAQMIP, FAQMAP
    std::optional<QString> tipoTariffa;                    // FATIPF, when the source has it
    // The cash-on-delivery commission with FAQTFI as its percentage (FAQTFI,
    // FAQTMI, FAQTMA), when the source delivers FAQTFI.
    RegoleImporto::CondizioniProvvigione contrassegnoQuota;
};

// Terms joined with one zone-tariff page: what prices a shipment.
struct RigaTariffa {
    CondizioniFatturazione condizioni;
    RegoleImporto::PaginaTariffa pagina;
    Valore filiale;   // TZFILI when the source has it
};

// Column positions of a source recordset, found once per run by name
// (without regard to case); a missing column raises error 3265.
class ColonneTariffa
{
public:
    explicit ColonneTariffa(const Recordset &r);
    RigaTariffa leggi(const std::vector<Valore> &riga) const;

private:
    int faarro, fapemi, faravo, fadirf, facodp, faiva;
    int faprco, faqtmi, faqtma, faprpa, faqmip, faqmap;
    int tzpagi, tzfas, tzfili;
    int fatipf;  // -1 when the source does not deliver it
    int faqtfi;  // -1 when the source does not deliver it
    int tzpes[RegoleImporto::NumeroFasce], tztar[RegoleImporto::NumeroFasce], tzarr[RegoleImporto::NumeroFasce];
};

// The consignment-note columns a statement run reads (letve00f).
class ColonneNota
{
public:
    explicit ColonneNota(const Recordset &r);

    int lenrlv, ledtlv, lecodi, ledest, lelocd, leprod, ledeso, lerife, lerifd;
    int lecoll, lepeso, levolu, leimsp, leport, lecds1, lenote, lecnss, letoim;
    int lefili;   // -1 when the source does not deliver it
    int leanlv;   // likewise
    int lerico;   // likewise
    int leims1;   // likewise
};

// The travel sheet's columns of a full-load selection (vfoglio_fattura): its
// number, date and price.
class ColonneFoglio
{
public:
    explicit ColonneFoglio(const Recordset &r);

    int lenrbr, ledtbd, prezzof;
};

namespace ValoriSorgente {
// NULL stays "no value"; anything else must read as a number (error 13 otherwise).
std::optional<Decimale> decimale(const Valore &v);
std::optional<qint64> intero(const Valore &v);
}
