#pragma once

#include <QString>

class Connessione;

namespace fatturazione {

// What the invoice print takes from the settings row and the settings file,
// read and checked before the run commits, so that an issued invoice is never
// left without the means to print it.
struct ImpostazioniFattura {
    QString stampante;          // StampanteFatture; empty: the default printer
    int copie = 1;              // [fatturaDifferita] NumeroCopie; empty: 1
    QString intestazioneAltro;  // [fatturaDifferita] IntestazioneAltro
    QString descrizioneAltro;   // [fatturaDifferita] DescrizioneAltro

    // On the caller's connection (inside its transaction). A number of copies
    // that is not a whole number of at least 1 raises 514 with its message.
    static ImpostazioniFattura leggi(Connessione &conn, const QString &percorsoIni);
};

} // namespace fatturazione
