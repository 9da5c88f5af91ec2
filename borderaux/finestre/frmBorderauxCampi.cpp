// The bordereau editor's areas and fields, declared once: the window is built,
// laid out, limited and checked from these tables.

#include "frmBorderaux.h"

#include "ColonneLdv.h"

namespace borderaux {

using Campo = frmBorderaux::Campo;

namespace {

// The values follow the order of the rows in riquadri(), and the first item of each posto in
// campi() uses them: Ricerca is 0 and row 0 is "ricerca", Comandi is 3 and row 3 is "comandi". An
// area added or moved here needs the same change there, or fields would land in another area.
enum Riquadro { Ricerca, Borderau, Lista, Comandi };
// One text serves two rows of campi(): the hint on txtRiferimento and the visible Label4 in the
// list area. The key itself is bound by tasto in txtRiferimento's row, so a change of key has to
// be made in both places.
const QString SuggerimentoF12 = QStringLiteral("F12 - Ricerca spedizioni");

} // namespace

const std::vector<CampiFinestra::Riquadro<frmBorderaux>> &frmBorderaux::riquadri()
{
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls. The two boxes are given as pointers to members, so the table holds no window and
    // serves each instance.
    static const std::vector<CampiFinestra::Riquadro<frmBorderaux>> r = {
        {"ricerca", nullptr, {}, 0, {5}},
        {"fraBorderau", &frmBorderaux::fraBorderau, TestiEditor::UltimoInserito, 0, {1, 3}},
        {"fraLista", &frmBorderaux::fraLista, QString(), 1, {0}},
        {"comandi", nullptr, {}, 0, {0}},
    };
    return r;
}

const std::vector<frmBorderaux::Campo> &frmBorderaux::campi()
{
    using CampiFinestra::propria;
    // alTasto receives the window and the widget, while ApriRicerca takes no argument, so this
    // adapts one to the other. It captures nothing: the window comes in with the call, which lets
    // the handler stay in a table that outlives a single window.
    const auto ricerca = [](frmBorderaux &f, QWidget &) { f.ApriRicerca(); };
    // Designated initialisers have to keep the order in which Campo declares its members; one left
    // out takes its default. In posto come area, row, column and, where given, a column span; the
    // number in didascalia is the caption's column. So advbarDataBorde sits in row 0, column 3 of
    // Borderau with its caption in column 2, and barCliente covers columns 3 to 5. The tab numbers
    // run from 1 to 12 across the areas, so a field put in between means renumbering those after
    // it.
    static const std::vector<Campo> c = {
        {.nome = "txtCodice", .controllo = &frmBorderaux::txtCodice, .posto = {Ricerca, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .limite = 9, .campione = QStringLiteral("999999999"),
         .verifica = propria(&frmBorderaux::txtCodice_Validate), .valore = &ValoriEditor::codice,
         .barra = &frmBorderaux::barCliente},
        {.nome = "cmdCercaCliente", .controllo = &frmBorderaux::cmdCercaCliente, .posto = {Ricerca, 0, 2},
         .testo = QStringLiteral("&Cerca"), .tab = 2},
        {.nome = "barCliente", .controllo = &frmBorderaux::barCliente, .posto = {Ricerca, 0, 3, 3}},
        {.nome = "lblDataLav", .controllo = &frmBorderaux::lblDataLav, .posto = {Ricerca, 1, 1},
         .didascalia = {QStringLiteral("Data Lavoro :"), 0}},
        {.nome = "cmdData", .controllo = &frmBorderaux::cmdData, .posto = {Ricerca, 1, 2},
         .testo = QStringLiteral("Cambia"), .tab = 3},
        {.nome = "Label2", .controllo = &frmBorderaux::Label2, .posto = {Ricerca, 2, 0},
         .testo = QStringLiteral("Rif. numero :")},
        {.nome = "txtRiferimento", .controllo = &frmBorderaux::txtRiferimento, .posto = {Ricerca, 2, 1, 2}, .tab = 4,
         .limite = ColonneLdv::larghezza(QStringLiteral("LERIFE")), .suggerimento = SuggerimentoF12,
         .valore = &ValoriEditor::riferimento, .tasto = Qt::Key_F12, .alTasto = ricerca},
        {.nome = "Label3", .controllo = &frmBorderaux::Label3, .posto = {Ricerca, 3, 0},
         .testo = QStringLiteral("N.Lettera di vettura :")},
        {.nome = "txtNumLdv", .controllo = &frmBorderaux::txtNumLdv, .posto = {Ricerca, 3, 1}, .tab = 5, .limite = 9,
         .campione = QStringLiteral("999999999"), .verifica = propria(&frmBorderaux::txtNumLdv_Validate),
         .seFallisce = ControlloCampi::SeFallisce::SelezionaTesto, .valore = &ValoriEditor::numero},
        {.nome = "lblAnno", .controllo = &frmBorderaux::lblAnno, .posto = {Ricerca, 3, 2},
         .testo = QStringLiteral("Anno :")},
        {.nome = "txtAnno", .controllo = &frmBorderaux::txtAnno, .posto = {Ricerca, 3, 3}, .tab = 6, .limite = 4,
         .campione = QStringLiteral("99999"), .valore = &ValoriEditor::anno},
        {.nome = "cmdAggiungi", .controllo = &frmBorderaux::cmdAggiungi, .posto = {Ricerca, 3, 4},
         .testo = QStringLiteral("Inserisci in borderò"), .tab = 7},
        {.nome = "advbarBorderau", .controllo = &frmBorderaux::advbarBorderau, .posto = {Borderau, 0, 1},
         .didascalia = {QStringLiteral(" Numero:"), 0}},
        {.nome = "advbarDataBorde", .controllo = &frmBorderaux::advbarDataBorde, .posto = {Borderau, 0, 3},
         .didascalia = {QStringLiteral("data :"), 2}},
        {.nome = "cmdVisualizzaSped", .controllo = &frmBorderaux::cmdVisualizzaSped, .posto = {Lista, 0, 1},
         .testo = QStringLiteral("Visualizza"), .suggerimento = QStringLiteral("Visualizza la spedizione selezionata")},
        {.nome = "cmdEliminaSpedizioni", .controllo = &frmBorderaux::cmdEliminaSpedizioni, .posto = {Lista, 1, 1},
         .testo = QStringLiteral("Elimina"), .suggerimento = QStringLiteral("Elimina spedizione selezionata")},
        {.nome = "Label4", .controllo = &frmBorderaux::Label4, .posto = {Lista, 3, 0}, .testo = SuggerimentoF12},
        {.nome = "cmdSalvaBorde", .controllo = &frmBorderaux::cmdSalvaBorde, .posto = {Comandi, 0, 1},
         .testo = TestiEditor::Emissione, .tab = 8},
        {.nome = "cmdRicercaBorde", .controllo = &frmBorderaux::cmdRicercaBorde, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("&Ricerca "), .tab = 9},
        {.nome = "cmdStampa", .controllo = &frmBorderaux::cmdStampa, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("&Ristampa"), .tab = 10},
        {.nome = "cmdElimina", .controllo = &frmBorderaux::cmdElimina, .posto = {Comandi, 0, 4},
         .testo = QStringLiteral("&Elimina borderau"), .tab = 11},
        {.nome = "cmdEsci", .controllo = &frmBorderaux::cmdEsci, .posto = {Comandi, 0, 5},
         .testo = QStringLiteral("&Esci"), .tab = 12, .senzaControllo = true},
    };
    return c;
}

} // namespace borderaux
