#pragma once

#include "ArchivioLdv.h"
#include "Decimale.h"

#include <QDate>
#include <QString>
#include <optional>

class Connessione;

namespace incassi {

// One collected amount of a note (cash on delivery, advance or freight
// collect): written with its collection code and sent flag only when the
// amount is given.
struct ImportoIncassato {
    std::optional<Decimale> importo;
    int codice = 0;        // collection code 0..4 (LEFLIC, LEFLIA, LEFLIP)
    bool inviato = false;  // sent on to the sender (LEFLSC, LEFLSA, LEFLSP)
};

// What the clerk recorded about the money collected on a note. A value left
// empty keeps what the note holds: the collecting branch unless it has two
// characters, the bank, cheque number and place unless typed, the payment kind
// unless chosen, the collection date unless given; the accounting flag is
// always written.
struct IncassoNota {
    QString filialeIncasso;  // LEFINC
    int incassoCon = 0;      // LETPIN: 1 "Conto Corrente", 2 "Assegno Circolare", 3 "Contanti"; 0 none
    QString banca;           // LEBAN
    QString numeroAssegno;   // LENRAS
    QString piazza;          // LEPIAZ
    ImportoIncassato contrassegno;  // LEIMCS
    ImportoIncassato anticipata;    // LEIMAP
    ImportoIncassato assegnato;     // LEINPA
    std::optional<QDate> dataIncasso;  // LEDTIN
    bool passaggioContabile = false;   // LEFLCO
};

// The message title of the collections' save and checks.
inline const QString OrigineIncasso = QStringLiteral("Gestione incassi contrassegni");

// The caption of a column the save writes, for the field messages.
QString DidascaliaIncasso(const QString &colonna);

// Stores the collections on the note in one transaction, the note locked
// first; false when the note no longer exists (nothing written). A value the
// server refuses comes back as its field's message (ErroriCampo); any failure
// leaves the note as it was.
bool SalvaIncasso(Connessione &conn, const ChiaveLdv &nota, const IncassoNota &incasso);

} // namespace incassi
