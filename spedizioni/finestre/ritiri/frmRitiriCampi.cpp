// The pickup window's areas and fields, declared once: the window is built,
// laid out, limited, checked, read and loaded from these tables.

#include "ritiri/frmRitiri.h"

#include "ColonneLdv.h"

namespace spedizioni {

using C = CampoBollettazione;
using S = ControlloCampi::SeFallisce;
using Campo = frmRitiri::Campo;

namespace {

// The hint is only text; the key itself is set by .tasto in the same row, so the two have to be
// changed together. Four rows of campi() share this hint, while txtVolume and txtSer1 also answer
// to F12 but carry hints of their own. These constants are copied into the table on its first
// call, so campi() must not be called from another file's static initialisation, when they may not
// be constructed yet.
const QString SuggerimentoF12 = QStringLiteral("F12 - Ricerca");
// Used twice in the cmbNaturaMerce row, once for the caption and once for the box, so both show
// the same hint. The key adds the typed value to the list through aggiungiNaturaMerce; it opens no
// search as F12 does on the lookup boxes.
const QString SuggerimentoF11 =
    QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce");
// A ten-character sample text for .campione, not a limit or a format. Eight rows share it, among
// them boxes that hold no amount, such as txtCapMitt, whose limit is 5, and txtCodTar, whose limit
// is 2. What marks a box as an amount is .importo, so changing this sample touches rows that have
// nothing to do with amounts.
const QString Importo = QStringLiteral("999.999,99");

// The order has to match the rows of riquadri(): Cliente is 0 and goes with Frame1, Mittente 1,
// Destinatario 2, Ritiro 3 with fraBollettazione, Comandi 4 with the frameless last row. The first
// value of each .posto comes from here, so {Ritiro, 4, 1} puts txtColli in area 3, row 4, column
// 1. Inserting an area in one place and not in the other would shift the fields after it into the
// wrong frame.
enum Riquadro { Cliente, Mittente, Destinatario, Ritiro, Comandi };

// Gives a box the width that ColonneLdv holds for its column, so the limit follows the column's
// definition and is not repeated here. It is called while the table of campi() is being built, so
// the widths are read once, on the first call. In each row that uses it, the name passed is also
// the row's .colonna; keep the two equal, or the box would be limited by another column's width.
int larghezza(const char *colonna)
{
    // The column names passed in are plain ASCII literals, so the Latin-1 conversion reproduces
    // them exactly.
    return ColonneLdv::larghezza(QString::fromLatin1(colonna));
}

} // namespace

// The table is a function-local static: it is built on the first call and shared by every
// frmRitiri window. That works because the rows hold pointers to members, not to controls; each
// window applies them to its own object, and the pointers it finds there are valid once its
// controls have been made. A row must therefore never capture a particular window.
const std::vector<CampiFinestra::Riquadro<frmRitiri>> &frmRitiri::riquadri()
{
    // Keep the rows in the order of the enum above. abilitaRiquadri switches the second, third and
    // fourth frames on and off but leaves Frame1 alone, so the client code, its "&Cerca" button
    // and the working date stay within reach while the rest is closed. The last row has no frame
    // and no title: its pointer is null, so code that goes through the areas must allow for an
    // area without a group box. Its buttons are likewise outside what abilitaRiquadri closes.
    static const std::vector<CampiFinestra::Riquadro<frmRitiri>> r = {
        {"Frame1", &frmRitiri::Frame1, QStringLiteral("Anagrafica Cliente :"), 0, {3}},
        {"fraMittente", &frmRitiri::fraMittente, QStringLiteral("Mittente :"), 0, {}},
        {"fraDestinatario", &frmRitiri::fraDestinatario, QStringLiteral("Anagrafica Destinatario :"), 0, {}},
        {"fraBollettazione", &frmRitiri::fraBollettazione, QStringLiteral("Dati ritiro :"), 1, {3, 7}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// Rows in the order the controls are made, area by area; `tab` gives the tab order.
const std::vector<frmRitiri::Campo> &frmRitiri::campi()
{
    // Wraps one of the shared field rules as a row's check. The rule is captured by value because
    // the closure is stored in the static table and outlives this call, while the window and the
    // box arrive as arguments each time. For example, regola(C::Colli) in the txtColli row calls
    // f.applica(txtColli, C::Colli) on the window being checked. Fields that need a method of the
    // window, such as the client code or the carrier, use propria with that method instead.
    const auto regola = [](C r) -> Campo::Verifica {
        // The cast is not checked at run time, so regola may be given only to rows whose control
        // is a QLineEdit or derives from it. The cmbNaturaMerce row takes propria instead, and a
        // new combo box needs the same.
        return [r](frmRitiri &f, QWidget &campo) { return f.applica(static_cast<QLineEdit *>(&campo), r); };
    };
    using CampiFinestra::propria;
    // Builds the key reaction of a lookup box. One generic search serves several fields: the
    // captured type says what to look for, and the box passed at the key press says where the
    // search was started. With ricerca(RicercaTariffa) in the txtCodTar row, F12 in that box calls
    // GestioneRicerche(RicercaTariffa, txtCodTar). The capture is by value, again because the
    // closure stays in the table.
    const auto ricerca = [](Ricerca tipo) {
        return [tipo](frmRitiri &f, QWidget &campo) { f.GestioneRicerche(tipo, campo); };
    };
    // Designated initialisers must follow the order in which Campo declares its members, and a
    // member left out takes its default. A brace list cannot mix named and positional values, so a
    // .posto that needs .aDestra or .elastico names all its parts. Rows may share a cell: txtSer1,
    // barServ1 and txtValServ1 all name row 8, column 2, span 4, so their order here matters. Tab
    // numbers do not follow the rows: after txtValMerce (35) come the commands (40 to 43), then
    // "Cambia" (44), "&Cerca" (45) and chkStampa (46).
    static const std::vector<Campo> c = {
        // "Anagrafica Cliente :"
        {.nome = "lblDataLav", .controllo = &frmRitiri::lblDataLav, .posto = {Cliente, 0, 1},
         .didascalia = {QStringLiteral("Data Lavoro :"), 0}, .conserva = true},
        {.nome = "cmdData", .controllo = &frmRitiri::cmdData, .posto = {Cliente, 0, 2},
         .testo = QStringLiteral("Cambia"), .tab = 44, .senzaControllo = true, .riabilita = true},
        {.nome = "chkStampa", .controllo = &frmRitiri::chkStampa, .posto = {Cliente, 0, 4, 2},
         .testo = QStringLiteral("Stampa Ritiro"), .tab = 46, .conserva = true},
        {.nome = "txtCodiceCli", .controllo = &frmRitiri::txtCodiceCli, .posto = {Cliente, 1, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1,
         .verifica = propria(&frmRitiri::txtCodiceCli_Validate), .barra = &frmRitiri::barCliente},
        {.nome = "barCliente", .controllo = &frmRitiri::barCliente, .posto = {Cliente, 1, 2, 5}},
        {.nome = "cmdCercaCliente", .controllo = &frmRitiri::cmdCercaCliente, .posto = {Cliente, 1, 7},
         .testo = QStringLiteral("&Cerca"), .tab = 45, .riabilita = true},

        // "Mittente :"
        {.nome = "txtMittente", .controllo = &frmRitiri::txtMittente, .posto = {Mittente, 0, 1, 3},
         .didascalia = {QStringLiteral("Ragione Sociale :"), 0}, .tab = 2, .limite = larghezza("LEDESO"),
         .verifica = regola(C::Mittente), .valore = &NuovaLdv::mittente, .colonna = QStringLiteral("LEDESO")},
        {.nome = "txtIndMitt", .controllo = &frmRitiri::txtIndMitt, .posto = {Mittente, 0, 5, 3},
         .didascalia = {QStringLiteral(" Indirizzo :"), 4}, .tab = 3, .limite = larghezza("LEINDO"),
         .verifica = regola(C::IndMitt), .valore = &NuovaLdv::indMitt, .colonna = QStringLiteral("LEINDO")},
        {.nome = "txtCapMitt", .controllo = &frmRitiri::txtCapMitt, .posto = {Mittente, 1, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 4, .limite = 5, .campione = Importo,
         .valore = &NuovaLdv::capMitt, .colonna = QStringLiteral("LECAPO")},
        {.nome = "txtLocMitt", .controllo = &frmRitiri::txtLocMitt, .posto = {Mittente, 1, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 5, .limite = larghezza("LELOCO"),
         .verifica = regola(C::LocMitt), .valore = &NuovaLdv::locMitt, .colonna = QStringLiteral("LELOCO")},
        {.nome = "txtProvMitt", .controllo = &frmRitiri::txtProvMitt, .posto = {Mittente, 1, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .tab = 6, .limite = 2, .comeData = true,
         .verifica = regola(C::ProvMitt), .valore = &NuovaLdv::provMitt, .colonna = QStringLiteral("LEPROC")},
        {.nome = "txtPivaMitt", .controllo = &frmRitiri::txtPivaMitt, .posto = {Mittente, 1, 7},
         .didascalia = {QStringLiteral("P. Iva :"), 6}, .tab = 7, .limite = 11,
         .verifica = propria(&frmRitiri::txtPivaMitt_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::pivaMitt, .colonna = QStringLiteral("LEFISC")},

        // "Anagrafica Destinatario :"
        {.nome = "txtDestinatario", .controllo = &frmRitiri::txtDestinatario, .posto = {Destinatario, 0, 1, 3},
         .didascalia = {QStringLiteral("Ragione Sociale :"), 0}, .tab = 8, .limite = larghezza("LEDEST"),
         .verifica = regola(C::Destinatario), .valore = &NuovaLdv::destinatario, .colonna = QStringLiteral("LEDEST"),
         .colonnaAnagrafica = QStringLiteral("Ragionesociale")},
        {.nome = "txtIndDestinatario", .controllo = &frmRitiri::txtIndDestinatario, .posto = {Destinatario, 0, 5, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 4}, .tab = 9, .limite = larghezza("LEINDD"),
         .verifica = regola(C::IndDestinatario), .valore = &NuovaLdv::indDestinatario,
         .colonna = QStringLiteral("LEINDD"), .colonnaAnagrafica = QStringLiteral("DEINDI")},
        {.nome = "txtCapDestinatario", .controllo = &frmRitiri::txtCapDestinatario, .posto = {Destinatario, 1, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 10, .limite = larghezza("LECAPD"),
         .valore = &NuovaLdv::capDestinatario, .colonna = QStringLiteral("LECAPD"),
         .colonnaAnagrafica = QStringLiteral("DECAP")},
        {.nome = "txtLocalitaDest", .controllo = &frmRitiri::txtLocalitaDest, .posto = {Destinatario, 1, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 11, .limite = larghezza("LELOCD"),
         .suggerimento = SuggerimentoF12, .verifica = propria(&frmRitiri::txtLocalitaDest_Validate),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::localitaDest, .colonna = QStringLiteral("LELOCD"),
         .colonnaAnagrafica = QStringLiteral("Localita"), .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaLocalita)},
        {.nome = "txtProvDest", .controllo = &frmRitiri::txtProvDest, .posto = {Destinatario, 1, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .tab = 12, .limite = larghezza("LEPROD"),
         .verifica = regola(C::ProvDest), .valore = &NuovaLdv::provDest, .colonna = QStringLiteral("LEPROD"),
         .colonnaAnagrafica = QStringLiteral("Provincia")},
        {.nome = "txtPivaDest", .controllo = &frmRitiri::txtPivaDest, .posto = {Destinatario, 1, 7},
         .didascalia = {QStringLiteral("P. Iva :"), 6}, .tab = 13, .limite = 11,
         .verifica = propria(&frmRitiri::txtPivaDest_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::pivaDest, .colonna = QStringLiteral("LEDFIS"), .colonnaAnagrafica = QStringLiteral("Iva")},
        {.nome = "cmdCercaDest", .controllo = &frmRitiri::cmdCercaDest,
         .posto = {.riquadro = Destinatario, .riga = 2, .colonna = 0, .colonne = 8, .aDestra = true},
         .testo = QStringLiteral("Cerca"), .tab = 47, .senzaControllo = true},
        {.nome = "cmdSalvaAnagraf", .controllo = &frmRitiri::cmdSalvaAnagraf, .posto = {Destinatario, 2, 0, 8},
         .testo = QStringLiteral("Salva Anagrafica"), .tab = 48},

        // "Dati ritiro :"
        {.nome = "txtVettore", .controllo = &frmRitiri::txtVettore, .posto = {Ritiro, 0, 1},
         .didascalia = {QStringLiteral("Vettore :"), 0}, .tab = 14, .suggerimento = SuggerimentoF12,
         .campione = Importo, .verifica = propria(&frmRitiri::txtVettore_Validate), .valore = &NuovaLdv::vettore,
         .colonna = QStringLiteral("LECDVE"), .barra = &frmRitiri::barVettore, .tasto = Qt::Key_F12,
         .alTasto = ricerca(RicercaVettore)},
        {.nome = "barVettore", .controllo = &frmRitiri::barVettore, .posto = {Ritiro, 0, 2, 2},
         .colonna = QStringLiteral("vettore")},
        {.nome = "txtLineaReg", .controllo = &frmRitiri::txtLineaReg, .posto = {Ritiro, 0, 5},
         .didascalia = {QStringLiteral("Linea regione :"), 4}, .tab = 15, .limite = larghezza("LEREGI"),
         .suggerimento = SuggerimentoF12, .comeData = true, .verifica = propria(&frmRitiri::txtLineaReg_Validate),
         .valore = &NuovaLdv::lineaReg, .colonna = QStringLiteral("LEREGI"), .barra = &frmRitiri::barLineaReg,
         .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaRegione)},
        {.nome = "barLineaReg", .controllo = &frmRitiri::barLineaReg, .posto = {Ritiro, 0, 6, 2}},
        {.nome = "txtLineaCli", .controllo = &frmRitiri::txtLineaCli, .posto = {Ritiro, 1, 1},
         .didascalia = {QStringLiteral("Linea cliente :"), 0}, .tab = 16, .limite = larghezza("LELIN1"),
         .campione = Importo, .verifica = propria(&frmRitiri::txtLineaCli_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::lineaCli, .colonna = QStringLiteral("LELIN1"), .barra = &frmRitiri::barLineaCli},
        {.nome = "barLineaCli", .controllo = &frmRitiri::barLineaCli, .posto = {Ritiro, 1, 2, 2}},
        {.nome = "txtLineaVett", .controllo = &frmRitiri::txtLineaVett, .posto = {Ritiro, 1, 5},
         .didascalia = {QStringLiteral("Linea vettore :"), 4}, .tab = 17, .comeData = true, .solaLettura = true,
         .valore = &NuovaLdv::lineaVett, .colonna = QStringLiteral("LELIN2"), .barra = &frmRitiri::BarLineaVett},
        {.nome = "BarLineaVett", .controllo = &frmRitiri::BarLineaVett, .posto = {Ritiro, 1, 6, 2}},
        {.nome = "txtRifMitt", .controllo = &frmRitiri::txtRifMitt, .posto = {Ritiro, 2, 2, 2},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0, 2}, .tab = 18, .limite = larghezza("LERIFE"),
         .verifica = regola(C::RifMitt), .valore = &NuovaLdv::rifMitt, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &frmRitiri::txtDataRifMitt, .posto = {Ritiro, 2, 5},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 4}, .tab = 19, .comeData = true,
         .verifica = regola(C::DataRifMitt), .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::dataRifMitt,
         .colonna = QStringLiteral("LERIFD")},
        {.nome = "cmbPorto", .controllo = &frmRitiri::cmbPorto, .posto = {Ritiro, 2, 7},
         .didascalia = {QStringLiteral("Porto :"), 6}, .tab = 20, .numero = &NuovaLdv::porto,
         .colonna = QStringLiteral("LEPORT"), .indice = &ModelloBollettazione::indicePorto, .riabilita = true},
        {.nome = "cmbNaturaMerce", .controllo = &frmRitiri::cmbNaturaMerce,
         .posto = {.riquadro = Ritiro, .riga = 3, .colonna = 1, .colonne = 3, .elastico = 1},
         .didascalia = {.testo = QStringLiteral("Natura Merce :"), .suggerimento = SuggerimentoF11}, .tab = 21,
         .limite = larghezza("LENATU"), .suggerimento = SuggerimentoF11, .modificabile = true,
         .verifica = propria(&frmRitiri::cmbNaturaMerce_Validate), .valore = &NuovaLdv::naturaMerce,
         .colonna = QStringLiteral("LENATU"), .tasto = Qt::Key_F11,
         .alTasto = [](frmRitiri &f, QWidget &) { f.aggiungiNaturaMerce(); }, .tastoConModificatori = true},
        {.nome = "txtDataArrivoSede", .controllo = &frmRitiri::txtDataArrivoSede, .posto = {Ritiro, 3, 5},
         .didascalia = {QStringLiteral("Data arrivo in sede :"), 4}, .tab = 22, .comeData = true,
         .verifica = regola(C::DataArrivoSede), .seFallisce = S::SelezionaTesto,
         .valore = &NuovoRitiro::dataArrivoSede},
        {.nome = "txtColli", .controllo = &frmRitiri::txtColli, .posto = {Ritiro, 4, 1},
         .didascalia = {QStringLiteral("Colli :"), 0}, .tab = 23, .campione = Importo, .verifica = regola(C::Colli),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::colli, .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &frmRitiri::txtPesoKg, .posto = {Ritiro, 4, 3},
         .didascalia = {QStringLiteral("Peso in Kg :"), 2}, .tab = 24, .verifica = regola(C::PesoKg),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::pesoKg, .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &frmRitiri::txtVolume, .posto = {Ritiro, 4, 5},
         .didascalia = {QStringLiteral("Volume :"), 4}, .tab = 25, .limite = 8,
         .suggerimento = QStringLiteral("F12 - Calcola Volume"), .comeData = true, .importo = true,
         .valore = &NuovaLdv::volume, .colonna = QStringLiteral("LEVOLU"), .tasto = Qt::Key_F12,
         .alTasto = [](frmRitiri &f, QWidget &) { f.CalcolaVolume(); }},
        {.nome = "txtPallett", .controllo = &frmRitiri::txtPallett, .posto = {Ritiro, 4, 7},
         .didascalia = {QStringLiteral("Pallett :"), 6}, .tab = 26, .valore = &NuovaLdv::pallett,
         .colonna = QStringLiteral("LEPALL")},
        {.nome = "txtCapiApp", .controllo = &frmRitiri::txtCapiApp, .posto = {Ritiro, 5, 1},
         .didascalia = {QStringLiteral("Capi Appesi :"), 0}, .tab = 27, .limite = 10, .campione = Importo,
         .importo = true, .valore = &NuovaLdv::capiApp, .colonna = QStringLiteral("LECAAP")},
        {.nome = "txtCapiDist", .controllo = &frmRitiri::txtCapiDist, .posto = {Ritiro, 5, 3},
         .didascalia = {QStringLiteral("Capi distesi :"), 2}, .tab = 28, .valore = &NuovaLdv::capiDist,
         .colonna = QStringLiteral("LECADI")},
        {.nome = "txtPaia", .controllo = &frmRitiri::txtPaia, .posto = {Ritiro, 5, 5},
         .didascalia = {QStringLiteral("Paia :"), 4}, .tab = 29, .limite = 8, .comeData = true, .importo = true,
         .valore = &NuovaLdv::paia, .colonna = QStringLiteral("LEPAIA")},
        {.nome = "txtCodTar", .controllo = &frmRitiri::txtCodTar, .posto = {Ritiro, 6, 1},
         .didascalia = {QStringLiteral("Cod. Tariffa :"), 0}, .tab = 30, .limite = 2, .suggerimento = SuggerimentoF12,
         .campione = Importo, .verifica = propria(&frmRitiri::txtCodTar_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::codTar, .colonna = QStringLiteral("LECMPE"), .barra = &frmRitiri::barCodTar,
         .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaTariffa)},
        {.nome = "barCodTar", .controllo = &frmRitiri::barCodTar, .posto = {Ritiro, 6, 2, 2},
         .colonna = QStringLiteral("DescrizioneTariffa")},
        {.nome = "txtCosto", .controllo = &frmRitiri::txtCosto, .posto = {Ritiro, 6, 5},
         .didascalia = {QStringLiteral("Costo :"), 4}, .tab = 31, .limite = 9, .campione = Importo, .importo = true,
         .valore = &NuovaLdv::costo, .colonna = QStringLiteral("LEIMSP")},
        {.nome = "txtNote", .controllo = &frmRitiri::txtNote, .posto = {Ritiro, 7, 1, 7},
         .didascalia = {QStringLiteral("Note :"), 0}, .tab = 32, .limite = larghezza("LENOTE"), .altezza = 40,
         .valore = &NuovaLdv::note, .colonna = QStringLiteral("LENOTE")},
        {.nome = "txtSer1", .controllo = &frmRitiri::txtSer1, .posto = {Ritiro, 8, 2, 4},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo :"), 0, 2}, .tab = 33, .limite = 3,
         .suggerimento = QStringLiteral("F12 -Ricerca"), .campione = QStringLiteral("WWW"), .valore = &NuovaLdv::ser1,
         .colonna = QStringLiteral("LECDS1"), .barra = &frmRitiri::barServ1, .tasto = Qt::Key_F12,
         .alTasto = ricerca(RicercaSpesaAggiuntiva)},
        {.nome = "barServ1", .controllo = &frmRitiri::barServ1,
         .posto = {.riquadro = Ritiro, .riga = 8, .colonna = 2, .colonne = 4, .elastico = 1},
         .colonna = QStringLiteral("SpeseAggiuntive")},
        {.nome = "txtValServ1", .controllo = &frmRitiri::txtValServ1, .posto = {Ritiro, 8, 2, 4}, .tab = 34,
         .campione = Importo, .valore = &NuovaLdv::valServ1, .colonna = QStringLiteral("LEIMS1")},
        {.nome = "txtValMerce", .controllo = &frmRitiri::txtValMerce, .posto = {Ritiro, 8, 7},
         .didascalia = {QStringLiteral("Valore Merce :"), 6}, .tab = 35, .valore = &NuovaLdv::valMerce,
         .colonna = QStringLiteral("LEVAME")},

        // Commands.
        {.nome = "cmdRicercaSped", .controllo = &frmRitiri::cmdRicercaSped, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Ricerca"), .tab = 40, .senzaControllo = true},
        {.nome = "cmdEsegui", .controllo = &frmRitiri::cmdEsegui, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("E&metti ritiro"), .tab = 41, .predefinito = true, .riabilita = true},
        {.nome = "cmdResetta", .controllo = &frmRitiri::cmdResetta, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("Rese&tta"), .tab = 42, .senzaControllo = true},
        {.nome = "cmdEsci", .controllo = &frmRitiri::cmdEsci, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("&Esci"), .tab = 43, .senzaControllo = true},
    };
    // A row's .colonna decides what CaricaRitiroDaNumero fills from a stored pickup.
    // txtDataArrivoSede has none, so loading does not write it, although its .valore is still read
    // for a new pickup; txtCodiceCli has neither. barVettore, barCodTar and barServ1 take their
    // descriptions from the same recordset, so its query must supply those columns too. The
    // consignee boxes carry a second name in .colonnaAnagrafica, since the registry calls the same
    // data differently: LEDEST in a note is Ragionesociale there.
    return c;
}

// An accepted client fills its bar and the sender with its premises.
const std::vector<CampiFinestra::Copia<frmRitiri, LettureBollettazione::Cliente>> &frmRitiri::datiCliente()
{
    using K = LettureBollettazione::Cliente;
    // Seven controls are filled from six client fields, because ragioneSociale goes both to the
    // bar and to the sender's name. MostraCliente copies the whole list, so a client whose cap is
    // 50100 puts 50100 in txtCapMitt, replacing what was typed there. When a stored pickup is
    // loaded afterwards, the sender boxes are written again from its own columns, LEDESO to
    // LEFISC, while barCliente has no column in campi() and keeps the client's name.
    static const std::vector<CampiFinestra::Copia<frmRitiri, K>> d = {
        {&frmRitiri::barCliente, &K::ragioneSociale}, {&frmRitiri::txtMittente, &K::ragioneSociale},
        {&frmRitiri::txtIndMitt, &K::indirizzo},      {&frmRitiri::txtCapMitt, &K::cap},
        {&frmRitiri::txtLocMitt, &K::localita},       {&frmRitiri::txtProvMitt, &K::provincia},
        {&frmRitiri::txtPivaMitt, &K::iva},
    };
    // As with the other two tables, the caller gets a reference to the static object, valid until
    // the program ends, and does not own it.
    return d;
}

} // namespace spedizioni
