#pragma once

#include <QDate>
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

// Code 5: the held-goods notice (the held-goods record, "number_year", is
// Stampa's document identifier).
struct RichiestaGiacenza {
    IntestazioneDitta intestazione;
};

// Code 6: the release order of a held-goods record (identified as for code 5).
struct RichiestaBuonFine {
    IntestazioneDitta intestazione;
    // False leaves out the cost section (storage days and charge, dossier fee, redeliveries, total).
    bool MostraCostiBuonFine = true;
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

// Code 8's detail rows: the notes of the workstation's remittance work table
// (a remittance just registered) ...
struct RigheRimessaRegistrata {
};
// ... or, for a preview that registers nothing, the client's collected cash on
// delivery of one collection kind (LEFLIC) in a period of collection dates,
// neither remitted nor sent on yet.
struct RigheRimessaDaRegistrare {
    QString tipoIncasso;
    QDate dal;
    QDate al;
};

// Code 8: the cash-on-delivery remittance list of a client.
struct RichiestaRimessaContrassegni {
    qint64 codiceCliente = 0;
    std::variant<RigheRimessaRegistrata, RigheRimessaDaRegistrare> righe;
    QString lettera1;       // the three lines of the covering letter
    QString lettera2;
    QString lettera3;
    QString totaleAssegni;  // the line on the enclosed payment, or empty
    // Branch, number and year of one note of the list: its remittance number and date head the list.
    QString filialeNota;
    qint64 numeroNota = 0;
    int annoNota = 0;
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
                                     RichiestaBuonFine, RichiestaFattura, RichiestaRimessaContrassegni, RichiestaRitiri,
                                     RichiestaSegnacolli>;
