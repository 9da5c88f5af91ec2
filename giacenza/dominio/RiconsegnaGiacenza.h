#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "SalvataggioUnico.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Connessione;

namespace giacenza {

// The state of a record before a redelivery or return note is issued for it.
struct ControlloRiconsegna {
    enum Stato {
        Emettibile = 1,       // only the held note: issued without a question
        GiacenzaAssente = 2,  // no note belongs to the record
        Chiusa = 3,           // released on `dataBuonFine`
        GiaEmesse = 4,        // `riconsegne` notes issued already: the clerk is asked
    };
    Stato stato = GiacenzaAssente;
    qint64 riconsegne = 0;
    QDate dataBuonFine;
    friend bool operator==(const ControlloRiconsegna &, const ControlloRiconsegna &) = default;
};
ControlloRiconsegna ControlloRiconsegne(Connessione &conn, const ChiaveGiacenza &chiave);

// The issue of a redelivery or return note for a held note: in one transaction,
// stored once however often the connection is lost (kind RIC), the record is
// locked and checked again, the held note read by its full key, its freight
// terms replaced, and the new note stored by `registra` on the same connection,
// inside that transaction (the shipments library's note save, which copies the
// held-goods reference LERFGI, LEANGI from it). The work table `registra`
// writes into is made ready by `prepara` first, outside the transaction.
class EmissioneRiconsegna
{
public:
    explicit EmissioneRiconsegna(FonteConnessioni fonte);

    using Prepara = std::function<void(Connessione &)>;
    using Registra = std::function<ChiaveLdv(Connessione &, const Recordset &nota)>;

    struct Esito {
        std::optional<ChiaveLdv> nota;         // the note stored
        std::optional<ControlloRiconsegna> ora; // not stored: the record's state is no longer the one checked
    };

    // `porto`: the new note's freight terms (0: the held note's).
    // `controllo`: the state the clerk saw and accepted (none: the record is
    // not checked). When the record's state under its lock differs from it,
    // nothing is stored and the state found is returned. A held note that is
    // not there is error 513.
    Esito Emetti(const ChiaveLdv &nota, const ChiaveGiacenza &giacenza, int porto,
                 const std::optional<ControlloRiconsegna> &controllo, const Prepara &prepara,
                 const Registra &registra);

    static inline const QString Tipo = QStringLiteral("RIC");

private:
    SalvataggioUnico m_salvataggio;
};

} // namespace giacenza
