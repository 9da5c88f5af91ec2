#pragma once

#include "CondizioniFatturazione.h"

#include <QString>
#include <optional>
#include <vector>

class Connessione;

namespace tabelle {

// The two kinds of party whose invoicing terms the windows edit.
struct TipoParte {
    QString falcod;     // "C" or "F"
    QString tabella;    // "clien" or "forni", for the party search
    QString colonnaId;  // the row identifier the search returns
    int tipoRicerca;    // the search dialog's kind: 1 clients, 2 suppliers and carriers

    static const TipoParte &Clienti();
    static const TipoParte &Fornitori();
};

// The terms as the clerk typed them, one text per box (a check box "1" or "0").
struct TestiTermini {
    QString FADEFA, FATIPF, FAARRO, FARAVO, FADIRF, FAPRCO, FAQTMA, FAQTMI, FAQTFI, FAPRPA, FAQMAP, FAQMIP, FAQTFP,
        FAPEMI, FAIMME, FAIVA, FAESEN, FATGIG, FADFGI, FAMIGI, FAFRGI, FASPFO, FACOCO, FACODP, FAMAPE, FAMATA, FASCTA,
        FASCAL;
};

// The rules of the invoicing-terms windows: the party read by its identifier
// or its code, and the terms of one tariff table saved through the gateway.
namespace TerminiFatturazione {

// A column of the terms: its name, the box it is typed in and how it is stored.
struct Colonna {
    QString nome;
    QString TestiTermini::*testo;
    QString didascalia;  // the box's caption, which a message names
    int decimali;        // a number's decimals; -1 a text as typed, -2 a text trimmed
};
const std::vector<Colonna> &colonne();

// The values of the terms in the order of colonne(): a number box as typed
// ("1.234,50") or 0 when empty, a text as typed (the tariff type trimmed). A
// text that is not a number raises error 13 naming the box.
Parametri valori(const TestiTermini &testi);

// Inserts the row of `chiave` (when `nuova`) or updates it with the terms, in
// one transaction; every value is checked before anything is written.
void salva(Connessione &conn, const ChiaveCondizioni &chiave, bool nuova, const TestiTermini &testi);

struct Parte {
    qint64 codice = 0;
    QString nome;
};
// The party of that row identifier; none when there is no such row.
std::optional<Parte> parteDaId(Connessione &conn, const TipoParte &tipo, qint64 id);
// The name of the party of that code; none when there is no such party.
std::optional<QString> nomeDaCodice(Connessione &conn, const TipoParte &tipo, qint64 codice);

} // namespace TerminiFatturazione

} // namespace tabelle
