#pragma once

#include "TabellaConChiave.h"

#include <QString>
#include <vector>

namespace tabelle {

// The library's own tables of codes and the localities: each reached through
// its TabellaConChiave (common/TabellaConChiave.h: one column list, the key,
// bound values), which owns its writes; the codes are keys the clerk types,
// the localities' key the database assigns.
enum class TabellaCodici {
    TipiFatturazione,  // tipofatturazione: tariff types
    CodiciPagamento,   // codicipagamento: payment terms
    Regioni,           // regioni
    CodiciZona,        // codicizona: zones, the notes' lines
    Filiali,           // filiali: branches
    CodiciCap,         // codicicap: postal codes
    Localita,          // local00f: localities, keyed by the database-assigned IdLocalita
    Valute,            // valute: currencies
    SpeseAggiuntive,   // speseaggiuntive: the general extra charges, named by the notes' LECDS1, LECDS2
};

namespace TabelleCodici {

const TabellaConChiave &di(TabellaCodici tabella);

// A client's own extra charges (spesepersonalizzate, keyed by client and
// charge code): the rows of client `cliente`, each named by its CodiceSpesa.
TabellaConChiave spesePersonalizzate(qint64 cliente);

// The localities from the first name at or after `nome` (bound as typed), in
// name order: every column.
QString istruzioneLocalitaDa();

// A statement with its bound values.
struct Verifica {
    QString istruzione;
    Parametri parametri;
};

// The reads whose any row means that the code is used by another table, so
// that its row must not be deleted: the payment terms and the tariff types by
// invoicing terms; a region by zones and localities; a zone by notes (LELIN1),
// zone tariffs and postal codes; a branch by notes (LEFILI) and zone tariffs;
// a general extra charge by notes (LECDS1, LECDS2); postal codes, localities
// and currencies by none.
std::vector<Verifica> correlati(TabellaCodici tabella, const QString &codice);

} // namespace TabelleCodici

} // namespace tabelle
