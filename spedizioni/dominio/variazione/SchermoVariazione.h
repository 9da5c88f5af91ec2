#pragma once

#include <QString>

namespace spedizioni {

// The note-change window's fields as the clerk left them: each box's text, a
// check box's state as text ("0" clear, "1" ticked, "2" greyed), a list's
// chosen code (-1: no entry chosen). Converted only when saved.
struct SchermoVariazione {
    QString codiceCli;        // txtCodiceCli
    QString borCor;           // txtBorCor
    QString annoBorCor;       // txtAnnoBorCor
    QString dataConsegna;     // txtDataConsegna
    QString consegnaOra;      // txtConsegnaOra
    QString stato;            // txtStato
    QString dataLdv;          // txtDataLdv
    QString codDest;          // txtCodDest
    QString destinatario;     // txtDestinatario
    QString indDestinatario;  // txtIndDestinatario
    QString capDestinatario;  // txtCapDestinatario
    QString localitaDest;     // txtLocalitaDest
    QString provDest;         // txtProvDest
    QString vettore;          // txtVettore
    QString dataArrivo;       // txtDataArrivo
    QString lineaCli;         // txtLineaCli
    QString lineaVett;        // txtLineaVett
    QString rifLin;           // chkRifLin
    QString riconsegna;       // txtRiconsegna
    QString naturaMerce;      // cmbNaturaMerce
    QString segnacollo1;      // txtSegnacollo1
    QString segnacollo2;      // txtSegnacollo2
    QString noFatt;           // chkNoFatt
    QString rifMitt;          // txtRifMitt
    QString dataRifMitt;      // txtDataRifMitt
    int porto = -1;           // cmbPorto
    QString rit;              // chkRit
    QString colli;            // txtColli
    QString pesoKg;           // txtPesoKg
    QString volume;           // txtVolume
    QString pallett;          // txtPallett
    QString valMerce;         // txtValMerce
    QString incassoXConto;    // txtIncassoXConto
    QString contrassegno;     // txtContrassegno
    QString consegna;         // cmbConsegna: the bordereau's delivery kind
    QString tagliando;        // txtTagliando
    QString codTar;           // txtCodTar
    QString operatore;        // txtOperatore
    QString mittente;         // txtMittente
    QString indMitt;          // txtIndMitt
    QString capMitt;          // txtCapMitt
    QString locMitt;          // txtLocMitt
    QString provMitt;         // txtProvMitt
    QString pivaMitt;         // txtPivaMitt
    QString costo;            // txtCosto
    QString note;             // txtNote
    QString ser1;             // txtSer1
    QString valServ1;         // txtValServ1
    QString rifLinCor1;       // txtRifLinCor1
    QString rifLinCor2;       // txtRifLinCor2
    QString ser2;             // txtSer2
    QString valSer2;          // txtValSer2
    QString rifGiac1;         // txtRifGiac1
    QString rifGiac2;         // txtRifGiac2
    QString contrInviato;     // chkContrInviato
    QString distVer;          // txtDistVer
    QString dataDist;         // txtDataDist
    int invContr = -1;        // cmbInvContr
    QString anticipoInv;      // chkAnticipoInv
    QString distVer2;         // txtDistVer2
    QString dataDist2;        // txtDataDist2
    int invioAnt = -1;        // cmbInvioAnt
    QString bordInv;          // chkBordInv
    QString bordConf;         // chkBordConf
    QString numBor;           // txtNumBor
    QString dataBor;          // txtDataBor
};

} // namespace spedizioni
