// The full-load entry window's areas and fields, declared once.

#include "fogli/frmBollCarichiInt.h"

#include "ArchivioFogliViaggio.h"

namespace spedizioni {

using C = CampoBollettazione;
using S = ControlloCampi::SeFallisce;
using Campo = frmBollCarichiInt::Campo;
using F = frmBollCarichiInt;
using M = MovimentoFoglio;

namespace {

// Shared by txtLocalitaDest and txtSer1, the two rows that bind Qt::Key_F12 to a search. The text
// does not bind the key: the row's .tasto does, so changing the key means changing both. The table
// in campi() copies this string when it is first built, so that first call must come after this
// file's constants are initialised.
const QString SuggerimentoF12 = QStringLiteral("F12 - Ricerca");
// Appears twice in the cmbNaturaMerce row, once inside .didascalia for the label and once as the
// box's own .suggerimento, so label and box give the same advice. It describes the Qt::Key_F11
// action of that row, which calls aggiungiNaturaMerce(), and must change together with it.
const QString SuggerimentoF11 =
    QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce");
// A sample text, not tied to amounts: the client code, the CAP, the weight and the kilometres
// carry it too, and txtLineaCli pairs these ten characters with a .limite of 6. Editing it for one
// field changes the sample of all the others that share it.
const QString Importo = QStringLiteral("999.999,99");

// Positions in the vector returned by riquadri(), written in the same order: Destinatario is 1,
// and entry 1 there is "fraDestinatario". The fields name their area by these values in .posto, so
// an area added, removed or moved here must be changed in riquadri() as well, or the fields would
// point at the wrong area.
enum Riquadro { Cliente, Destinatario, Bollettazione, Comandi };

} // namespace

// The areas are described through pointers to members, not through widgets, so the description
// does not depend on one window and can be built before its widgets exist. The vector is a local
// static: the first call builds it, later calls return the same object.
const std::vector<CampiFinestra::Riquadro<frmBollCarichiInt>> &frmBollCarichiInt::riquadri()
{
    // The last entry has no member pointer and an empty title, because the window has no named box
    // for the command buttons. It still needs its own place in the vector: Comandi is 3, and
    // without a fourth entry that position would not exist.
    static const std::vector<CampiFinestra::Riquadro<F>> r = {
        {"fraCliente", &F::fraCliente, QStringLiteral("Cliente :"), 0, {3}},
        {"fraDestinatario", &F::fraDestinatario, QStringLiteral("Destinatario :"), 0, {1, 3}},
        {"fraBollettazione", &F::fraBollettazione, QStringLiteral("Dati Bollettazione :"), 0, {1, 3}},
        {"comandi", nullptr, {}, 0, {}},
    };
    // The reference stays valid after the return because the vector is static; callers share it
    // and cannot alter it.
    return r;
}

// Each row ties a widget to its place, its check and its data, so other methods work on the whole
// screen without naming fields. ValoriSchermo passes this table to CampiFinestra::leggi to build a
// movement, and CaricaMovimento passes it with &Campo::colonna to fill the screen from a stored
// one. A new field therefore needs both .valore (or .numero) and .colonna to survive a save and a
// reload. txtCodiceCli has no .valore, since SalvaMovimento passes m_codiceCliente separately.
const std::vector<frmBollCarichiInt::Campo> &frmBollCarichiInt::campi()
{
    // Builds a check that hands the field's text box and one rule to applica, and passes its
    // result back. The rule is captured by value because the returned function lives in the static
    // table long after this call; a reference would dangle. The static_cast is not verified at run
    // time, so a row may use regola only if its widget really is a QLineEdit. Fields with logic of
    // their own, such as txtMittente, use propria with a method of the window instead.
    const auto regola = [](C r) -> Campo::Verifica {
        return [r](F &f, QWidget &campo) { return f.applica(static_cast<QLineEdit *>(&campo), r); };
    };
    using CampiFinestra::propria;
    // Builds the key action for the F12 rows: the kind of search is fixed when the table is built,
    // while window and widget arrive at the key press. They have to arrive as parameters, because
    // one table serves every window and cannot hold a particular one. The widget is passed on so
    // that GestioneRicerche knows which field asked.
    const auto ricerca = [](Ricerca tipo) {
        return [tipo](F &f, QWidget &campo) { f.GestioneRicerche(tipo, campo); };
    };
    // Designated initialisers must follow the declaration order of Campo, so a new attribute goes
    // in the same relative position as in the other rows. The .tab numbers are independent of row
    // order: txtDocComm has 25 and cmdSalvaBolle 26, while cmdCercaCliente, third in the list, has
    // 40 and so comes after the data fields. barLineaCli and barServ1 name the same cell as
    // txtLineaCli and txtSer1, so moving one of a pair means moving both. The five address rows of
    // the recipient also have .colonnaAnagrafica, a second column name for records that are not
    // movements.
    static const std::vector<Campo> c = {
        // "Cliente :"
        {.nome = "txtCodiceCli", .controllo = &F::txtCodiceCli, .posto = {Cliente, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .campione = Importo,
         .verifica = propria(&F::txtCodiceCli_Validate), .colonna = QStringLiteral("LECODI"), .barra = &F::barCliente},
        {.nome = "barCliente", .controllo = &F::barCliente, .posto = {Cliente, 0, 2, 2},
         .colonna = QStringLiteral("RagioneSociale")},
        {.nome = "cmdCercaCliente", .controllo = &F::cmdCercaCliente, .posto = {Cliente, 0, 4},
         .testo = QStringLiteral("&Cerca"), .tab = 40, .riabilita = true},
        {.nome = "lblDataLav", .controllo = &F::lblDataLav, .posto = {Cliente, 0, 6},
         .didascalia = {QStringLiteral("Data Lavoro :"), 5}},
        {.nome = "cmdData", .controllo = &F::cmdData, .posto = {Cliente, 0, 7}, .testo = QStringLiteral("C&ambia"),
         .tab = 41, .senzaControllo = true, .riabilita = true},

        // "Destinatario :"
        {.nome = "txtDestinatario", .controllo = &F::txtDestinatario, .posto = {Destinatario, 0, 1, 3},
         .didascalia = {QStringLiteral("Scarico presso :"), 0}, .tab = 2, .limite = 80,
         .verifica = regola(C::Destinatario), .valore = &M::destinatario, .colonna = QStringLiteral("LEDEST"),
         .colonnaAnagrafica = QStringLiteral("Ragionesociale")},
        {.nome = "txtIndDestinatario", .controllo = &F::txtIndDestinatario, .posto = {Destinatario, 1, 1, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 0}, .tab = 3, .limite = 80,
         .verifica = regola(C::IndDestinatario), .valore = &M::indDestinatario, .colonna = QStringLiteral("LEINDD"),
         .colonnaAnagrafica = QStringLiteral("DEINDI")},
        {.nome = "txtCapDestinatario", .controllo = &F::txtCapDestinatario, .posto = {Destinatario, 2, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 4, .limite = 10, .campione = Importo,
         .valore = &M::capDestinatario, .colonna = QStringLiteral("LECAPD"), .colonnaAnagrafica = QStringLiteral("DECAP")},
        {.nome = "txtLocalitaDest", .controllo = &F::txtLocalitaDest, .posto = {Destinatario, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 5, .limite = 60, .suggerimento = SuggerimentoF12,
         .verifica = propria(&F::txtLocalitaDest_Validate), .valore = &M::localitaDest,
         .colonna = QStringLiteral("LELOCD"), .colonnaAnagrafica = QStringLiteral("Localita"), .tasto = Qt::Key_F12,
         .alTasto = ricerca(RicercaLocalita)},
        {.nome = "txtProvDest", .controllo = &F::txtProvDest, .posto = {Destinatario, 3, 1},
         .didascalia = {QStringLiteral("Provincia :"), 0}, .tab = 6, .limite = 5, .campione = QStringLiteral("WWWWW"),
         .verifica = regola(C::ProvDest), .valore = &M::provDest, .colonna = QStringLiteral("LEPROD"),
         .colonnaAnagrafica = QStringLiteral("Provincia")},
        {.nome = "txtLineaCli", .controllo = &F::txtLineaCli, .posto = {Destinatario, 3, 3},
         .didascalia = {QStringLiteral("Linea cliente :"), 2}, .tab = 7, .limite = 6, .campione = Importo,
         .verifica = propria(&F::txtLineaCli_Validate), .valore = &M::lineaCli, .colonna = QStringLiteral("LELIN1"),
         .barra = &F::barLineaCli},
        {.nome = "barLineaCli", .controllo = &F::barLineaCli, .posto = {Destinatario, 3, 3, 1, 1}},
        {.nome = "cmdCercaDest", .controllo = &F::cmdCercaDest,
         .posto = {.riquadro = Destinatario, .riga = 4, .colonna = 0, .colonne = 4, .aDestra = true},
         .testo = QStringLiteral("Ce&rca"), .tab = 42, .senzaControllo = true},
        {.nome = "cmdSalvaAnagraf", .controllo = &F::cmdSalvaAnagraf, .posto = {Destinatario, 4, 0, 4},
         .testo = QStringLiteral("Sa&lva Anagrafica"), .tab = 43},

        // "Dati Bollettazione :"
        {.nome = "txtMittente", .controllo = &F::txtMittente, .posto = {Bollettazione, 0, 1, 3},
         .didascalia = {QStringLiteral("Luogo Carico :"), 0}, .tab = 8, .limite = 80,
         .verifica = propria(&F::txtMittente_Validate), .valore = &M::mittente, .colonna = QStringLiteral("LEDESO")},
        {.nome = "txtIndMitt", .controllo = &F::txtIndMitt, .posto = {Bollettazione, 1, 1, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 0}, .tab = 9, .limite = 80, .verifica = regola(C::IndMitt),
         .valore = &M::indMitt, .colonna = QStringLiteral("LEINDO")},
        {.nome = "txtCapMitt", .controllo = &F::txtCapMitt, .posto = {Bollettazione, 2, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .tab = 10, .limite = 10, .campione = Importo,
         .valore = &M::capMitt, .colonna = QStringLiteral("LECAPO")},
        {.nome = "txtLocMitt", .controllo = &F::txtLocMitt, .posto = {Bollettazione, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .tab = 11, .limite = 60, .verifica = regola(C::LocMitt),
         .valore = &M::locMitt, .colonna = QStringLiteral("LELOCO")},
        {.nome = "txtProvMitt", .controllo = &F::txtProvMitt, .posto = {Bollettazione, 3, 1},
         .didascalia = {QStringLiteral("Provincia :"), 0}, .tab = 12, .limite = 5, .campione = QStringLiteral("WWWWW"),
         .verifica = regola(C::ProvMitt), .valore = &M::provMitt, .colonna = QStringLiteral("LEPROC")},
        {.nome = "cmbNaturaMerce", .controllo = &F::cmbNaturaMerce, .posto = {Bollettazione, 3, 3},
         .didascalia = {.testo = QStringLiteral("Natura Merce :"), .colonna = 2, .suggerimento = SuggerimentoF11},
         .tab = 13, .limite = 60, .suggerimento = SuggerimentoF11, .modificabile = true,
         .verifica = propria(&F::cmbNaturaMerce_Validate), .valore = &M::naturaMerce,
         .colonna = QStringLiteral("LENATU"), .iniziale = ModelloBollettazione::NaturaPredefinita,
         .tasto = Qt::Key_F11, .alTasto = [](F &f, QWidget &) { f.aggiungiNaturaMerce(); },
         .tastoConModificatori = true},
        {.nome = "txtRifMitt", .controllo = &F::txtRifMitt, .posto = {Bollettazione, 4, 1},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0}, .tab = 14, .limite = 40,
         .verifica = regola(C::RifMitt), .valore = &M::rifMitt, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &F::txtDataRifMitt, .posto = {Bollettazione, 4, 3},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 2}, .tab = 15, .comeData = true,
         .verifica = regola(C::DataRifMitt), .seFallisce = S::SelezionaTesto, .valore = &M::dataRifMitt,
         .colonna = QStringLiteral("LERIFD")},
        {.nome = "cmbPorto", .controllo = &F::cmbPorto, .posto = {Bollettazione, 5, 1},
         .didascalia = {QStringLiteral("Porto :"), 0}, .tab = 16, .numero = &M::porto,
         .colonna = QStringLiteral("LEPORT"), .indice = &ModelloBollettazione::indicePorto, .riabilita = true},
        {.nome = "txtDataCons", .controllo = &F::txtDataCons, .posto = {Bollettazione, 5, 3},
         .didascalia = {QStringLiteral("Data Consegna :"), 2}, .tab = 17, .comeData = true,
         .verifica = propria(&F::txtDataCons_Validate), .seFallisce = S::SelezionaTesto, .valore = &M::dataCons,
         .colonna = QStringLiteral("LEDTCO")},
        {.nome = "txtColli", .controllo = &F::txtColli, .posto = {Bollettazione, 6, 1},
         .didascalia = {QStringLiteral("Colli :"), 0}, .tab = 18, .campione = Importo, .verifica = regola(C::Colli),
         .seFallisce = S::SelezionaTesto, .valore = &M::colli, .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &F::txtPesoKg, .posto = {Bollettazione, 6, 3},
         .didascalia = {QStringLiteral("Peso in Kg :"), 2}, .tab = 19, .campione = Importo,
         .verifica = regola(C::PesoKg), .seFallisce = S::SelezionaTesto, .valore = &M::pesoKg,
         .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtPallett", .controllo = &F::txtPallett, .posto = {Bollettazione, 7, 1},
         .didascalia = {QStringLiteral("Pallett :"), 0}, .tab = 20, .campione = Importo, .valore = &M::pallett,
         .colonna = QStringLiteral("LEPALL")},
        {.nome = "txtKm", .controllo = &F::txtKm, .posto = {Bollettazione, 7, 3},
         .didascalia = {QStringLiteral("Km percorrenza :"), 2}, .tab = 21, .campione = Importo, .valore = &M::km,
         .colonna = QStringLiteral("Km")},
        {.nome = "txtNote", .controllo = &F::txtNote, .posto = {Bollettazione, 8, 1, 3},
         .didascalia = {QStringLiteral("Note :"), 0}, .tab = 22, .limite = 500, .altezza = 40, .valore = &M::note,
         .colonna = QStringLiteral("LENOTE")},
        {.nome = "txtSer1", .controllo = &F::txtSer1, .posto = {Bollettazione, 9, 1},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo :"), 0}, .tab = 23, .limite = 3,
         .suggerimento = SuggerimentoF12, .campione = QStringLiteral("WWW"), .valore = &M::ser1,
         .colonna = QStringLiteral("LECDS1"), .barra = &F::barServ1, .tasto = Qt::Key_F12,
         .alTasto = ricerca(RicercaSpesaAggiuntiva)},
        {.nome = "barServ1", .controllo = &F::barServ1, .posto = {Bollettazione, 9, 1, 1, 1},
         .colonna = QStringLiteral("SpeseAggiuntive")},
        {.nome = "txtValServ1", .controllo = &F::txtValServ1, .posto = {Bollettazione, 9, 3}, .tab = 24,
         .campione = Importo, .valore = &M::valServ1, .colonna = QStringLiteral("LEIMS1")},
        {.nome = "txtDocComm", .controllo = &F::txtDocComm, .posto = {Bollettazione, 10, 1, 3},
         .didascalia = {QStringLiteral("Doc. comittente :"), 0}, .tab = 25, .limite = 50,
         .valore = &M::docCommittente, .colonna = QStringLiteral("DocCommittente")},

        // The list's buttons and the commands.
        {.nome = "cmdEliminaSpedizioni", .controllo = &F::cmdEliminaSpedizioni, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("Elimina"), .tab = 30, .suggerimento = QStringLiteral("Elimina Lettera di vettura selezionata"),
         .senzaControllo = true},
        {.nome = "cmdRicercaSped", .controllo = &F::cmdRicercaSped, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("Nuova"), .tab = 31, .suggerimento = QStringLiteral("Inserisci Nuova Lettera di Vettura"),
         .senzaControllo = true},
        {.nome = "cmdSalvaBolle", .controllo = &F::cmdSalvaBolle, .posto = {Comandi, 0, 2},
         .testo = StatoCarichiInteri::TestoInserisci, .tab = 26, .predefinito = true, .riabilita = true},
        {.nome = "cmdEsegui", .controllo = &F::cmdEsegui, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("&Stampa Foglio Viaggio"), .tab = 27},
        {.nome = "cmdEsci", .controllo = &F::cmdEsci, .posto = {Comandi, 0, 4}, .testo = QStringLiteral("&Esci"),
         .tab = 28, .senzaControllo = true},
    };
    // The rows give starting values only. The table is const and shared, so what changes while a
    // window is open has to be set on its widgets, as cmdEliminaSpedizioni_Click does when it puts
    // TestoInserisci back on cmdSalvaBolle.
    return c;
}

} // namespace spedizioni
