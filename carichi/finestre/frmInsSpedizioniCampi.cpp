// The add-shipment dialog's areas and fields, declared once.

#include "frmInsSpedizioni.h"

namespace carichi {

using Campo = frmInsSpedizioni::Campo;
using F = frmInsSpedizioni;
using S = SpedizioneDigitata;
using SeFallisce = ControlloCampi::SeFallisce;

namespace {

// Shown as the tooltip of cmbNaturaMerce, while the key itself is bound by that row's tasto,
// Qt::Key_F11. The two are not linked, so a new key needs a change in both places.
const QString SuggerimentoF11 = QStringLiteral("Premere F11 per inserire nella lista \"Natura Merce\"");
// Handed to fields as campione, a sample text, and not a rule on what may be typed. Cap and the
// customer code take it too, though they hold no amounts: txtDati_2 pairs this ten-character
// sample with limite 10 and has no check of its own.
const QString Numero = QStringLiteral("999.999,99");

// The values follow the order of the rows in riquadri(), so Scarico is 1 and goes with fraScarico,
// the second row there. A field's posto names its area by this number: inserting or moving an area
// means changing the enum and that table together, or fields would name the wrong area.
enum Riquadro { Documento, Scarico, Carico, Spedizione, Comandi };

} // namespace

// The areas in the order of the Riquadro enum. Comandi has a null member pointer because no group
// box member stands behind it, so code that walks the table must test the pointer before applying
// it to a window. The closing list names the columns where the text fields of that area sit: only
// 1 for fraDocumento, 1 and 3 for the three after it, with the captions in 0 and 2.
const std::vector<CampiFinestra::Riquadro<frmInsSpedizioni>> &frmInsSpedizioni::riquadri()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good for callers that hold it. The rows store pointers to members, not widgets, which lets
    // one table serve whichever window it is applied to.
    static const std::vector<CampiFinestra::Riquadro<F>> r = {
        {"fraDocumento", &F::fraDocumento, QStringLiteral("Estremi documento:"), 0, {1}},
        {"fraScarico", &F::fraScarico, QStringLiteral("Luogo Scarico"), 0, {1, 3}},
        {"fraCarico", &F::fraCarico, QStringLiteral("Luogo Carico"), 0, {1, 3}},
        {"fraSpedizione", &F::fraSpedizione, QString(), 1, {1, 3}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// One row ties a control to its place, caption, check and the SpedizioneDigitata member it stands
// for. In posto, {Scarico, 1, 1, 3} means area 1, row 1, column 1, three columns wide. The number
// beside a caption is its own column, just left of the field: 0 for a field in column 1, 2 for one
// in column 3. cmbPorto is bound through numero instead of valore. Only the Luogo Scarico fields
// carry colonnaAnagrafica, so the Luogo Carico ones have no register column.
const std::vector<frmInsSpedizioni::Campo> &frmInsSpedizioni::campi()
{
    using CampiFinestra::propria;
    // One check shared by txtDati_10 (weight) and txtDati_11 (packages), told apart by the control
    // passed in. The cast is not tested at run time, so this may be given only to rows whose
    // control really is a QLineEdit; another widget type would be undefined behaviour.
    const auto numero = [](F &f, QWidget &campo) { return f.txtNumero_Validate(static_cast<QLineEdit *>(&campo)); };
    // Passes the control on as a plain QWidget, so one method serves five address fields.
    // txtDati_18 uses it, whereas its counterpart txtDati_3 has txtLocalita_Validate, so the two
    // towns are not checked alike.
    const auto maiuscolo = [](F &f, QWidget &campo) { return f.maiuscolo_Validate(campo); };
    // Makes a key handler for one kind of search: ricerca(RicercaLocalita) serves F12 on
    // txtDati_3, ricerca(RicercaSpesaAggiuntiva) on txtSer1. tipo must be captured by value, since
    // the parameter is gone by the time the key is pressed. The control is ignored, as
    // GestioneRicerche needs only the kind.
    const auto ricerca = [](Ricerca tipo) { return [tipo](F &f, QWidget &) { f.GestioneRicerche(tipo); }; };
    // Filled once, on the first call; the helpers above capture nothing from this call, so their
    // copies can outlive it. Designated initialisers must keep the declaration order of Campo's
    // members, and a member left out takes its default. Tab numbers are independent of row order:
    // fields run from 1 to 26, but cmdSalvaAnagraf and cmdCercaDest have 39 and 40, after Salva
    // (37) and Annulla (38). Two rows may name the same cell, as cmdSalva and cmdAnnulla do.
    static const std::vector<Campo> c = {
        // "Estremi documento:"
        {.nome = "barfiliale", .controllo = &F::barfiliale, .posto = {Documento, 0, 1, 3},
         .didascalia = {QStringLiteral("Filiale:"), 0}},
        {.nome = "txtCodiceCli", .controllo = &F::txtCodiceCli, .posto = {Documento, 1, 1, 1, 0},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .campione = Numero,
         .verifica = propria(&F::txtCodiceCli_Validate), .valore = &S::cliente, .barra = &F::barCliente},
        {.nome = "barCliente", .controllo = &F::barCliente, .posto = {Documento, 1, 1, 1, 1}},
        {.nome = "cmdCercaCliente", .controllo = &F::cmdCercaCliente, .posto = {Documento, 1, 1, 1, 0},
         .testo = QStringLiteral("&Cerca"), .tab = 2},

        // "Luogo Scarico"
        {.nome = "txtDati_0", .controllo = &F::txtDati0, .posto = {Scarico, 0, 1, 3},
         .didascalia = {QStringLiteral("Rag.Sociale :"), 0}, .tab = 3, .limite = 80,
         .verifica = propria(&F::txtDestinatario_Validate), .valore = &S::destinatario,
         .colonnaAnagrafica = QStringLiteral("Ragionesociale")},
        {.nome = "txtDati_1", .controllo = &F::txtDati1, .posto = {Scarico, 1, 1, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 0}, .tab = 4, .limite = 80, .verifica = maiuscolo,
         .valore = &S::indDestinatario, .colonnaAnagrafica = QStringLiteral("DEINDI")},
        {.nome = "txtDati_2", .controllo = &F::txtDati2, .posto = {Scarico, 2, 1}, .didascalia = {QStringLiteral("Cap :"), 0},
         .tab = 5, .limite = 10, .campione = Numero, .valore = &S::capDestinatario,
         .colonnaAnagrafica = QStringLiteral("DECAP")},
        {.nome = "txtDati_3", .controllo = &F::txtDati3, .posto = {Scarico, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 6, .limite = 60,
         .suggerimento = QStringLiteral("F12 -Ricerca"), .verifica = propria(&F::txtLocalita_Validate),
         .valore = &S::localitaDest, .colonnaAnagrafica = QStringLiteral("Localita"), .tasto = Qt::Key_F12,
         .alTasto = ricerca(RicercaLocalita)},
        {.nome = "txtDati_4", .controllo = &F::txtDati4, .posto = {Scarico, 3, 1},
         .didascalia = {QStringLiteral("Provincia :"), 0}, .tab = 7, .limite = 5, .campione = QStringLiteral("WWWWW"),
         .verifica = maiuscolo, .valore = &S::provDest, .colonnaAnagrafica = QStringLiteral("Provincia")},
        {.nome = "cmdCercaDest", .controllo = &F::cmdCercaDest,
         .posto = {.riquadro = Scarico, .riga = 3, .colonna = 2, .colonne = 2, .aDestra = true},
         .testo = QStringLiteral("Ce&rca"), .tab = 40},
        {.nome = "cmdSalvaAnagraf", .controllo = &F::cmdSalvaAnagraf,
         .posto = {.riquadro = Scarico, .riga = 3, .colonna = 2, .colonne = 2, .aDestra = true},
         .testo = QStringLiteral("Sa&lva Anagrafica"), .tab = 39},

        // "Luogo Carico"
        {.nome = "txtDati_15", .controllo = &F::txtDati15, .posto = {Carico, 0, 1, 3},
         .didascalia = {QStringLiteral("Rag.Sociale :"), 0}, .tab = 8, .limite = 80,
         .verifica = propria(&F::txtMittente_Validate), .valore = &S::mittente},
        {.nome = "txtDati_16", .controllo = &F::txtDati16, .posto = {Carico, 1, 1, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 0}, .tab = 9, .limite = 80, .verifica = maiuscolo,
         .valore = &S::indMitt},
        {.nome = "txtDati_17", .controllo = &F::txtDati17, .posto = {Carico, 2, 1}, .didascalia = {QStringLiteral("Cap :"), 0},
         .tab = 10, .limite = 10, .campione = Numero, .valore = &S::capMitt},
        {.nome = "txtDati_18", .controllo = &F::txtDati18, .posto = {Carico, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 11, .limite = 60, .verifica = maiuscolo,
         .valore = &S::locMitt},
        {.nome = "txtDati_19", .controllo = &F::txtDati19, .posto = {Carico, 3, 1},
         .didascalia = {QStringLiteral("Provincia :"), 0}, .tab = 12, .limite = 5, .campione = QStringLiteral("WWWWW"),
         .verifica = maiuscolo, .valore = &S::provMitt},

        // The shipment
        {.nome = "txtDati_5", .controllo = &F::txtDati5, .posto = {Spedizione, 0, 1, 1, 0},
         .didascalia = {QStringLiteral("Linea 1 :"), 0}, .tab = 13, .limite = 6, .campione = Numero,
         .verifica = propria(&F::txtLinea_Validate), .valore = &S::linea, .barra = &F::barLineaCli},
        {.nome = "barLineaCli", .controllo = &F::barLineaCli, .posto = {Spedizione, 0, 1, 1, 1}},
        {.nome = "txtDati_26", .controllo = &F::txtDati26, .posto = {Spedizione, 0, 3},
         .didascalia = {QStringLiteral("Km percorrenza :"), 2}, .tab = 14, .campione = Numero, .valore = &S::km},
        {.nome = "txtDati_7", .controllo = &F::txtDati7, .posto = {Spedizione, 1, 1},
         .didascalia = {QStringLiteral("Rif. Mittente :"), 0}, .tab = 15, .limite = 40,
         .verifica = propria(&F::txtRifMitt_Validate), .valore = &S::rifMitt},
        {.nome = "txtDataRifMitt", .controllo = &F::txtDataRifMitt, .posto = {Spedizione, 1, 3},
         .didascalia = {QStringLiteral("Data rif. mitt. :"), 2}, .tab = 16, .comeData = true,
         .verifica = propria(&F::txtDataRifMitt_Validate), .seFallisce = SeFallisce::SelezionaTesto,
         .valore = &S::dataRifMitt},
        {.nome = "cmbPorto", .controllo = &F::cmbPorto, .posto = {Spedizione, 2, 1},
         .didascalia = {QStringLiteral("Porto :"), 0}, .tab = 17, .numero = &S::porto, .senzaVoce = 1},
        {.nome = "cmbNaturaMerce", .controllo = &F::cmbNaturaMerce, .posto = {Spedizione, 2, 3},
         .didascalia = {QStringLiteral("Natura Merce :"), 2}, .tab = 18, .limite = 60, .suggerimento = SuggerimentoF11,
         .modificabile = true, .verifica = propria(&F::cmbNaturaMerce_Validate), .valore = &S::naturaMerce,
         .tasto = Qt::Key_F11, .alTasto = [](F &f, QWidget &) { f.aggiungiNaturaMerce(); }},
        {.nome = "txtDati_27", .controllo = &F::txtDati27, .posto = {Spedizione, 3, 1, 3},
         .didascalia = {QStringLiteral("Doc. Committente :"), 0}, .tab = 19, .limite = 50, .valore = &S::docCommittente},
        {.nome = "txtDati_10", .controllo = &F::txtDati10, .posto = {Spedizione, 4, 1},
         .didascalia = {QStringLiteral("Peso in kg. :"), 0}, .tab = 20, .campione = Numero, .verifica = numero,
         .seFallisce = SeFallisce::SelezionaTesto, .valore = &S::peso},
        {.nome = "txtDati_11", .controllo = &F::txtDati11, .posto = {Spedizione, 4, 3},
         .didascalia = {QStringLiteral("Colli :"), 2}, .tab = 21, .campione = Numero, .verifica = numero,
         .seFallisce = SeFallisce::SelezionaTesto, .valore = &S::colli},
        {.nome = "txtDati_20", .controllo = &F::txtDati20, .posto = {Spedizione, 5, 1},
         .didascalia = {QStringLiteral("Pallet :"), 0}, .tab = 22, .campione = Numero, .valore = &S::pallet},
        {.nome = "txtDataCons", .controllo = &F::txtDataCons, .posto = {Spedizione, 5, 3},
         .didascalia = {QStringLiteral("Data Cons.:"), 2}, .tab = 23, .comeData = true,
         .verifica = propria(&F::txtDataCons_Validate), .seFallisce = SeFallisce::SelezionaTesto,
         .valore = &S::dataCons},
        {.nome = "txtNote", .controllo = &F::txtNote, .posto = {Spedizione, 6, 1, 3},
         .didascalia = {QStringLiteral("Note :"), 0}, .tab = 24, .limite = 500, .altezza = 48, .valore = &S::note},
        {.nome = "txtSer1", .controllo = &F::txtSer1, .posto = {Spedizione, 7, 1, 1, 0},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo :"), 0}, .tab = 25, .limite = 2,
         .suggerimento = QStringLiteral("F12 -Ricerca"), .campione = QStringLiteral("WWW"), .valore = &S::servizio,
         .barra = &F::barServ1, .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaSpesaAggiuntiva)},
        {.nome = "barServ1", .controllo = &F::barServ1, .posto = {Spedizione, 7, 1, 1, 1}},
        {.nome = "txtValServ1", .controllo = &F::txtValServ1, .posto = {Spedizione, 7, 3}, .tab = 26,
         .campione = Numero, .valore = &S::importoServizio},
        {.nome = "lblRicerca", .controllo = &F::lblRicerca, .posto = {Spedizione, 8, 0, 2},
         .testo = QStringLiteral("F12 - Ricerca")},

        // The commands
        {.nome = "cmdSalva", .controllo = &F::cmdSalva, .posto = {.riquadro = Comandi, .riga = 0, .colonna = 0,
                                                                   .aDestra = true},
         .testo = QStringLiteral("&Salva"), .tab = 37},
        {.nome = "cmdAnnulla", .controllo = &F::cmdAnnulla,
         .posto = {.riquadro = Comandi, .riga = 0, .colonna = 0, .aDestra = true}, .testo = QStringLiteral("&Annulla"),
         .tab = 38},
    };
    // A field that fills a bar needs two rows: its own, whose barra points to the bar, and one
    // that places the bar. txtSer1 and barServ1 show the pattern, with the same cell and a last
    // posto value of 0 and 1.
    return c;
}

} // namespace carichi
