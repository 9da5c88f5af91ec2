#pragma once

#include <QString>
#include <array>
#include <variant>

// What each document of IModuliStampa prints from: one plain request per
// document, a named member for each value its caller hands over. The request
// travels in IModuliStampa::Parametri; the print code chosen by QualeStampa
// reads only its own kind.

// The company heading: the four lines the callers read from [Bord]
// CaptionLbl1 to CaptionLbl4, the company name first, then the lines that
// follow it as the settings file has them (address, place or telephone, VAT
// number).
struct IntestazioneDitta {
    QString ragioneSociale;
    QString riga2;
    QString riga3;
    QString riga4;

    // The lines in heading order.
    std::array<QString, 4> righe() const { return {ragioneSociale, riga2, riga3, riga4}; }
};

// Code 1: the consignment notes of the workstation's note work table.
struct RichiestaLdv {
    IntestazioneDitta intestazione;
};

// Codes 3 and 4: the travel sheet (its key is Stampa's document identifier).
struct RichiestaFoglioViaggio {
    QString modello;  // full path of the report template
};

// Codes 5 and 6: the held-goods notice and release order (the held-goods
// record is Stampa's document identifier).
struct RichiestaGiacenza {
    IntestazioneDitta intestazione;
};

// Code 7: the invoice of the workstation's invoice work table.
struct RichiestaFattura {
    QString intestazioneAltro;  // heading of the invoice's free field
    QString descrizioneAltro;   // text of the free field
    QString modello;            // full path of the report template
    QString queryDataset;       // query of the template's dataset
    QString numeroCopie;        // as text
    QString marcaProva;         // "XX - " and the date on a trial invoice, else empty
    IntestazioneDitta ditta;
};

// Code 8: the cash-on-delivery remittance list.
struct RichiestaRimessaContrassegni {
    QString codiceCliente;
    QString queryDettaglio;  // one row per remitted note
    QString lettera1;        // the three lines of the covering letter
    QString lettera2;
    QString lettera3;
    QString totaleAssegni;   // the line on the enclosed payment, or empty
    QString numeroNota;      // number, year and branch of the list's first note
    QString annoNota;
    QString filialeNota;
};

// Code 9: the pickups of the workstation's pickup work table.
struct RichiestaRitiri {
    IntestazioneDitta intestazione;
};

// Code 10: the parcel labels of the notes of the workstation's note work table.
struct RichiestaSegnacolli {
    QString modello;  // full path of the report template
};

// Code 2 prints nothing and reads no request.
using RichiestaStampa = std::variant<std::monostate, RichiestaLdv, RichiestaFoglioViaggio, RichiestaGiacenza,
                                     RichiestaFattura, RichiestaRimessaContrassegni, RichiestaRitiri,
                                     RichiestaSegnacolli>;
