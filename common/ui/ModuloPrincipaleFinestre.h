#pragma once

#include "ContestoLibreria.h"
#include "Decimale.h"
#include "db/Recordset.h"

#include <memory>

class QComboBox;
class QTableWidget;
class QTreeWidget;
class QWidget;
struct OpzioniRicerca;

// The shared procedures of ModuloPrincipale that work on windows and controls.
namespace ModuloPrincipale {

// --- goods natures (listbox.dat beside the settings file) ------------------------
// Fills the box with the lines of listbox.dat, keeping the text shown in it.
// A missing file leaves the box as it was; a file that cannot be read shows
// "Impossibile caricare i dati nel controllo Natura merce".
void CaricaListaCombo(QComboBox *box, const ContestoLibreria &contesto, const QString &titoloApplicazione);
// Appends the box's text in upper case to listbox.dat unless a line already
// equals it (the file is created with "VEDI DDT" first). An empty text is not
// stored. A failure shows "Impossibile aggiungere il valore nella lista del
// controllo Natura merce". The box itself is not changed.
void SalvaVoceCombo(QComboBox *box, const ContestoLibreria &contesto, const QString &titoloApplicazione);

// --- list views ------------------------------------------------------------------
// One row per record (text of the field named like each column header; NULL
// gives ""), stopping when `massimoRighe` rows were added (0: no cap). Adds the
// rows added to `righe` and each record's Peso to `peso` (not the Peso of the
// row that reaches the cap). A list without columns or an empty recordset adds
// nothing. A header naming no field raises error 3265.
void RiempiListaDaRecordset(QTreeWidget *lista, Recordset &rs, qint16 &righe, Decimale &peso, long massimoRighe = 0);
void RiempiListaDaRecordset(QTableWidget *lista, Recordset &rs, qint16 &righe, Decimale &peso, long massimoRighe = 0);

// Every column as wide as its widest text (and its header when asked), with a
// small margin. A list without rows is left as it is.
void AdattaColonneLista(QTreeWidget *lista, bool conIntestazioni);
void AdattaColonneLista(QTableWidget *lista, bool conIntestazioni);

// --- windows ---------------------------------------------------------------------
// Keeps the window above the other windows (or puts it back among them)
// without moving or resizing it, and shows it. A hidden window is shown
// without being activated. Safe inside a running modal dialog. Call it when
// the window is shown or activated: on a window being hidden it shows it again.
void FinestraInPrimoPiano(QWidget *finestra, bool inPrimoPiano);

// Opens the search dialog frmRicerca modally on the kind (1 clients, 2
// suppliers and carriers, 3 consignees) and table ("Clien", "Forni",
// "destinatari") and returns its IdRecord: the result positioned on the chosen
// record, or nullptr when nothing was chosen.
std::shared_ptr<Recordset> CercaAnagrafica(const ContestoLibreria &contesto, int tipo, const QString &tabella,
                                           const OpzioniRicerca &opzioni, QWidget *padre = nullptr);

} // namespace ModuloPrincipale
