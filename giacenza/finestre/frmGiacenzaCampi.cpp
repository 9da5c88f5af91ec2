// The new held-goods window's areas and fields, declared once: the window is
// built, laid out, limited, checked, read and cleared from these tables.

#include "frmGiacenza.h"

#include "ColonneLdv.h"

namespace giacenza {

using Campo = frmGiacenza::Campo;
using S = ControlloCampi::SeFallisce;

namespace {

// A shared hint, and only words: the key works where an entry also sets tasto and alTasto, so a
// change of key must be made there too. As a namespace-scope object it has to exist before campi()
// first runs, so no other static initialiser may call campi().
const QString SuggerimentoF12 = QStringLiteral("Premere F12 per la ricerca");
// Sample of eight digits for campione, given to the code, number and amount boxes. It does not
// limit typing, which is the task of limite: txtImponibile has this sample with a limite of 12,
// and txtFilialeGia has it with a limite of 2.
const QString Codice = QStringLiteral("99999999");

// Area numbers, used as the first value of posto. They follow the order of the list in riquadri():
// Ricerca is 0 for Frame1, Dati is 1 for Frame2 and Comandi is 2 for the buttons. Adding or moving
// an area means changing both together, or fields would land in the wrong area.
enum Riquadro { Ricerca, Dati, Comandi };

// Takes a box's limit from the width of the named note column, so the box follows ColonneLdv when
// that width changes. The table calls it for LEFILI, LERIFE and LENATU; the other limits, such as
// the 9 of txtLDV, are written out and must be kept up by hand.
int larghezza(const char *colonna)
{
    // fromLatin1 is enough because the names passed in are plain ASCII literals.
    return ColonneLdv::larghezza(QString::fromLatin1(colonna));
}

// Turns a note's freight terms code into a position in cmbPorto: codes count from 1, positions
// from 0. With voci = 4, code 1 gives 0, code 4 gives 3, and codes 0 and 5 give -1, which leaves
// nothing selected. The result is right only while the combo lists the terms in code order without
// gaps.
int indicePorto(const Valore &porto, int voci)
{
    // The null test comes first so that intero() is not asked of a null value.
    // MostraDatiSpedizione already passes over a NULL LEPORT, so for its calls only the two range
    // tests matter.
    if (porto.nullo() || porto.intero() < 1 || porto.intero() > voci)
        return -1;
    // The cast cannot overflow: the value lies between 1 and voci, itself an int.
    return int(porto.intero()) - 1;
}

} // namespace

// Gives the three areas in the order of the Riquadro values. A member pointer names the window
// member that holds the group box, so that other methods can reach it: PulisciCampi uses Frame2 to
// tell which controls to blank. The command area has no such member, hence its nullptr.
const std::vector<CampiFinestra::Riquadro<frmGiacenza>> &frmGiacenza::riquadri()
{
    // Holding member pointers instead of widgets lets one table serve every window of the class.
    // The local static is filled on the first call and lives until the program ends.
    static const std::vector<CampiFinestra::Riquadro<frmGiacenza>> r = {
        {"Frame1", &frmGiacenza::Frame1, QString(), 0, {3}},
        {"Frame2", &frmGiacenza::Frame2, QString(), 1, {3, 7}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// One entry per control. valore ties it to a member of ValoriGiacenza for valori(), and colonna
// ties it to a column of the note's recordset for MostraDatiSpedizione; a control with both, such
// as txtDescGia, is shown from the record and read back. barFilialeGia and barGiorniSosta have no
// colonna because MostraDatiSpedizione deals with them separately. A new control needs a pointer
// member in the class and an entry here, and its colonna, if set, must be a column that the note
// searches return.
const std::vector<frmGiacenza::Campo> &frmGiacenza::campi()
{
    using CampiFinestra::propria;
    // Makes the F12 action for one kind of search. tipo is captured by value because the inner
    // lambda runs long after picker has returned; the window arrives as f because a static table
    // cannot belong to one window. The true makes CercaNota skip the check of number and date and
    // go straight to the list, though it still asks for a client first.
    const auto picker = [](TipoRicerca tipo) {
        return [tipo](frmGiacenza &f, QWidget &) { f.CercaNota(tipo, true); };
    };
    // posto holds area, row, column and, where given, the columns covered: barCliente at {Ricerca,
    // 0, 2, 4} fills columns 2 to 5, so cmdCercaCliente starts at 6. The number in didascalia is
    // the caption's column, just left of its control. Designated initialisers must keep the order
    // in which Campo declares its members, or the table does not compile. The tab values leave
    // gaps between areas (1 to 8, 10 to 17, 20 to 24), which gives a little room for a new
    // control.
    static const std::vector<Campo> c = {
        // Search area.
        {.nome = "txtCodiceCli", .controllo = &frmGiacenza::txtCodiceCli, .posto = {Ricerca, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .campione = Codice,
         .verifica = propria(&frmGiacenza::txtCodiceCli_Validate), .valore = &ValoriGiacenza::codiceCliente,
         .barra = &frmGiacenza::barCliente},
        {.nome = "barCliente", .controllo = &frmGiacenza::barCliente, .posto = {Ricerca, 0, 2, 4}},
        {.nome = "cmdCercaCliente", .controllo = &frmGiacenza::cmdCercaCliente, .posto = {Ricerca, 0, 6},
         .testo = QStringLiteral("&Cerca"), .tab = 2},
        {.nome = "txtFiliale", .controllo = &frmGiacenza::txtFiliale, .posto = {Ricerca, 1, 1},
         .didascalia = {QStringLiteral("Filiale :"), 0}, .tab = 3, .limite = larghezza("LEFILI"), .campione = Codice,
         .valore = &ValoriGiacenza::filiale},
        {.nome = "txtLDV", .controllo = &frmGiacenza::txtLDV, .posto = {Ricerca, 1, 3},
         .didascalia = {QStringLiteral("Ns. Ldv. :"), 2}, .tab = 4, .limite = 9, .suggerimento = SuggerimentoF12,
         .campione = Codice, .valore = &ValoriGiacenza::ldv, .tasto = Qt::Key_F12,
         .alTasto = picker(TipoRicerca::Numero)},
        {.nome = "txtDataLdv", .controllo = &frmGiacenza::txtDataLdv, .posto = {Ricerca, 1, 5},
         .didascalia = {QStringLiteral("Del :"), 4}, .tab = 5, .suggerimento = SuggerimentoF12, .comeData = true,
         .verifica = propria(&frmGiacenza::txtDataLdv_Validate), .valore = &ValoriGiacenza::dataLdv},
        {.nome = "txtRiferimento", .controllo = &frmGiacenza::txtRiferimento, .posto = {Ricerca, 2, 3},
         .didascalia = {QStringLiteral("Riferimento Nr. :"), 2}, .tab = 6, .limite = larghezza("LERIFE"),
         .suggerimento = SuggerimentoF12, .valore = &ValoriGiacenza::riferimento, .tasto = Qt::Key_F12,
         .alTasto = picker(TipoRicerca::Riferimento)},
        {.nome = "txtDataRif", .controllo = &frmGiacenza::txtDataRif, .posto = {Ricerca, 2, 5},
         .didascalia = {QStringLiteral("Del :"), 4}, .tab = 7, .suggerimento = SuggerimentoF12, .comeData = true,
         .verifica = propria(&frmGiacenza::txtDataRif_Validate), .valore = &ValoriGiacenza::dataRif},
        {.nome = "lblDataLav", .controllo = &frmGiacenza::lblDataLav, .posto = {Ricerca, 3, 1},
         .didascalia = {QStringLiteral("Data Lavoro :"), 0}, .colonna = QStringLiteral("LEDTLV")},
        {.nome = "cmdData", .controllo = &frmGiacenza::cmdData, .posto = {Ricerca, 3, 2},
         .testo = QStringLiteral("Cambia"), .tab = 8, .senzaControllo = true},

        // The note's data.
        {.nome = "txtFilSped", .controllo = &frmGiacenza::txtFilSped, .posto = {Dati, 0, 1},
         .didascalia = {QStringLiteral("Filiale spedizione :"), 0}, .tab = 10, .campione = Codice,
         .solaLettura = true, .colonna = QStringLiteral("LEFILI"), .barra = &frmGiacenza::barFilSped},
        {.nome = "barFilSped", .controllo = &frmGiacenza::barFilSped, .posto = {Dati, 0, 2, 2},
         .colonna = QStringLiteral("filiale")},
        {.nome = "txtRiconsegna", .controllo = &frmGiacenza::txtRiconsegna, .posto = {Dati, 0, 5},
         .didascalia = {QStringLiteral("R= Riconsegna : "), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LERICO")},
        {.nome = "txtDestinatario", .controllo = &frmGiacenza::txtDestinatario, .posto = {Dati, 1, 1, 3},
         .didascalia = {QStringLiteral("Destinatario :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LEDEST")},
        {.nome = "txtIndDestinatario", .controllo = &frmGiacenza::txtIndDestinatario, .posto = {Dati, 1, 5, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 4}, .solaLettura = true, .colonna = QStringLiteral("LEINDD")},
        {.nome = "txtCapDestinatario", .controllo = &frmGiacenza::txtCapDestinatario, .posto = {Dati, 2, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LECAPD")},
        {.nome = "txtLocalitaDest", .controllo = &frmGiacenza::txtLocalitaDest, .posto = {Dati, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .solaLettura = true, .colonna = QStringLiteral("LELOCD")},
        {.nome = "txtProvDest", .controllo = &frmGiacenza::txtProvDest, .posto = {Dati, 2, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .solaLettura = true, .colonna = QStringLiteral("LEPROD")},
        {.nome = "txtVettore", .controllo = &frmGiacenza::txtVettore, .posto = {Dati, 3, 1},
         .didascalia = {QStringLiteral("Vettore :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECDVE"), .barra = &frmGiacenza::barVettore},
        {.nome = "barVettore", .controllo = &frmGiacenza::barVettore, .posto = {Dati, 3, 2, 2},
         .colonna = QStringLiteral("Vettore")},
        {.nome = "txtLinea", .controllo = &frmGiacenza::txtLinea, .posto = {Dati, 3, 5},
         .didascalia = {QStringLiteral("Linea :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LELIN1"), .barra = &frmGiacenza::barLineaCli},
        {.nome = "barLineaCli", .controllo = &frmGiacenza::barLineaCli, .posto = {Dati, 3, 6, 2},
         .colonna = QStringLiteral("linea")},
        {.nome = "cmbNaturaMerce", .controllo = &frmGiacenza::cmbNaturaMerce, .posto = {Dati, 4, 1, 3},
         .didascalia = {QStringLiteral("Natura Merce :"), 0}, .tab = 11, .limite = larghezza("LENATU"),
         .suggerimento = QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce"),
         .modificabile = true, .colonna = QStringLiteral("LENATU"), .tasto = Qt::Key_F11,
         .alTasto = [](frmGiacenza &f, QWidget &) { f.aggiungiNaturaMerce(f.cmbNaturaMerce); }},
        {.nome = "cmbPorto", .controllo = &frmGiacenza::cmbPorto, .posto = {Dati, 4, 5},
         .didascalia = {QStringLiteral("Porto :"), 4}, .colonna = QStringLiteral("LEPORT"), .indice = &indicePorto},
        {.nome = "txtRifMitt", .controllo = &frmGiacenza::txtRifMitt, .posto = {Dati, 5, 1, 3},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0}, .solaLettura = true,
         .valore = &ValoriGiacenza::rifMitt, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &frmGiacenza::txtDataRifMitt, .posto = {Dati, 5, 5},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 4}, .comeData = true, .solaLettura = true,
         .colonna = QStringLiteral("LERIFD")},
        {.nome = "txtColli", .controllo = &frmGiacenza::txtColli, .posto = {Dati, 6, 1},
         .didascalia = {QStringLiteral("Colli :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &frmGiacenza::txtPesoKg, .posto = {Dati, 6, 3},
         .didascalia = {QStringLiteral("Peso in Kg :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &frmGiacenza::txtVolume, .posto = {Dati, 6, 5},
         .didascalia = {QStringLiteral("Volume :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEVOLU")},
        {.nome = "txtContrassegno", .controllo = &frmGiacenza::txtContrassegno, .posto = {Dati, 7, 1},
         .didascalia = {QStringLiteral("Contrassegno :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECNSS")},
        {.nome = "txtAnticipo", .controllo = &frmGiacenza::txtAnticipo, .posto = {Dati, 7, 3},
         .didascalia = {QStringLiteral("Anticipo per conto :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEANPC")},
        {.nome = "txtValMerce", .controllo = &frmGiacenza::txtValMerce, .posto = {Dati, 7, 5},
         .didascalia = {QStringLiteral("Valore Merce :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEVAME")},
        {.nome = "txtNoteLdv", .controllo = &frmGiacenza::txtNoteLdv, .posto = {Dati, 8, 1, 7},
         .didascalia = {QStringLiteral("Note Ldv :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LENOTE")},

        // The held-goods record.
        {.nome = "txtDescGia", .controllo = &frmGiacenza::txtDescGia, .posto = {Dati, 9, 1, 7},
         .didascalia = {QStringLiteral("Descrizione giacenza :"), 0}, .tab = 12, .limite = 1000,
         .valore = &ValoriGiacenza::descGia, .colonna = QStringLiteral("GIDES1")},
        {.nome = "txtFilialeGia", .controllo = &frmGiacenza::txtFilialeGia, .posto = {Dati, 10, 1},
         .didascalia = {QStringLiteral("Filiale giacenza :"), 0}, .tab = 13, .limite = 2, .suggerimento = SuggerimentoF12,
         .campione = Codice, .valore = &ValoriGiacenza::filialeGia, .colonna = QStringLiteral("GIFIGI"),
         .barra = &frmGiacenza::barFilialeGia, .tasto = Qt::Key_F12,
         .alTasto = [](frmGiacenza &f, QWidget &) { f.cercaFiliale(f.txtFilialeGia, f.barFilialeGia); }},
        {.nome = "barFilialeGia", .controllo = &frmGiacenza::barFilialeGia, .posto = {Dati, 10, 2, 2}},
        {.nome = "lblNrGia", .controllo = &frmGiacenza::lblNrGia, .posto = {Dati, 10, 5},
         .didascalia = {QStringLiteral("Nr. Giacenza :"), 4}, .colonna = QStringLiteral("GINRGI")},
        {.nome = "txtDataGia", .controllo = &frmGiacenza::txtDataGia, .posto = {Dati, 11, 1},
         .didascalia = {QStringLiteral("Del :"), 0}, .tab = 14, .comeData = true,
         .verifica =
             [](frmGiacenza &f, QWidget &) {
                 // A lambda is used because this check takes arguments, while propria is given
                 // just a method. These are the same three controls, in the same order, that
                 // MostraDatiSpedizione passes to mostraGiorniSosta. A false answer fails the
                 // field and, through seFallisce, has its text selected; the checks of the two
                 // search dates return true whatever their search found.
                 return f.controllaDataGiacenza(f.txtDataGia, f.lblDataBuonFine, f.barGiorniSosta, true);
             },
         .seFallisce = S::SelezionaTesto,
         .valore = &ValoriGiacenza::dataGia, .colonna = QStringLiteral("GIDTGI")},
        {.nome = "barGiorniSosta", .controllo = &frmGiacenza::barGiorniSosta, .posto = {Dati, 11, 3},
         .didascalia = {QStringLiteral("GG. sosta. :"), 2}},
        {.nome = "lblDataAvviso", .controllo = &frmGiacenza::lblDataAvviso, .posto = {Dati, 11, 5},
         .didascalia = {QStringLiteral("Data avviso giacenza :"), 4}, .colonna = QStringLiteral("GIDTAV")},
        {.nome = "lblDataBuonFine", .controllo = &frmGiacenza::lblDataBuonFine, .posto = {Dati, 12, 5},
         .didascalia = {QStringLiteral("Data Buon fine :"), 4}, .colonna = QStringLiteral("GIDTBF")},
        {.nome = "lblFattura", .controllo = &frmGiacenza::lblFattura, .posto = {Dati, 12, 1},
         .didascalia = {QStringLiteral("Nr. Fattura :"), 0}, .colonna = QStringLiteral("GINRFA")},
        {.nome = "txtDataFatt", .controllo = &frmGiacenza::txtDataFatt, .posto = {Dati, 12, 3},
         .didascalia = {QStringLiteral("Del :"), 2}, .comeData = true, .solaLettura = true,
         .colonna = QStringLiteral("GIDTFA")},
        {.nome = "txtImponibile", .controllo = &frmGiacenza::txtImponibile, .posto = {Dati, 13, 1},
         .didascalia = {QStringLiteral("Imponibile :"), 0}, .tab = 15, .limite = 12, .campione = Codice,
         .valore = &ValoriGiacenza::imponibile, .colonna = QStringLiteral("GIIMGI")},
        {.nome = "txtCodFatt", .controllo = &frmGiacenza::txtCodFatt, .posto = {Dati, 13, 3},
         .didascalia = {QStringLiteral("Cod. Fattura :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("GICOFA")},
        {.nome = "txtGiaOld", .controllo = &frmGiacenza::txtGiaOld, .posto = {Dati, 14, 1},
         .didascalia = {QStringLiteral("Nr. Giac. precedente :"), 0}, .tab = 16, .limite = 9, .campione = Codice,
         .valore = &ValoriGiacenza::giaOld, .colonna = QStringLiteral("GIVNRG")},
        {.nome = "txtDataGiaOld", .controllo = &frmGiacenza::txtDataGiaOld, .posto = {Dati, 14, 3},
         .didascalia = {QStringLiteral("Del :"), 2}, .tab = 17, .comeData = true,
         .valore = &ValoriGiacenza::dataGiaOld, .colonna = QStringLiteral("GIVDTG")},

        // Commands.
        {.nome = "cmdSalva", .controllo = &frmGiacenza::cmdSalva, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Inserisci giacenza"), .tab = 20},
        {.nome = "cmdAvvisoGia", .controllo = &frmGiacenza::cmdAvvisoGia, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("&Stampa Avviso "), .tab = 21},
        {.nome = "cmdBuonFine", .controllo = &frmGiacenza::cmdBuonFine, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("Stampa &buon fine"), .tab = 22},
        {.nome = "cmdFatturaDest", .controllo = &frmGiacenza::cmdFatturaDest, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("Fattura destinatario"), .tab = 23},
        {.nome = "cmdEsci", .controllo = &frmGiacenza::cmdEsci, .posto = {Comandi, 0, 4},
         .testo = QStringLiteral("&Esci"), .tab = 24, .senzaControllo = true},
    };
    // The table does not change once built, so a reference to it or to one of its entries stays
    // valid for the rest of the program.
    return c;
}

} // namespace giacenza
