#pragma once

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "Decimale.h"
#include "SalvataggioUnico.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace giacenza {

// What the save check says of a note, in the order it is tested.
enum class EsitoControllo {
    Ammessa = 1,        // no record yet: one may be inserted
    GiaPresente = 2,    // the note already has a record
    Riconsegna = 3,     // the note is itself a redelivery
    NotaAssente = 4,    // no such note
};
// The message of a refusal (empty for Ammessa).
QString messaggioControllo(EsitoControllo esito);

// The save check of a new record, on the note's full key.
EsitoControllo ControlloInserimento(Connessione &conn, const ChiaveLdv &nota);

// Takes the next held-goods number (UltimoNumGiacenza) under the settings row's
// lock, in the transaction open on `conn`.
qint64 NuovoNumeroGiacenza(Connessione &conn);

// The values of a new record as the window gives them.
struct NuovaGiacenza {
    ChiaveLdv nota;
    qint64 cliente = 0;
    QString filialeGiacenza;
    QDate dataGiacenza;
    QString descrizione;          // as typed: the record holds "dd/mm/yyyy - " and it
    qint64 giorniSosta = 0;
    QDate dataAvviso;             // each optional one written only when valid or given
    QDate dataBuonFine;
    std::optional<Decimale> imponibile;
    std::optional<qint64> giacenzaPrecedente;
    QDate dataGiacenzaPrecedente;
};

struct EsitoGiacenza {
    EsitoControllo controllo = EsitoControllo::Ammessa;
    ChiaveGiacenza chiave;  // the new record when stored
};

// The save of a new record: in one transaction, stored once however often the
// connection is lost, the note is locked and checked again, the number taken,
// the record inserted and the note linked to it (LERFGI, LEANGI, LEDTCO NULL).
// A note found refused under the lock gets its check's outcome and nothing is
// written; any failure rolls the whole back and reaches the caller.
class RegistrazioneGiacenza
{
public:
    explicit RegistrazioneGiacenza(FonteConnessioni fonte);
    EsitoGiacenza AggiungiGiacenza(const NuovaGiacenza &giacenza);

    static inline const QString Tipo = QStringLiteral("GIA");

private:
    SalvataggioUnico m_salvataggio;
};

} // namespace giacenza
