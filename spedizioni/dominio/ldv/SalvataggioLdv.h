#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"
#include "ldv/RigaLdv.h"

#include <QString>
#include <memory>
#include <optional>

namespace spedizioni {

class ConnessioneLdv;

// Numbers and stores a new consignment note typed on the entry window: the row
// in `letve00f`, the same row in the workstation's `LDV` work table (from which
// the print reads it) and the counters, in one transaction. Errors come back as
// `Errore` with number, source and an Italian description; nothing is stored then.
// One object keeps its connection and prepared statements for the notes it stores.
// A connection lost at any statement of a save is opened again and the save tried
// again through `ConnessioneLdv`: a note is never stored twice.
class SalvataggioLdv
{
public:
    explicit SalvataggioLdv(const ContestoLibreria &contesto);
    ~SalvataggioLdv();
    SalvataggioLdv(const SalvataggioLdv &) = delete;
    SalvataggioLdv &operator=(const SalvataggioLdv &) = delete;

    // When the connection could not be opened again after a lost one, the save's
    // outcome is unknown until the next save of this workstation (this object or
    // another, the program started again), which first looks its token up: when
    // `nota` holds the note sent then, a note found is the one returned;
    // otherwise `nota` is stored as a new note and the esito's
    // `avvisoPrecedente` tells what became of the earlier one.
    EsitoLdv AssegnaCampiDatabase(const NuovaLdv &nota);

    // What became of this workstation's last note whose outcome stayed unknown,
    // looked up now, as the entry window tells it on opening; empty when no
    // outcome was unknown.
    static QString esitoSospeso(const ContestoLibreria &contesto);

    // The row `nota` is stored with: every column RegistrazioneLdv stores, the
    // number and the immediate invoice left for the save to fill. A value typed
    // that is no value of its column stops here, with nothing written.
    static RigaLdv riga(const NuovaLdv &nota);

    // Stores `riga`, made from `nota`, through `conn`, taking `segnacolli`
    // parcel labels when given; freight collected from the consignee takes an
    // immediate-invoice number and its amounts, the client's VAT rate read on
    // the try's own connection. Notes and pickups alike.
    static EsitoLdv registra(ConnessioneLdv &conn, const NuovaLdv &nota, const RigaLdv &riga,
                             std::optional<qint64> segnacolli);

    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    std::unique_ptr<ConnessioneLdv> m_conn;
};

} // namespace spedizioni
