#pragma once

#include <QDate>
#include <QString>

namespace spedizioni {

// A new consignment note as the entry window holds it: the texts of its boxes as
// the clerk typed them, converted and checked only when the note is stored.
struct NuovaLdv {
    QString codiceFiliale;  // CodFiliale of the settings row
    QString codiceCliente;  // the confirmed client (txtCodiceCli)
    QDate dataLavoro;       // lblDataLav
    QString utente;         // NomeSessione
    int porto = 1;          // idPorto of the item chosen in cmbPorto

    QString destinatario;     // txtDestinatario
    QString indDestinatario;  // txtIndDestinatario
    QString capDestinatario;  // txtCapDestinatario
    QString localitaDest;     // txtLocalitaDest
    QString provDest;         // txtProvDest
    QString pivaDest;         // txtPivaDest
    QString vettore;          // txtVettore, 0 when empty
    QString lineaReg;         // txtLineaReg
    QString lineaCli;         // txtLineaCli
    QString lineaVett;        // txtLineaVett
    QString naturaMerce;      // cmbNaturaMerce
    QString rifMitt;          // txtRifMitt
    QString dataRifMitt;      // txtDataRifMitt, dd/mm/yyyy
    QString colli;            // txtColli
    QString pesoKg;           // txtPesoKg
    QString volume;           // txtVolume, 0 when empty
    QString pallett;          // txtPallett, 0 when empty
    QString capiApp;          // txtCapiApp, 0 when empty
    QString capiDist;         // txtCapiDist, 0 when empty
    QString contrassegno;     // txtContrassegno, 0 when empty
    QString codTar;           // txtCodTar
    QString paia;             // txtPaia, 0 when empty
    QString dataCons;         // txtDataCons, no date when empty
    QString mittente;         // txtMittente
    QString indMitt;          // txtIndMitt
    QString capMitt;          // txtCapMitt
    QString locMitt;          // txtLocMitt
    QString provMitt;         // txtProvMitt
    QString pivaMitt;         // txtPivaMitt
    QString costo;            // txtCosto, 0 when empty
    QString note;             // txtNote
    QString ser1;             // txtSer1
    QString valServ1;         // txtValServ1, 0 when empty
    QString valMerce;         // txtValMerce, 0 when empty
};

// What the save gave the note.
struct EsitoLdv {
    QString filiale;
    qint64 numero = 0;
    int anno = 0;
    qint64 primoSegnacollo = 0;   // barSegnacolloDa
    qint64 ultimoSegnacollo = 0;  // barSegnacolloAl
    qint64 numeroFatturaImmediata = 0;  // freight collect only, else 0
    // What became of an earlier note whose outcome stayed unknown, when this
    // save found it out (the screen then held another note).
    QString avvisoPrecedente;
};

} // namespace spedizioni
