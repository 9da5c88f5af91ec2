#pragma once

#include "db/Valore.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace spedizioni {

// The note-selection dialogs' lists: for each search preset the first list and
// the list its filters give, the columns shown and where the chosen note's
// number, date and branch are read. Typed texts are bound values, never part
// of a statement.
namespace SelezioniLdv {

// The search presets (SelezionaRicerca).
enum Preset : int {
    ClienteRiferimento = 1,  // srCliRif
    ClienteData = 2,         // srCliData
    Destinazione = 3,        // srDestinazione
    Destinatario = 4,        // srDestinatario
    PrimoMittente = 5,       // srPrimoMitt
    ClienteContrassegno = 6, // srCliContr
    Ldv = 7,                 // srLDV
    ClientePrimoMittDest = 8,  // srCliPrimoMittDest
    ClientePartenzaRif = 9,  // srCliPartenzaRif
    Massimo = 9,             // SELEZIONA_RICERCA_MAX
};

// The filter fields' texts as typed (a date dd/mm/yyyy).
struct Filtri {
    QString valore;      // txtValore: the reference, or the consignee
    QString anno;        // txtAnnoData
    QString localita;    // txtLocalita
    QString spedizione;  // txtSpedizione
    QString mittente;    // txtMitt
    QString destinatario;  // txtDest
    QDate data;          // txtDataLDV; invalid: no date condition
};

struct Interrogazione {
    QString sql;
    Parametri parametri;
};

// What a dialog needs to know of its list.
struct Elenco {
    QStringList colonne;       // the columns shown, in order
    QString campoNumero;       // the chosen note's number,
    QString campoData;         // its date
    QString campoFiliale;      // and its branch
    QString messaggioVuoto;    // lblRisposta when nothing is listed
};
const Elenco &elenco(Preset preset);

// The first list; `filiale` and `cliente` as the dialog was given them.
Interrogazione primo(Preset preset, const QString &filiale, const QString &cliente);
// The list of the filters (cmdVisualizza). An empty date, number or year adds
// no condition; a number or year that is no whole number raises error 13.
Interrogazione filtrato(Preset preset, const QString &filiale, const QString &cliente, const Filtri &filtri);

} // namespace SelezioniLdv

} // namespace spedizioni
