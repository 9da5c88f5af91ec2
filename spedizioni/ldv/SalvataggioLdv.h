#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"
#include "ldv/RigaLdv.h"

#include <QString>
#include <memory>

class Connessione;

namespace spedizioni {

class RegistrazioneLdv;

// Numbers and stores a new consignment note typed on the entry window: the row
// in `letve00f`, the same row in the workstation's `LDV` work table (from which
// the print reads it) and the counters, in one transaction. Errors come back as
// `Errore` with number, source and an Italian description; nothing is stored then.
// One object keeps its connection and prepared statements for the notes it stores.
// A connection lost at any statement of a save (a server restarted, a window left
// idle overnight, a reply that never came) is opened again and the save tried
// again, unless the note's token shows that it was stored before the connection
// went: a note is never stored twice. Only this object, which opens the
// connection and the transaction, opens them again.
class SalvataggioLdv
{
public:
    // Tries of one save when the connection is lost or the server does not
    // answer each time, and the time after which no new try starts (ms).
    static constexpr int TentativiConnessione = 5;
    static constexpr qint64 DurataMassimaTentativi = 15'000;

    explicit SalvataggioLdv(const ContestoLibreria &contesto);
    ~SalvataggioLdv();
    SalvataggioLdv(const SalvataggioLdv &) = delete;
    SalvataggioLdv &operator=(const SalvataggioLdv &) = delete;

    // When the connection could not be opened again after a lost one, the save's
    // outcome is unknown until the next call, which first looks its token up: a
    // note found there is the one returned, whatever `nota` holds then.
    EsitoLdv AssegnaCampiDatabase(const NuovaLdv &nota);

    // The workstation's work table the notes are written into.
    QString tabellaLavoro() const;
    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    Connessione &connessione();
    void chiudiConnessione();
    EsitoLdv registra(Connessione &conn, const NuovaLdv &nota, RigaLdv riga, qint64 segnacolli,
                      const QString &gettone);

    ContestoLibreria m_contesto;
    std::unique_ptr<Connessione> m_conn;
    std::unique_ptr<RegistrazioneLdv> m_registrazione;
    int m_ripetizioniPrecedenti = 0;
    QString m_tabellaPronta;
    QString m_gettoneIncerto;  // a save that lost its connection and may have been stored
};

} // namespace spedizioni
