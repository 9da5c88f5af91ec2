#pragma once

#include "ContestoLibreria.h"
#include "ldv/NuovaLdv.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class Connessione;

namespace spedizioni {

class RegistrazioneLdv;

// Numbers and stores a new consignment note typed on the entry window: the row
// in `letve00f`, the same row in the workstation's `LDV` work table (from which
// the print reads it) and the counters, in one transaction. Errors come back as
// `Errore` with number, source and an Italian description; nothing is stored then.
// One object keeps its connection and prepared statements for the notes it stores;
// a connection the server dropped (an entry window left idle overnight) is opened
// again.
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

    // After this much idleness the connection is checked before it is used.
    void impostaInattivitaMassima(qint64 millisecondi) { m_inattivitaMassima = millisecondi; }

private:
    Connessione &connessione();
    void chiudiConnessione();

    ContestoLibreria m_contesto;
    std::unique_ptr<Connessione> m_conn;
    std::unique_ptr<RegistrazioneLdv> m_registrazione;
    QElapsedTimer m_ultimoUso;
    qint64 m_inattivitaMassima = 60'000;
    int m_ripetizioniPrecedenti = 0;
    QString m_tabellaPronta;
};

} // namespace spedizioni
