#pragma once

#include <QString>

class Connessione;

namespace spedizioni {

// The note-print columns of the settings row, read afresh at every print.
// Columns with a default give it when NULL; the others stop the print with
// error 94 (invalid use of Null).
struct ImpostazioniStampaLdv {
    QString carattere;          // CarattereStampaLDV, "Courier New" when NULL
    QString stampante;          // StampanteLdv, empty when NULL
    int dimensioneCarattere;    // DimensioneCarattereLdv, 10 when NULL
    bool prefincato;            // sceglimoduloldv: pre-printed form, else report
    int stileCarattere;         // StileCarattereLDV: 1 bold (stored -1 or any non-zero), 0 regular
    bool anteprima;             // AnteprimaStampaLDV
    int direzione;              // DirezioneStampaLDV as stored: 1 landscape, any other value portrait
    double altezzaModulo;       // AltezzaModuloLDV, cm
    double larghezzaModulo;     // LarghezzaModuloLDV, cm
    QString stampanteSegnacolli;  // StampanteSegnacolli, empty when NULL

    static ImpostazioniStampaLdv leggi(Connessione &conn);

    // The form's orientation for a stored direction: 2 (landscape) for 1, else 1 (portrait).
    static int orientamento(int direzione) { return direzione == 1 ? 2 : 1; }
};

} // namespace spedizioni
