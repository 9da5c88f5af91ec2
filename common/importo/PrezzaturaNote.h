#pragma once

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
        // service the note's own (LEIMS1), the VAT on the freight as stored.
        Fattura,
        // The full-load run over the travel sheets' movements (LENRBR, LEDTBD and
        // the sheet's price PrezzoF besides the note's columns): as Fattura without
        // the commissions. A line of a priced sheet carries the sheet's number, date
        // and price, no service, and the VAT of the sheet's price; it is written
        // even when its own freight comes to 0.
        CarichiInteri,
    };

    PrezzaturaNote(CatalogoSpese &spese, Corsa corsa);
    ~PrezzaturaNote();
    PrezzaturaNote(const PrezzaturaNote &) = delete;
    PrezzaturaNote &operator=(const PrezzaturaNote &) = delete;

    // Prices the rows of one block; each row priced above 0 goes to `scrivi`. A
    // redelivery (LERICO 'R', when the selection delivers it) has " -  R" after
    // its reference.
    void prezza(const Recordset &r, const std::function<void(const TabellaFattura::Riga &)> &scrivi);

private:
    CatalogoSpese &m_spese;
    Corsa m_corsa;
    std::unique_ptr<ColonneNota> m_nota;
    std::unique_ptr<ColonneTariffa> m_tariffa;
    std::unique_ptr<ColonneFoglio> m_foglio;  // CarichiInteri only
    qint64 m_limiteRiportato = 0;
    Parametri m_paginaPrecedente;
    Parametri m_notaScritta;        // Fattura: the last note that got its row
    QSet<QString> m_noteImposte;    // Importo: the notes whose imposed freight is written
};
