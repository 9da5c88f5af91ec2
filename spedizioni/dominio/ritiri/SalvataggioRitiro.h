#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"
#include "ldv/RigaLdv.h"

#include <memory>

namespace spedizioni {

class ConnessioneLdv;

// Stores a new pickup (SalvaRitiro): a `letve00f` row marked LERITI = 1 and the
// same row in the workstation's RIT work table, numbered from the notes' own
// counter under the same date rule, in one statement. No user, parcel labels,
// cash on delivery or delivery date; freight collected from the consignee
// takes the next immediate-invoice number and its amounts, as a note does.
// Errors come back as `Errore`; nothing is stored then. The connection is kept
// from one pickup to the next; one lost is opened again, and a pickup is never
// stored twice.
class SalvataggioRitiro
{
public:
    explicit SalvataggioRitiro(const ContestoLibreria &contesto);
    ~SalvataggioRitiro();
    SalvataggioRitiro(const SalvataggioRitiro &) = delete;
    SalvataggioRitiro &operator=(const SalvataggioRitiro &) = delete;

    EsitoLdv SalvaRitiro(const NuovaLdv &ritiro);

    // The row a pickup is stored with: a note's row without user, labels, cash on
    // delivery and delivery date, marked as a pickup.
    static RigaLdv riga(const NuovaLdv &ritiro);

    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    std::unique_ptr<ConnessioneLdv> m_conn;
};

} // namespace spedizioni
