#pragma once

#include "ErroriCampo.h"
#include "TabelleCodici.h"
#include "db/Connessione.h"
#include "db/Recordset.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tabelle {

// The procedures every window of the tables library shares: opening and
// closing a connection and its rows through the library's data-access object,
// the existence test of the delete guards, the party search, and the report
// of a refused save. All on the library's connection string.
namespace ModuloTabelle {

// Creates the data-access object when none exists.
void CreaOggettoDati();
// Opens `conn` and then `rs` on the statement (its values bound) through the
// data-access object, in `modo` (1 to write through it, 2 to read). False when
// a step failed: nothing is shown, and what was opened is closed again.
bool ApriRecordsetOggettoDati(Recordset &rs, std::unique_ptr<Connessione> &conn, const QString &istruzione,
                              const Parametri &parametri, int modo);
// Closes `rs` and then `conn` (through the data-access object when
// `tramiteOggetto`), then releases the object. Never fails: closing what is
// closed already does nothing.
void ChiudiAccessoDati(Recordset &rs, std::unique_ptr<Connessione> &conn, bool tramiteOggetto);
// True when the statement yields at least one row. A statement that cannot be
// run raises its error to the caller; what was opened is closed either way.
bool EsistonoRecord(const QString &istruzione, const Parametri &parametri);
// True when any of the guard's reads yields a row.
bool EsistonoRecord(const std::vector<TabelleCodici::Verifica> &verifiche);
// The delete guard of a code: true, after the message "Impossibile eliminare
// il record, esistono record correlati in altre tabelle" (critical icon, the
// application's title), when another table holds the code or the guard
// cannot be read; false when the row may be deleted.
bool RecordCorrelati(QWidget *finestra, TabellaCodici tabella, const QString &codice);
// Runs the party search for kind 1 ("clien") or 2 ("Forni") and returns the
// chosen row's identifier (idclien, IdForni) as text; empty when nothing was chosen.
QString CercaCodiceAnagrafica(int tipo, const QString &tabella, QWidget *padre = nullptr);
// The description of the code in `tabella` (a code table of the library),
// read through the data-access object; none when no row has it. A failing
// read raises its error.
std::optional<QString> Descrizione(TabellaCodici tabella, const QString &codice);

// The table-lookup dialog over the statement, under the caption, on the
// library's connection string; `scelto` gets the code of the row picked (an
// empty one too), nothing when the clerk cancels.
void CercaCodice(QWidget *finestra, const QString &istruzione, const Parametri &parametri, const QString &titolo,
                 const std::function<void(const QString &)> &scelto);
// The text of a description bar: empty for an empty code or a code of no row.
QString TestoDescrizione(TabellaCodici tabella, const QString &codice);

// A command button of a window's row of commands, added to `fila`.
QPushButton *Pulsante(QWidget *finestra, QBoxLayout &fila, const char *nome, const QString &testo);

// The row of commands of the code-table and locality windows, added to
// `colonna`: Inserisci, Salva, Elimina and Esci, which closes the window.
struct Comandi {
    QPushButton *cmdInserisci, *cmdSalva, *cmdElimina, *cmdEsci;
};
Comandi CreaComandi(QWidget *finestra, QBoxLayout &colonna);

// Inside a catch block of a save: a duplicate key shows "Indice della tabella
// duplicato, inserire un nuovo indice" (exclamation, the application's title),
// a value a column refused the message of its field (named by `didascalia`),
// any other error its number, "  -  " and its description (critical icon,
// titled with its source).
void SegnalaErroreSalva(QWidget *finestra, const ErroriCampo::Didascalia &didascalia = {});

} // namespace ModuloTabelle

} // namespace tabelle
