// The entry window's areas and fields, declared once: the window is built,
// laid out, limited, checked, read and loaded from these tables.

#include "bollettazione/frmBollCarichi.h"

#include "ColonneLdv.h"
#include "ldv/VariazioneLdv.h"

namespace spedizioni {

using C = CampoBollettazione;
using S = ControlloCampi::SeFallisce;
using Campo = frmBollCarichi::Campo;

namespace {

// Hint shown on the locality, carrier, region and tariff code fields, and used as the text of
// lblPromemoria. The volume and extra service fields also react to F12 but carry hints of their
// own, so changing this text leaves those two alone. campi() copies it when it first builds its
// table. That first call must therefore come after this file's globals are initialised, and not
// from the initialiser of a global in another file, whose order relative to this one is not fixed.
const QString SuggerimentoF12 = QStringLiteral("F12 - Ricerca");
// The goods nature row uses this text twice, once on the combo box and once on its caption, so
// that the hint appears on both. The text names the key in words, while the key itself is the
// row's tasto, Qt::Key_F11. Nothing ties the two together, so moving the command to another key
// means changing both.
const QString SuggerimentoF11 =
    QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce");
// The code and amount columns are as wide as an amount of ten characters.
const QString Importo = QStringLiteral("999.999,99");

// The areas are in the same order as the rows of riquadri(): Cliente is 0 like Frame1,
// Destinatario 1, Bollettazione 2 and Comandi 3. An area inserted in one list must go to the same
// position in the other, or the fields would name the wrong area. Inside campi() a bare
// Destinatario is this area, while C::Destinatario is the model's rule for the consignee's name;
// the two are different types and cannot stand in for each other.
enum Riquadro { Cliente, Destinatario, Bollettazione, Comandi };

// Gives a field's limit from the note column it is stored in, so that the screen and the column
// agree without a second number to maintain. It runs only while campi() builds its table, once for
// each row that asks, and the result then stays fixed for the life of the program. Rows with a
// literal limit, such as 11 for the VAT numbers or 5 for the sender's CAP, do not follow the
// column.
int larghezza(const char *colonna)
{
    // The qualified name is needed: a bare larghezza would find this function itself, which takes
    // no QString. fromLatin1 is enough because the column names passed in are plain ASCII
    // literals, for example "LEDEST".
    return ColonneLdv::larghezza(QString::fromLatin1(colonna));
}

} // namespace

// The areas the fields are placed in, for the shared base to build. The base is a separate class
// and this member is private, so it is the friend declaration in the header that lets it read the
// table. Three rows name the group box member that will hold the area. The commands row gives
// nullptr and an empty title because the window has no group box member for it, so code that walks
// the table must test the pointer before using it.
const std::vector<CampiFinestra::Riquadro<frmBollCarichi>> &frmBollCarichi::riquadri()
{
    // Built on the first call and shared by every window of this class. That works because the
    // rows hold pointers to members, not widgets: each window applies them to its own object. The
    // boxes are protected members of the base template, so they have to be named through
    // frmBollCarichi; the language refuses &FinestraBollettazione::Frame1 here, even though the
    // member is declared there. Row order must follow the enum Riquadro above.
    static const std::vector<CampiFinestra::Riquadro<frmBollCarichi>> r = {
        {"Frame1", &frmBollCarichi::Frame1, QStringLiteral("Anagrafica Cliente :"), 0, {3}},
        {"fraDestinatario", &frmBollCarichi::fraDestinatario, QStringLiteral("Destinatario :"), 0, {}},
        {"fraBollettazione", &frmBollCarichi::fraBollettazione, QStringLiteral("Dati Bollettazione :"), 1, {3, 7}},
        {"comandi", nullptr, {}, 0, {}},
    };
    // A reference to the static table, valid until the program ends, so callers may keep pointers
    // to its rows. It is const because a change would reach all the windows of this class.
    return r;
}

// Rows in the order the controls are made, area by area; `tab` gives the tab
// order, and the first control made that takes the focus has it at the opening.
const std::vector<frmBollCarichi::Campo> &frmBollCarichi::campi()
{
    // A field's own rule of the model, applied to the field; one of the window's own checks.
    const auto regola = [](C r) -> Campo::Verifica {
        // The rule is captured by value because the check runs long after regola has returned,
        // from a table that outlives the call. For txtColli the stored check is
        // f.applica(txtColli, C::Colli), which answers true when the focus may leave. The cast is
        // not checked at run time, so regola suits only rows whose control is a QLineEdit or
        // derives from it. The combo box cmbNaturaMerce goes through propria instead, with a check
        // of its own.
        return [r](frmBollCarichi &f, QWidget &campo) { return f.applica(static_cast<QLineEdit *>(&campo), r); };
    };
    using CampiFinestra::propria;
    // F12 in a field opens its lookup.
    const auto ricerca = [](Ricerca tipo) {
        // Reached from eventFilter, through CampiFinestra::filtraEvento, when the row's key is
        // pressed. The control is passed along with the kind of lookup because the answer comes
        // back later, through CercaTabelle_ValoreDiRitorno, and has to fill the field that opened
        // it. F12 in txtVettore, for example, calls GestioneRicerche(RicercaVettore, txtVettore).
        // txtVolume uses the same key but computes a value, so its row has a lambda of its own.
        return [tipo](frmBollCarichi &f, QWidget &campo) { f.GestioneRicerche(tipo, campo); };
    };
    // Designated initialisers must keep the order in which Campo declares its members: one may be
    // left out, but not moved. In posto the numbers are area, row, column and columns spanned, so
    // {Cliente, 1, 2, 5} takes columns 2 to 6 and leaves column 7 to cmdCercaCliente. valore, or
    // numero for cmbPorto, names the member of NuovaLdv, and colonna the database column.
    // txtCarico has a column but no member, so it has no place in the note's values. Only the
    // consignee's rows have colonnaAnagrafica, their column in the register of consignees.
    static const std::vector<Campo> c = {
        // "Anagrafica Cliente :"
        {.nome = "lblDataLav", .controllo = &frmBollCarichi::lblDataLav, .posto = {Cliente, 0, 1},
         .didascalia = {QStringLiteral("Data Lavoro :"), 0}},
        {.nome = "cmdData", .controllo = &frmBollCarichi::cmdData, .posto = {Cliente, 0, 2},
         .testo = QStringLiteral("Cambia"), .tab = 42, .senzaControllo = true, .riabilita = true},
        {.nome = "txtCodiceCli", .controllo = &frmBollCarichi::txtCodiceCli, .posto = {Cliente, 1, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1,
         .verifica = propria(&frmBollCarichi::txtCodiceCli_Validate), .barra = &frmBollCarichi::barCliente},
        {.nome = "barCliente", .controllo = &frmBollCarichi::barCliente, .posto = {Cliente, 1, 2, 5}},
        {.nome = "cmdCercaCliente", .controllo = &frmBollCarichi::cmdCercaCliente, .posto = {Cliente, 1, 7},
         .testo = QStringLiteral("&Cerca"), .tab = 43, .riabilita = true},
        {.nome = "txtCarico", .controllo = &frmBollCarichi::txtCarico, .posto = {Cliente, 0, 5},
         .didascalia = {QStringLiteral("Carico :"), 4}, .solaLettura = true, .colonna = QStringLiteral("LENRBR")},
        {.nome = "txtDataCarico", .controllo = &frmBollCarichi::txtDataCarico, .posto = {Cliente, 0, 7},
         .didascalia = {QStringLiteral("Del :"), 6}, .solaLettura = true, .colonna = QStringLiteral("LEDTBD")},

        // "Destinatario :"
        {.nome = "txtDestinatario", .controllo = &frmBollCarichi::txtDestinatario, .posto = {Destinatario, 0, 1, 3},
         .didascalia = {QStringLiteral("Ragione Sociale :"), 0}, .tab = 2, .limite = larghezza("LEDEST"),
         .verifica = regola(C::Destinatario), .valore = &NuovaLdv::destinatario, .colonna = QStringLiteral("LEDEST"),
         .colonnaAnagrafica = QStringLiteral("Ragionesociale")},
        {.nome = "txtIndDestinatario", .controllo = &frmBollCarichi::txtIndDestinatario,
         .posto = {Destinatario, 0, 5, 3}, .didascalia = {QStringLiteral("Indirizzo :"), 4}, .tab = 3,
         .limite = larghezza("LEINDD"), .verifica = regola(C::IndDestinatario), .valore = &NuovaLdv::indDestinatario,
         .colonna = QStringLiteral("LEINDD"), .colonnaAnagrafica = QStringLiteral("DEINDI")},
        {.nome = "txtCapDestinatario", .controllo = &frmBollCarichi::txtCapDestinatario, .posto = {Destinatario, 1, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 4, .limite = larghezza("LECAPD"),
         .valore = &NuovaLdv::capDestinatario, .colonna = QStringLiteral("LECAPD"),
         .colonnaAnagrafica = QStringLiteral("DECAP")},
        {.nome = "txtLocalitaDest", .controllo = &frmBollCarichi::txtLocalitaDest, .posto = {Destinatario, 1, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 5, .limite = larghezza("LELOCD"),
         .suggerimento = SuggerimentoF12, .verifica = propria(&frmBollCarichi::txtLocalitaDest_Validate),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::localitaDest, .colonna = QStringLiteral("LELOCD"),
         .colonnaAnagrafica = QStringLiteral("Localita"), .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaLocalita)},
        {.nome = "txtProvDest", .controllo = &frmBollCarichi::txtProvDest, .posto = {Destinatario, 1, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .tab = 6, .limite = larghezza("LEPROD"),
         .verifica = regola(C::ProvDest), .valore = &NuovaLdv::provDest, .colonna = QStringLiteral("LEPROD"),
         .colonnaAnagrafica = QStringLiteral("Provincia")},
        {.nome = "txtPivaDest", .controllo = &frmBollCarichi::txtPivaDest, .posto = {Destinatario, 1, 7},
         .didascalia = {QStringLiteral("P. Iva :"), 6}, .tab = 7, .limite = 11,
         .verifica = propria(&frmBollCarichi::txtPivaDest_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::pivaDest, .colonna = QStringLiteral("LEDFIS"), .colonnaAnagrafica = QStringLiteral("Iva")},
        {.nome = "cmdCercaDest", .controllo = &frmBollCarichi::cmdCercaDest,
         .posto = {.riquadro = Destinatario, .riga = 2, .colonna = 0, .colonne = 8, .aDestra = true},
         .testo = QStringLiteral("Cerca"), .tab = 44, .senzaControllo = true},
        {.nome = "cmdSalvaAnagraf", .controllo = &frmBollCarichi::cmdSalvaAnagraf, .posto = {Destinatario, 2, 0, 8},
         .testo = QStringLiteral("Salva Anagrafica"), .tab = 45},

        // "Dati Bollettazione :"
        {.nome = "txtVettore", .controllo = &frmBollCarichi::txtVettore, .posto = {Bollettazione, 0, 1},
         .didascalia = {QStringLiteral("Vettore :"), 0}, .tab = 8, .suggerimento = SuggerimentoF12,
         .campione = Importo, .verifica = propria(&frmBollCarichi::txtVettore_Validate),
         .valore = &NuovaLdv::vettore, .colonna = QStringLiteral("LECDVE"), .barra = &frmBollCarichi::barVettore,
         .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaVettore)},
        {.nome = "barVettore", .controllo = &frmBollCarichi::barVettore, .posto = {Bollettazione, 0, 2, 2},
         .colonna = QStringLiteral("vettore")},
        {.nome = "txtLineaReg", .controllo = &frmBollCarichi::txtLineaReg, .posto = {Bollettazione, 0, 5},
         .didascalia = {QStringLiteral("Linea regione :"), 4}, .tab = 9, .limite = larghezza("LEREGI"),
         .suggerimento = SuggerimentoF12, .comeData = true, .verifica = propria(&frmBollCarichi::txtLineaReg_Validate),
         .valore = &NuovaLdv::lineaReg, .colonna = QStringLiteral("LEREGI"), .barra = &frmBollCarichi::barLineaReg,
         .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaRegione)},
        {.nome = "barLineaReg", .controllo = &frmBollCarichi::barLineaReg, .posto = {Bollettazione, 0, 6, 2}},
        {.nome = "txtLineaCli", .controllo = &frmBollCarichi::txtLineaCli, .posto = {Bollettazione, 1, 1},
         .didascalia = {QStringLiteral("Linea cliente :"), 0}, .tab = 10, .limite = larghezza("LELIN1"),
         .campione = Importo, .verifica = propria(&frmBollCarichi::txtLineaCli_Validate),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::lineaCli, .colonna = QStringLiteral("LELIN1"),
         .barra = &frmBollCarichi::barLineaCli},
        {.nome = "barLineaCli", .controllo = &frmBollCarichi::barLineaCli, .posto = {Bollettazione, 1, 2, 2}},
        {.nome = "txtLineaVett", .controllo = &frmBollCarichi::txtLineaVett, .posto = {Bollettazione, 1, 5},
         .didascalia = {QStringLiteral("Linea vettore :"), 4}, .tab = 11, .comeData = true, .solaLettura = true,
         .valore = &NuovaLdv::lineaVett, .colonna = QStringLiteral("LELIN2"), .barra = &frmBollCarichi::BarLineaVett},
        {.nome = "BarLineaVett", .controllo = &frmBollCarichi::BarLineaVett, .posto = {Bollettazione, 1, 6, 2}},
        // The two longest captions take the code column too, so that the caption
        // column stays narrow and the caption bars get the room.
        {.nome = "txtRifMitt", .controllo = &frmBollCarichi::txtRifMitt, .posto = {Bollettazione, 2, 2, 2},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0, 2}, .tab = 12, .limite = larghezza("LERIFE"),
         .verifica = regola(C::RifMitt), .valore = &NuovaLdv::rifMitt, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &frmBollCarichi::txtDataRifMitt, .posto = {Bollettazione, 2, 5},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 4}, .tab = 13, .comeData = true,
         .verifica = regola(C::DataRifMitt), .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::dataRifMitt,
         .colonna = QStringLiteral("LERIFD"), .conserva = true},
        {.nome = "cmbPorto", .controllo = &frmBollCarichi::cmbPorto, .posto = {Bollettazione, 2, 7},
         .didascalia = {QStringLiteral("Porto :"), 6}, .tab = 14, .numero = &NuovaLdv::porto,
         .colonna = QStringLiteral("LEPORT"), .indice = &ModelloBollettazione::indicePorto, .riabilita = true},
        {.nome = "cmbNaturaMerce", .controllo = &frmBollCarichi::cmbNaturaMerce,
         .posto = {.riquadro = Bollettazione, .riga = 3, .colonna = 1, .colonne = 3, .elastico = 1},
         .didascalia = {.testo = QStringLiteral("Natura Merce :"), .suggerimento = SuggerimentoF11}, .tab = 15,
         .limite = larghezza("LENATU"), .suggerimento = SuggerimentoF11, .modificabile = true,
         .verifica = propria(&frmBollCarichi::cmbNaturaMerce_Validate), .valore = &NuovaLdv::naturaMerce,
         .colonna = QStringLiteral("LENATU"), .iniziale = ModelloBollettazione::NaturaPredefinita,
         .tasto = Qt::Key_F11,
         .alTasto = [](frmBollCarichi &f, QWidget &) { f.aggiungiNaturaMerce(); }, .tastoConModificatori = true},
        {.nome = "chkPrintEtich", .controllo = &frmBollCarichi::chkPrintEtich, .posto = {Bollettazione, 3, 1, 3},
         .testo = QStringLiteral("Stampa segnacolli"), .tab = 16, .spuntato = true},
        {.nome = "barSegnacolloDa", .controllo = &frmBollCarichi::barSegnacolloDa, .posto = {Bollettazione, 3, 5},
         .didascalia = {.testo = QStringLiteral("Segnacollo dal :"), .colonna = 4, .suggerimento = SuggerimentoF11},
         .comeData = true, .colonna = QStringLiteral("LESEGD")},
        {.nome = "barSegnacolloAl", .controllo = &frmBollCarichi::barSegnacolloAl, .posto = {Bollettazione, 3, 7},
         .didascalia = {.testo = QStringLiteral("Al :"), .colonna = 6, .aDestra = true, .suggerimento = SuggerimentoF11},
         .colonna = QStringLiteral("LESEGA")},
        {.nome = "txtColli", .controllo = &frmBollCarichi::txtColli, .posto = {Bollettazione, 4, 1},
         .didascalia = {QStringLiteral("Colli :"), 0}, .tab = 17, .campione = Importo, .verifica = regola(C::Colli),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::colli, .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &frmBollCarichi::txtPesoKg, .posto = {Bollettazione, 4, 3},
         .didascalia = {QStringLiteral("Peso in Kg :"), 2}, .tab = 18, .verifica = regola(C::PesoKg),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::pesoKg, .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &frmBollCarichi::txtVolume, .posto = {Bollettazione, 4, 5},
         .didascalia = {QStringLiteral("Volume :"), 4}, .tab = 19, .limite = 8,
         .suggerimento = QStringLiteral("F12 - Calcola Volume"), .comeData = true, .importo = true,
         .valore = &NuovaLdv::volume, .colonna = QStringLiteral("LEVOLU"),
         .tasto = Qt::Key_F12,
         .alTasto = [](frmBollCarichi &f, QWidget &) { f.CalcolaVolume(); }},
        {.nome = "txtPallett", .controllo = &frmBollCarichi::txtPallett, .posto = {Bollettazione, 4, 7},
         .didascalia = {QStringLiteral("Pallett :"), 6}, .tab = 20, .valore = &NuovaLdv::pallett,
         .colonna = QStringLiteral("LEPALL")},
        {.nome = "txtCapiApp", .controllo = &frmBollCarichi::txtCapiApp, .posto = {Bollettazione, 5, 1},
         .didascalia = {QStringLiteral("Capi Appesi :"), 0}, .tab = 21, .limite = 10, .campione = Importo,
         .importo = true, .valore = &NuovaLdv::capiApp, .colonna = QStringLiteral("LECAAP")},
        {.nome = "txtCapiDist", .controllo = &frmBollCarichi::txtCapiDist, .posto = {Bollettazione, 5, 3},
         .didascalia = {QStringLiteral("Capi distesi :"), 2}, .tab = 22, .valore = &NuovaLdv::capiDist,
         .colonna = QStringLiteral("LECADI")},
        {.nome = "txtPaia", .controllo = &frmBollCarichi::txtPaia, .posto = {Bollettazione, 5, 5},
         .didascalia = {QStringLiteral("Paia :"), 4}, .tab = 23, .limite = 8, .comeData = true, .importo = true,
         .valore = &NuovaLdv::paia, .colonna = QStringLiteral("LEPAIA")},
        {.nome = "txtContrassegno", .controllo = &frmBollCarichi::txtContrassegno, .posto = {Bollettazione, 5, 7},
         .didascalia = {QStringLiteral("Contrassegno:"), 6}, .tab = 24, .valore = &NuovaLdv::contrassegno,
         .colonna = QStringLiteral("LECNSS")},
        {.nome = "txtCodTar", .controllo = &frmBollCarichi::txtCodTar, .posto = {Bollettazione, 6, 1},
         .didascalia = {QStringLiteral("Cod. Tariffa :"), 0}, .tab = 25, .limite = 2, .suggerimento = SuggerimentoF12,
         .campione = Importo, .verifica = propria(&frmBollCarichi::txtCodTar_Validate),
         .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::codTar, .colonna = QStringLiteral("LECMPE"),
         .barra = &frmBollCarichi::barCodTar, .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaTariffa)},
        {.nome = "barCodTar", .controllo = &frmBollCarichi::barCodTar, .posto = {Bollettazione, 6, 2, 2},
         .colonna = QStringLiteral("DescrizioneTariffa"), .iniziale = ModelloBollettazione::TariffaNormale},
        {.nome = "txtDataCons", .controllo = &frmBollCarichi::txtDataCons, .posto = {Bollettazione, 6, 5},
         .didascalia = {QStringLiteral("Data Consegna :"), 4}, .tab = 26, .comeData = true,
         .verifica = regola(C::DataCons), .seFallisce = S::SelezionaTesto, .valore = &NuovaLdv::dataCons,
         .colonna = QStringLiteral("LEDTCO")},
        {.nome = "txtMittente", .controllo = &frmBollCarichi::txtMittente, .posto = {Bollettazione, 7, 1, 3},
         .didascalia = {QStringLiteral("Mittente :"), 0}, .tab = 27, .limite = larghezza("LEDESO"),
         .verifica = regola(C::Mittente), .valore = &NuovaLdv::mittente, .colonna = QStringLiteral("LEDESO")},
        {.nome = "txtIndMitt", .controllo = &frmBollCarichi::txtIndMitt, .posto = {Bollettazione, 7, 5, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 4}, .tab = 28, .limite = larghezza("LEINDO"),
         .verifica = regola(C::IndMitt), .valore = &NuovaLdv::indMitt, .colonna = QStringLiteral("LEINDO")},
        {.nome = "txtCapMitt", .controllo = &frmBollCarichi::txtCapMitt, .posto = {Bollettazione, 8, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 29, .limite = 5, .campione = Importo,
         .valore = &NuovaLdv::capMitt, .colonna = QStringLiteral("LECAPO")},
        {.nome = "txtLocMitt", .controllo = &frmBollCarichi::txtLocMitt, .posto = {Bollettazione, 8, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 30, .limite = larghezza("LELOCO"),
         .verifica = regola(C::LocMitt), .valore = &NuovaLdv::locMitt, .colonna = QStringLiteral("LELOCO")},
        {.nome = "txtProvMitt", .controllo = &frmBollCarichi::txtProvMitt, .posto = {Bollettazione, 8, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .tab = 31, .limite = 2, .comeData = true,
         .verifica = regola(C::ProvMitt), .valore = &NuovaLdv::provMitt, .colonna = QStringLiteral("LEPROC")},
        {.nome = "txtPivaMitt", .controllo = &frmBollCarichi::txtPivaMitt, .posto = {Bollettazione, 8, 7},
         .didascalia = {QStringLiteral("P. Iva :"), 6}, .tab = 32, .limite = 11,
         .verifica = propria(&frmBollCarichi::txtPivaMitt_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &NuovaLdv::pivaMitt, .colonna = QStringLiteral("LEFISC")},
        {.nome = "txtCosto", .controllo = &frmBollCarichi::txtCosto, .posto = {Bollettazione, 9, 1},
         .didascalia = {QStringLiteral("Costo :"), 0}, .tab = 33, .limite = 9, .campione = Importo, .importo = true,
         .valore = &NuovaLdv::costo, .colonna = QStringLiteral("LEIMSP")},
        {.nome = "txtNote", .controllo = &frmBollCarichi::txtNote, .posto = {Bollettazione, 9, 3, 5},
         .didascalia = {QStringLiteral("Note :"), 2}, .tab = 34, .limite = larghezza("LENOTE"), .altezza = 40,
         .valore = &NuovaLdv::note, .colonna = QStringLiteral("LENOTE")},
        // The extra-service codes of the table have three characters.
        {.nome = "txtSer1", .controllo = &frmBollCarichi::txtSer1, .posto = {Bollettazione, 10, 2, 4},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo :"), 0, 2}, .tab = 35, .limite = 3,
         .suggerimento = QStringLiteral("F12 -Ricerca"), .campione = QStringLiteral("WWW"), .valore = &NuovaLdv::ser1,
         .colonna = QStringLiteral("LECDS1"), .barra = &frmBollCarichi::barServ1,
         .tasto = Qt::Key_F12, .alTasto = ricerca(RicercaSpesaAggiuntiva)},
        {.nome = "barServ1", .controllo = &frmBollCarichi::barServ1,
         .posto = {.riquadro = Bollettazione, .riga = 10, .colonna = 2, .colonne = 4, .elastico = 1},
         .colonna = QStringLiteral("SpeseAggiuntive")},
        {.nome = "txtValServ1", .controllo = &frmBollCarichi::txtValServ1, .posto = {Bollettazione, 10, 2, 4},
         .tab = 36, .campione = Importo, .valore = &NuovaLdv::valServ1, .colonna = QStringLiteral("LEIMS1")},
        {.nome = "txtValMerce", .controllo = &frmBollCarichi::txtValMerce, .posto = {Bollettazione, 10, 7},
         .didascalia = {QStringLiteral("Valore Merce :"), 6}, .tab = 37, .valore = &NuovaLdv::valMerce,
         .colonna = QStringLiteral("LEVAME")},
        {.nome = "lblPromemoria", .controllo = &frmBollCarichi::lblPromemoria,
         .posto = {.riquadro = Bollettazione, .riga = 11, .colonna = 6, .colonne = 2, .aDestra = true},
         .testo = SuggerimentoF12},

        // Commands.
        {.nome = "cmdEsegui", .controllo = &frmBollCarichi::cmdEsegui, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Emetti documento"), .tab = 38, .predefinito = true, .riabilita = true},
        {.nome = "cmdResetta", .controllo = &frmBollCarichi::cmdResetta, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("Rese&tta"), .tab = 39, .senzaControllo = true},
        {.nome = "cmdRicercaSped", .controllo = &frmBollCarichi::cmdRicercaSped, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("&Ricerca Sped."), .tab = 40, .senzaControllo = true},
        {.nome = "cmdEsci", .controllo = &frmBollCarichi::cmdEsci, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("&Esci"), .tab = 41, .senzaControllo = true},
    };
    // Returned by reference because eventFilter asks for the table at every event it receives, and
    // rebuilding or copying it each time would be costly. When adding a row, note that the tab
    // numbers run from 1 to 45 with no gap or repeat: the fields first, then the commands at the
    // bottom from 38, then the four buttons inside the areas from 42. Some rows share a cell on
    // purpose: cmbNaturaMerce with chkPrintEtich, and txtSer1 with barServ1 and txtValServ1.
    // Moving one of these means moving its companions.
    return c;
}

// Pairs each of the two label bars with the number it shows after a save. It is a template because
// a new note and a changed one report their outcome in different types, and neither needs a common
// base: Esito only has to have numeric members primoSegnacollo and ultimoSegnacollo. An outcome
// with first label 101 and last 105 gives "101" and "105"; with a single label both bars show the
// same number.
template<class Esito> const std::vector<CampiFinestra::Copia<frmBollCarichi, Esito>> &frmBollCarichi::datiSegnacolli()
{
    // Each Esito gets its own static table, built the first time that version is called. The
    // lambdas capture nothing and read only the outcome they are given, so one table serves any
    // number of saves. QString::number ignores the locale, so 12345 becomes "12345" without the
    // thousands point that amounts have on this window.
    static const std::vector<CampiFinestra::Copia<frmBollCarichi, Esito>> d = {
        {&frmBollCarichi::barSegnacolloDa, [](const Esito &e) { return QString::number(e.primoSegnacollo); }},
        {&frmBollCarichi::barSegnacolloAl, [](const Esito &e) { return QString::number(e.ultimoSegnacollo); }},
    };
    // The reference stays valid until the program ends, and refers to the table of this Esito
    // only.
    return d;
}
// The header only declares the template and its body is here, so the other files of the class can
// link to it only for the types instantiated in this one. Esito is not written after the name: it
// is deduced from the return type, here EsitoLdv. The type must be fully defined at this point,
// because the lambdas read its members.
template const std::vector<CampiFinestra::Copia<frmBollCarichi, EsitoLdv>> &frmBollCarichi::datiSegnacolli();
// The same for the outcome of a changed note. A further outcome type would need its own line here;
// without it, a call from another file would compile but fail to link.
template const std::vector<CampiFinestra::Copia<frmBollCarichi, EsitoVariazione>> &frmBollCarichi::datiSegnacolli();

} // namespace spedizioni
