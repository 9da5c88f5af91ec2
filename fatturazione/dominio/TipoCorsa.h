#pragma once

#include "importo/RegoleImporto.h"

#include <QString>

namespace fatturazione {

// What sets one kind of invoice run apart: the lines it loads and how it
// prices them, its window and its print. Everything else is the run's
// (CorsaFattura) and the window's (FinestraCorsa), the same for every kind.
struct TipoCorsa {
    enum class Note {
        Nessuna,     // no consignment-note lines
        Tutte,       // the client's notes still to invoice
        Riconsegne,  // only the redelivery notes among them (LERICO 'R'), each marked " -  R"
        // The client's travel-sheet movements still to invoice (CarichiInteri),
        // written back onto the movements; the held-goods lines are the movements'.
        CarichiInteri,
    };

    QString finestra;  // the window's object name
    QString titolo;    // its caption
    Note note = Note::Tutte;
    bool giacenze = true;  // the held-goods charge lines after the notes
    // The conversion tariff: the open band alone priced by weight, per unit of
    // the client's tariff type (ConversioneUM); else per quintal.
    bool conversione = false;
    // Freight and VAT rounded before they are stored (halves to even), the
    // VAT from the rounded freight; else stored unrounded, as the column rounds.
    bool arrotonda = true;
    RegoleImporto::Massimo massimoContrassegno = RegoleImporto::Massimo::SoloSePositivo;
    bool provvigionePortoAssegnato = true;
    QString modello = QStringLiteral("FattTrasp.rep");  // the print's template in Modelli/

    static const TipoCorsa Totale;
    static const TipoCorsa Riconsegne;
    static const TipoCorsa Soste;
    static const TipoCorsa SosteRiconsegne;
    static const TipoCorsa CarichiInteri;
};

} // namespace fatturazione
