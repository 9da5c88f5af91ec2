// The collection window's areas and fields, declared once: the window is
// built, laid out, limited, checked and read from these tables.

#include "frmIncassi.h"

#include "ColonneLdv.h"
#include "frmRicercaIncassi.h"

namespace incassi {

using Campo = frmIncassi::Campo;

namespace {

// Sample for the code fields: client, branch, note number and collection branch. It stands apart
// from their limits: txtCodiceCli and txtLDV pair these eight digits with a limit of 9, and the
// two branch fields take theirs from the table columns.
const QString Codice = QStringLiteral("99999999");
// Sample for the three collected amounts, in the Italian form with dots between thousands and a
// comma before the decimals. It has 12 characters, while the fields that use it set their limit to
// 16.
const QString Importo = QStringLiteral("9.999.999,99");
// Hint of txtRiferimento. The key is bound in that field's entry by tasto and alTasto and named
// again in the text of lblF12, so another key means changing all of them.
const QString SuggerimentoF12 = QStringLiteral("Premere F12 per la ricerca");

// Areas named by the first number of each posto. The order must stay that of the rows in
// riquadri(): Incasso is 3, and the row at index 3, counting from 0, is fraIncasso. An area added
// to or moved in one list needs the same change in the other, or fields would name the wrong box.
enum Riquadro { Ricerca, Pagamento, Importi, Incasso, Riferimenti, Comandi };

// Takes a field's limit from the width of the note column it mirrors, so that the two can't drift
// apart. The six fields that use it, such as txtBanca with LEBAN, are filled from the same columns
// by MostraDatiIncasso.
int larghezza(const char *colonna)
{
    return ColonneLdv::larghezza(QString::fromLatin1(colonna));
}

} // namespace

// Rows hold pointers to members, not widgets, so one table serves every window and can be read
// before one exists. It is a static member because the boxes it points to are private to the
// class.
const std::vector<CampiFinestra::Riquadro<frmIncassi>> &frmIncassi::riquadri()
{
    // The last row has a null box: the commands sit in no group box, yet need a row because
    // cmdSalva and cmdEsci are placed in Comandi.
    static const std::vector<CampiFinestra::Riquadro<frmIncassi>> r = {
        {"Frame1", &frmIncassi::Frame1, QString(), 0, {3}},
        {"Frame2", &frmIncassi::Frame2, QString(), 0, {3}},
        {"fraImporti", &frmIncassi::fraImporti, QString(), 0, {1}},
        {"fraIncasso", &frmIncassi::fraIncasso, QString(), 0, {4}},
        {"Frame3", &frmIncassi::Frame3, QString(), 0, {1, 3}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// Each entry ties a control to its place and, where it has them, its caption, limit, handlers and
// member of ValoriIncasso: valore for text, numero for the code of a combo box. Every member of
// that struct has one entry here. Fields with neither, such as txtFiliale, txtLDV, the two dates
// of the search area and the check boxes, put nothing in ValoriIncasso, so code that works on that
// struct alone doesn't see them.
const std::vector<frmIncassi::Campo> &frmIncassi::campi()
{
    using CampiFinestra::propria;
    // Places read as area, row, column and, if given, columns spanned: barCliente starts at column
    // 2 and spans 4, so it ends at 5 and leaves 6 to cmdCercaCliente. The number after a caption
    // is the caption's own column, one left of the control: txtLDV sits in 3, its caption in 2.
    // Tab numbers leave gaps between areas (8 to 10, 14 to 20, 30 to 40) for fields added later.
    // C++ wants the designated names in the order Campo declares them; out of order they don't
    // compile.
    static const std::vector<Campo> c = {
        // Client and the note's keys.
        {.nome = "txtCodiceCli", .controllo = &frmIncassi::txtCodiceCli, .posto = {Ricerca, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .limite = 9, .campione = Codice,
         .verifica = propria(&frmIncassi::txtCodiceCli_Validate), .valore = &ValoriIncasso::codiceCliente,
         .barra = &frmIncassi::barCliente},
        {.nome = "barCliente", .controllo = &frmIncassi::barCliente, .posto = {Ricerca, 0, 2, 4}},
        {.nome = "cmdCercaCliente", .controllo = &frmIncassi::cmdCercaCliente, .posto = {Ricerca, 0, 6},
         .testo = QStringLiteral("&Cerca"), .tab = 2, .senzaControllo = true},
        {.nome = "txtFiliale", .controllo = &frmIncassi::txtFiliale, .posto = {Ricerca, 1, 1},
         .didascalia = {QStringLiteral("Filiale :"), 0}, .tab = 3, .limite = larghezza("LEFILI"), .campione = Codice},
        {.nome = "txtLDV", .controllo = &frmIncassi::txtLDV, .posto = {Ricerca, 1, 3},
         .didascalia = {QStringLiteral("Ns. Ldv. :"), 2}, .tab = 4, .limite = 9, .campione = Codice},
        {.nome = "txtDataLdv", .controllo = &frmIncassi::txtDataLdv, .posto = {Ricerca, 1, 5},
         .didascalia = {QStringLiteral("Del :"), 4}, .tab = 5, .comeData = true},
        {.nome = "txtRiferimento", .controllo = &frmIncassi::txtRiferimento, .posto = {Ricerca, 2, 3},
         .didascalia = {QStringLiteral("Riferimento Nr. :"), 2}, .tab = 6, .limite = larghezza("LERIFE"),
         .suggerimento = SuggerimentoF12, .valore = &ValoriIncasso::riferimento, .tasto = Qt::Key_F12,
         .alTasto = [](frmIncassi &f, QWidget &) { f.CercaNote(frmRicercaIncassi::StatoIncassi); }},
        {.nome = "txtDataRif", .controllo = &frmIncassi::txtDataRif, .posto = {Ricerca, 2, 5},
         .didascalia = {QStringLiteral("Del :"), 4}, .tab = 7, .comeData = true,
         .verifica = propria(&frmIncassi::txtDataRif_Validate)},
        {.nome = "cmdCerca", .controllo = &frmIncassi::cmdCerca, .posto = {Ricerca, 2, 6},
         .testo = QStringLiteral("..."), .tab = 8, .suggerimento = QStringLiteral("Visualizza elenco spedizioni"),
         .senzaControllo = true},
        {.nome = "lblF12", .controllo = &frmIncassi::lblF12, .posto = {Ricerca, 3, 0, 2},
         .testo = QStringLiteral("F12 - Ricerca")},

        // How the money came in.
        {.nome = "txtFilInc", .controllo = &frmIncassi::txtFilInc, .posto = {Pagamento, 0, 1},
         .didascalia = {QStringLiteral("Filiale di incasso :"), 0}, .tab = 10, .limite = larghezza("LEFINC"),
         .campione = Codice, .valore = &ValoriIncasso::filialeIncasso},
        {.nome = "cmbIncassoCon", .controllo = &frmIncassi::cmbIncassoCon, .posto = {Pagamento, 0, 3},
         .didascalia = {QStringLiteral("Incasso con :"), 2}, .tab = 11, .numero = &ValoriIncasso::incassoCon},
        {.nome = "txtBanca", .controllo = &frmIncassi::txtBanca, .posto = {Pagamento, 1, 1, 3},
         .didascalia = {QStringLiteral("Banca :"), 0}, .tab = 12, .limite = larghezza("LEBAN"),
         .valore = &ValoriIncasso::banca},
        {.nome = "txtNrAssegno", .controllo = &frmIncassi::txtNrAssegno, .posto = {Pagamento, 2, 1},
         .didascalia = {QStringLiteral("Nr. Assegno :"), 0}, .tab = 13, .limite = larghezza("LENRAS"),
         .valore = &ValoriIncasso::numeroAssegno},
        {.nome = "txtPiazza", .controllo = &frmIncassi::txtPiazza, .posto = {Pagamento, 2, 3},
         .didascalia = {QStringLiteral("Piazza emissione  :"), 2}, .tab = 14, .limite = larghezza("LEPIAZ"),
         .valore = &ValoriIncasso::piazza},

        // The amounts due.
        {.nome = "lblImpContr", .controllo = &frmIncassi::lblImpContr, .posto = {Importi, 0, 1},
         .didascalia = {QStringLiteral("Importo contrassegno :"), 0}},
        {.nome = "lblImpAnt", .controllo = &frmIncassi::lblImpAnt, .posto = {Importi, 1, 1},
         .didascalia = {QStringLiteral("Importo anticipata :"), 0}},
        {.nome = "lblImpAssegnato", .controllo = &frmIncassi::lblImpAssegnato, .posto = {Importi, 2, 1},
         .didascalia = {QStringLiteral("Importo Porto assegnato :"), 0}},
        {.nome = "lblImpTot", .controllo = &frmIncassi::lblImpTot, .posto = {Importi, 3, 1},
         .didascalia = {QStringLiteral("Totale dovuto :"), 0}},

        // What was collected.
        {.nome = "txtIncContrassegno", .controllo = &frmIncassi::txtIncContrassegno, .posto = {Incasso, 0, 1},
         .didascalia = {QStringLiteral("Incasso contrass. :"), 0}, .tab = 20, .limite = 16, .campione = Importo,
         .valore = &ValoriIncasso::incContrassegno},
        {.nome = "cmbCodIncContr", .controllo = &frmIncassi::cmbCodIncContr, .posto = {Incasso, 0, 3},
         .didascalia = {QStringLiteral("Codice Incasso :"), 2}, .tab = 21, .numero = &ValoriIncasso::codContrassegno},
        {.nome = "chkInvioContr", .controllo = &frmIncassi::chkInvioContr, .posto = {Incasso, 0, 4},
         .testo = QStringLiteral("Incasso contrassegno inviato"), .tab = 22},
        {.nome = "txtIncAnticipata", .controllo = &frmIncassi::txtIncAnticipata, .posto = {Incasso, 1, 1},
         .didascalia = {QStringLiteral("Incasso anticipata :"), 0}, .tab = 23, .limite = 16, .campione = Importo,
         .valore = &ValoriIncasso::incAnticipata},
        {.nome = "cmbCodIncAnt", .controllo = &frmIncassi::cmbCodIncAnt, .posto = {Incasso, 1, 3},
         .didascalia = {QStringLiteral("Codice Incasso :"), 2}, .tab = 24, .numero = &ValoriIncasso::codAnticipata},
        {.nome = "chkInvioAnticipata", .controllo = &frmIncassi::chkInvioAnticipata, .posto = {Incasso, 1, 4},
         .testo = QStringLiteral("Incasso anticipata inviato"), .tab = 25},
        {.nome = "txtIncAssegnato", .controllo = &frmIncassi::txtIncAssegnato, .posto = {Incasso, 2, 1},
         .didascalia = {QStringLiteral("Incasso porto assegnato :"), 0}, .tab = 26, .limite = 16, .campione = Importo,
         .valore = &ValoriIncasso::incAssegnato},
        {.nome = "cmbCodIncAssegnato", .controllo = &frmIncassi::cmbCodIncAssegnato, .posto = {Incasso, 2, 3},
         .didascalia = {QStringLiteral("Codice Incasso :"), 2}, .tab = 27, .numero = &ValoriIncasso::codAssegnato},
        {.nome = "chkInvioAssegnato", .controllo = &frmIncassi::chkInvioAssegnato, .posto = {Incasso, 2, 4},
         .testo = QStringLiteral("Incasso porto assegnato inviato"), .tab = 28},
        {.nome = "txtDataInc", .controllo = &frmIncassi::txtDataInc, .posto = {Incasso, 3, 1},
         .didascalia = {QStringLiteral("Data incasso :"), 0}, .tab = 29, .comeData = true,
         .valore = &ValoriIncasso::dataIncasso},
        {.nome = "chkPassCont", .controllo = &frmIncassi::chkPassCont, .posto = {Incasso, 3, 3, 2},
         .testo = QStringLiteral("Passaggio contabile"), .tab = 30},

        // The lists and invoice that carry the note.
        {.nome = "barDistintaContr", .controllo = &frmIncassi::barDistintaContr, .posto = {Riferimenti, 0, 1},
         .didascalia = {QStringLiteral("Distinta contrassegno :"), 0}},
        {.nome = "barAnticipata", .controllo = &frmIncassi::barAnticipata, .posto = {Riferimenti, 0, 3},
         .didascalia = {QStringLiteral("Distinta anticipata :"), 2}},
        {.nome = "barInvioSede", .controllo = &frmIncassi::barInvioSede, .posto = {Riferimenti, 1, 1},
         .didascalia = {QStringLiteral("Invio in sede :"), 0}},
        {.nome = "barFattAssegnato", .controllo = &frmIncassi::barFattAssegnato, .posto = {Riferimenti, 1, 3},
         .didascalia = {QStringLiteral("Fattura :"), 2}},

        // Commands.
        {.nome = "cmdSalva", .controllo = &frmIncassi::cmdSalva, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Salva"), .tab = 40},
        {.nome = "cmdEsci", .controllo = &frmIncassi::cmdEsci, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("&Esci"), .tab = 41, .senzaControllo = true},
    };
    // Built at the first call and kept until the program ends, so the reference stays valid. This
    // also puts off the calls to larghezza() until the table is asked for.
    return c;
}

} // namespace incassi
