#pragma once

#include "db/Valore.h"

#include <QString>

namespace stampe {

// The notes of a workstation's note work table as the note documents and the
// parcel labels print them: distinct rows with every column of the archive,
// TotaleIncasso (cash on delivery + freight collect), the freight terms
// (`port`, also as `portDescr`), the branch (Filiale, filInd, FilCap, FilLoc,
// filProv, filTel, filfax), the first extra charge (descrSpese1), the carrier
// (VettRagSoc, VettInd, Vettloc, VettProv, VettCap, VettTel, VettFax), every
// column of the client's invoicing terms for the note's tariff, and the client
// as sender (MittRag, MittInd, MittLoc, MittProv, MittCap, MittFisc). A note
// without freight terms, branch, client or client terms is left out.
struct QueryNoteDaStampare {
    QString sql;
    Parametri valori;

    // The work-table name is checked and quoted; error 5 when it is not valid.
    explicit QueryNoteDaStampare(const QString &tabella);

    // Keeps only the note of that branch, number and year.
    void soloNota(const QString &filiale, qint64 numero, int anno);
    // The notes in key order: branch, number, year. Comes after soloNota.
    void inOrdineDiChiave();

private:
    QString m_nome;
    QString m_tabella;  // quoted
};

// The notes of the same work table that the query above leaves out for want of
// their branch in `filiali`: LEFILI, LENRLV, LEANLV in key order.
QString NoteSenzaFiliale(const QString &tabella);

} // namespace stampe
