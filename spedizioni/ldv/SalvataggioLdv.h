#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"

#include <QString>
#include <memory>

class Connessione;
class RegistrazioneLdv;

// Numbers and stores a new consignment note typed on the entry window: the row
// in `letve00f`, the same row in the workstation's `LDV` work table (from which
// the print reads it) and the counters, in one transaction. Errors come back as
// `Errore` with number, source and an Italian description; nothing is stored then.
// One object keeps its connection and prepared statements for the notes it stores.
class SalvataggioLdv
{
public:
    explicit SalvataggioLdv(const ContestoLibreria &contesto);
    ~SalvataggioLdv();
    SalvataggioLdv(const SalvataggioLdv &) = delete;
    SalvataggioLdv &operator=(const SalvataggioLdv &) = delete;

    EsitoLdv AssegnaCampiDatabase(const NuovaLdv &nota);

    // The workstation's work table the notes are written into.
    QString tabellaLavoro() const;
    // Transactions repeated after a lock wait timeout or deadlock.
    int ripetizioni() const;

private:
    ContestoLibreria m_contesto;
    std::unique_ptr<Connessione> m_conn;
    std::unique_ptr<RegistrazioneLdv> m_registrazione;
    QString m_tabellaPronta;
};
