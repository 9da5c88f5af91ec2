#pragma once

#include "ArchivioLdv.h"
#include "SalvataggioUnico.h"
#include "ldv/RegoleLdv.h"
#include "ldv/RigaLdv.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// Stores a numbered note on one connection in one statement, one round trip: the
// workstation's work-table row, whose numbers come from the server function
// RegistraLdv, which takes them under the counters' lock (the number, and labels
// and invoice number when asked), applies the date rule and writes the note into
// `letve00f` with the save's token. One statement is undone whole when any part
// fails. Inside a transaction open on the connection it joins it (a failure then
// fails the caller's transaction); otherwise it is a transaction of its own, which
// a lock wait timeout or deadlock repeats a few times before it is reported. A
// failure leaves neither row nor a changed counter. A lost connection is the
// caller's: it opened the connection, it opens it again and asks `cerca` whether
// the token was stored (SalvataggioUnico, kind TipoSalvataggio). The statement
// sent before may still be running on the server then, and store its note after
// `cerca` found none: the save tried again with the same token then finds the
// token taken, and reports that note. The date rule reads the previous note
// under a shared lock, so that it sees every note committed before the counters'
// lock was taken, whatever the connection's isolation level and whatever the
// caller's transaction read before.
class RegistrazioneLdv
{
public:
    static constexpr int TentativiMassimi = 4;
    // The kind of the note saves' tokens.
    static inline const QString TipoSalvataggio = QStringLiteral("LDV");

    explicit RegistrazioneLdv(Connessione &conn);
    RegistrazioneLdv(const RegistrazioneLdv &) = delete;
    RegistrazioneLdv &operator=(const RegistrazioneLdv &) = delete;

    // A new token for one save: the same token for every try of that save.
    static QString nuovoGettone() { return SalvataggioUnico::nuovoGettone(); }

    // The columns a new note is stored with, in the order of the function's
    // parameters (LENRLV is the number the function takes).
    static const QStringList &colonne();

    // `riga` must hold every column of colonne(), in any order, and no other:
    // LENRLV, and LESEGD, LESEGA, LENRFT when they are asked for, are replaced
    // by the numbers taken. `tabellaLavoro` must exist with those columns
    // (TabellaLavoro::prepara beforehand: DDL would end the transaction).
    // `gettone` is written with the note.
    NumeriPresi registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                         const NumeriLdv &richiesti = {}, const QString &gettone = nuovoGettone());

    // The note the save with `gettone` stored, once committed; none when it was
    // not. A save still running on a connection the server has not yet closed
    // holds the token's row: the read waits until it commits or rolls back.
    static std::optional<NumeriPresi> cerca(Connessione &conn, const QString &gettone);
    // The note a save recorded with its token as `documento`.
    static NumeriPresi ritrovata(Connessione &conn, const QString &documento);

    // Transactions repeated after a lock wait timeout or deadlock, since creation.
    int ripetizioni() const { return m_ripetizioni; }

private:
    NumeriPresi tentativo(const QString &gettone, const QDate &dataNota, const TabellaLavoro &tabellaLavoro,
                          const RigaLdv &riga, const NumeriLdv &richiesti);
    // Where each of colonne() sits in a row with `riga`'s columns.
    const std::vector<qsizetype> &posizioni(const RigaLdv &riga);

    Connessione &m_conn;
    int m_ripetizioni = 0;
    QStringList m_colonneRiga;  // the columns of the last row, and their positions
    std::vector<qsizetype> m_posizioni;
    QString m_lavoro;  // the work table of the statement kept, and the statement
    QString m_istruzione;
};

} // namespace spedizioni
