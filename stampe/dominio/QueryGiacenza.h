#pragma once

#include "IstruzioneStampa.h"

namespace stampe {

// The held-goods notice and release order read a record with its client
// (every column of giace00f, the client's Codice, RagioneSociale, Indirizzo,
// Localita, Provincia, CLCAP) and, as detail rows, the held-goods records of
// the same note (branch, number and year) with the note's columns and its
// branch (filialePrinc, FilLoc, FilProv), in record order.
namespace QueryGiacenza {

IstruzioneStampa testata(int numero, int anno);
IstruzioneStampa dettaglio(const QString &filiale, qint64 numeroNota, int annoNota);
// The columns the detail rows relate to the record by: branch, number and year of the note.
inline const QStringList ChiaveNota{QStringLiteral("GIFILI"), QStringLiteral("GINRLV"), QStringLiteral("GIANLV")};

// The address of the branch holding the goods: Indirizzo, Localita, Provincia.
IstruzioneStampa filiale(const QString &codice);
// The standard instructions of the notice: IstrSuAvvGiac of the settings row.
IstruzioneStampa istruzioni();

} // namespace QueryGiacenza

} // namespace stampe
