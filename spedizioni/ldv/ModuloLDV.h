#pragma once

#include "ContestoLibreria.h"
#include "ldv/RegistrazioneLdv.h"

#include <QString>
#include <functional>

class Recordset;

namespace spedizioni {

// Stores a consignment note handed over by another library as a ready record
// (a redelivery or a return from held goods): a copy of the record's note under
// the next number, dated today, printed when asked.
// The library keeps one object: its three settings last from one call to the next.
class ModuloLDV
{
public:
    // Prints the note `nota` of the work table `tabellaLavoro`. Plugged in by the
    // printing code; an error it raises reaches the caller of InserisciLdvDaRecord.
    using StampaLdv = std::function<void(const QString &tabellaLavoro, const ChiaveLdv &nota)>;

    explicit ModuloLDV(const ContestoLibreria &contesto);

    bool EmissioneStampaLDV = false;  // print the note once stored
    QString NoteLDV;                  // replaces the record's note text when not empty
    bool Riconsegna = false;          // marks the note as a redelivery (LERICO "R")

    void impostaStampa(StampaLdv stampa) { m_stampa = std::move(stampa); }

    // Stores the note of the current row of `RecNew` (read, never moved). The copy
    // goes into `letve00f` and the workstation's `LDV` work table in one
    // transaction; then it is printed when asked and its work-table row removed.
    // Rows other windows left in the work table are not touched. A failed print
    // leaves the stored note in the work table, waiting to be printed.
    ChiaveLdv InserisciLdvDaRecord(const Recordset &RecNew);

private:
    const ContestoLibreria &m_contesto;
    StampaLdv m_stampa;
};

} // namespace spedizioni
