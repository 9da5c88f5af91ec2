#pragma once

#include "ArchivioLdv.h"
#include "ldv/RegoleLdv.h"
#include "ldv/RigaLdv.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;
class TabellaLavoro;

namespace spedizioni {

// What a note takes from the counters besides its own number, and what it got.
struct NumeriLdv {
    std::optional<qint64> segnacolli;  // parcel labels: LESEGD and LESEGA written when asked
    bool fatturaImmediata = false;     // an immediate invoice number: LENRFT written
};
struct NumeriPresi {
    ChiaveLdv chiave;
    RegoleLdv::Segnacolli segnacolli;
    qint64 fatturaImmediata = 0;
};

// Stores a numbered note on one connection: takes its number (and labels and
// invoice number when asked) under the counters' lock, applies the date rule,
// writes the note into `letve00f` and the same row into the workstation's work
// table. Inside a transaction open on the connection it joins it; otherwise it
// runs in one of its own, which a lock wait timeout or deadlock repeats a few
// times before it is reported. A failure leaves neither row nor a changed counter.
class RegistrazioneLdv
{
public:
    static constexpr int TentativiMassimi = 4;

    // Sets the connection's transactions to READ COMMITTED.
    explicit RegistrazioneLdv(Connessione &conn);
    RegistrazioneLdv(const RegistrazioneLdv &) = delete;
    RegistrazioneLdv &operator=(const RegistrazioneLdv &) = delete;

    // `riga` must hold LEFILI, LENRLV and LEANLV; `tabellaLavoro` must exist with
    // the note's columns (TabellaLavoro::prepara beforehand: DDL would end the
    // transaction).
    NumeriPresi registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                         const NumeriLdv &richiesti = {});

    // Transactions repeated after a lock wait timeout or deadlock, since creation.
    int ripetizioni() const { return m_ripetizioni; }

private:
    NumeriPresi tentativo(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, RigaLdv riga,
                          const NumeriLdv &richiesti);

    Connessione &m_conn;
    int m_ripetizioni = 0;
};

} // namespace spedizioni
