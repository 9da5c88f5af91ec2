// The note-change window's areas and fields, declared once: the window is
// built, laid out, limited, checked, read and loaded from these tables.

#include "variazione/frmRicVarBoll.h"

#include "ColonneLdv.h"
#include "ui/TestoCampo.h"

namespace spedizioni {

using Campo = frmRicVarBoll::Campo;
using F = frmRicVarBoll;
using S = SchermoVariazione;

namespace {

// The area numbers that open each .posto in campi(): Testata is 0, Intestazione 1, Destinatario 2,
// Ldv 3 and Comandi 4. They stand in the same order as the rows of riquadri(), so a new area goes
// into both lists at the same place. The enum is unscoped and turns into an int by itself, so the
// compiler does not notice when the two lists drift apart. In this file the plain name Riquadro
// means this enum; the row type of riquadri() has to be written CampiFinestra::Riquadro.
enum Riquadro { Testata, Intestazione, Destinatario, Ldv, Comandi };

// Gives a field's .limite from the definition of the column it is stored in, so the two need not
// be kept equal by hand: txtDestinatario is limited by larghezza("LEDEST"). Other entries write
// the number out, and those must be checked when a column changes: the recipient's postcode
// follows LECAPD, while the sender's has a plain 5. It is called while the static table in campi()
// is being built, so each width is read once and kept for the rest of the run.
int larghezza(const char *colonna)
{
    // Column names are plain ASCII, for which Latin-1 decoding is exact. Captions with accents,
    // such as "Località", do not pass through here; they are QStringLiteral.
    return ColonneLdv::larghezza(QString::fromLatin1(colonna));
}

const QString Importo = QStringLiteral("999.999,99");

// The freight terms list is in idPorto order from 1.
int voceDelPorto(const Valore &v, int voci)
{
    // A null column is treated as 0, which lies below the first valid id, so "nothing stored" and
    // "not a valid id" share the one path to -1. The test for null comes before intero(), which is
    // not called on a null value.
    const qint64 porto = v.nullo() ? 0 : v.intero();
    // Ids start at 1 and positions at 0, hence the minus one. With 4 items, id 1 gives position 0
    // and id 4 gives 3, while 0 and 5 give -1, no selection. With an empty list every id gives -1,
    // so apri() has to fill cmbPorto before it loads the note. The position is computed, not
    // looked up in the item data, so it is right only while the ids run on without a gap. The
    // range is tested on the 64-bit value, before the cast to int, so a huge number cannot wrap
    // round into a valid position.
    return porto >= 1 && porto <= voci ? int(porto - 1) : -1;
}

// A sending mode's item is at its code; none stored selects none.
int voceDellInvio(const Valore &v, int voci)
{
    // Needed beside the result because toInt returns 0 when it fails, and 0 is a real code here,
    // that of the blank item. Without the flag, a column with no number in it would select the
    // blank item instead of none.
    bool numero = false;
    // The column is read as text and then converted, unlike the freight terms above, which are
    // read with intero(). Content that is not a whole number is thus an ordinary case that ends in
    // -1: "3" gives 3, while an empty text or a letter clears the flag.
    const int codice = TestoCampo(v).trimmed().toInt(&numero);
    // Codes start at 0 here, so there is no shift as there is for the freight terms.
    // CaricaModalitaInvio adds seven items: "4" selects position 4, "Bonifico Bancario"; "0"
    // selects the blank item; "7", "-1" and an empty text select none. It serves both cmbInvContr
    // and cmbInvioAnt, which are filled by that same method and must keep the same order. As with
    // cmbPorto, the lists have to be filled before the note is loaded, since voci is 0 for an
    // empty list and every code would then be refused.
    return numero && codice >= 0 && codice < voci ? codice : -1;
}

} // namespace

// The areas the constructor hands to CampiFinestra::costruisci together with campi(). A row refers
// to its group box by pointer to member, not by a widget address, so the one table fits every
// window of this class, and each window has its own boxes. Those members are private, and so are
// the ones campi() names: both tables can take their addresses because they are built inside
// member functions, and could not be moved as they are into the unnamed namespace above.
const std::vector<CampiFinestra::Riquadro<frmRicVarBoll>> &frmRicVarBoll::riquadri()
{
    // Built at the first call and kept, so later windows reuse it. The heading and the commands
    // have a null member and an empty title, since the header declares no QGroupBox for them; the
    // three framed areas give both. A new framed area needs a QGroupBox member in the header, a
    // row here and a value in the enum, the last two at the same position: fraLdv is the fourth
    // row, and Ldv is 3.
    static const std::vector<CampiFinestra::Riquadro<frmRicVarBoll>> r = {
        {"testata", nullptr, {}, 0, {1}},
        {"fraIntestazione", &F::fraIntestazione, QStringLiteral("Dati Intestazione :"), 0, {1}},
        {"fraDestinatario", &F::fraDestinatario, QStringLiteral("Anagrafica Destinatario :"), 0, {3}},
        {"fraLdv", &F::fraLdv, QStringLiteral("Dati Ldv:"), 1, {1, 3, 5}},
        {"comandi", nullptr, {}, 0, {0}},
    };
    // The reference stays valid to the end of the program, because the table is a local static. It
    // is const and common to all windows, so nothing that belongs to a single note or window can
    // be kept in it.
    return r;
}

// Rows in the order of the screen; `tab` gives the tab order.
const std::vector<frmRicVarBoll::Campo> &frmRicVarBoll::campi()
{
    using CampiFinestra::propria;
    using SF = ControlloCampi::SeFallisce;
    // Members of an entry must follow their declaration order in Campo, or the designated
    // initialisers do not compile. With .colonna but no .valore or .numero, as in txtConsegnato
    // and txtPren, a field names a column to load but no member of SchermoVariazione. With .valore
    // but no .colonna, as in txtVettore and cmbConsegna, it is filled by CaricaDatiLdv. LESTAT
    // feeds both txtStato and txtPren, and only txtStato has a .valore. Lists chosen by position
    // use .numero and .indice; the editable ones use .valore as text. The tab numbers run from 1
    // to 66 without a gap, so inserting a field renumbers those after it.
    static const std::vector<Campo> c = {
        // Heading
        {.nome = "barfiliale", .controllo = &F::barfiliale, .posto = {Testata, 0, 1},
         .didascalia = {QStringLiteral("Filiale :"), 0}},
        {.nome = "lblAnno", .controllo = &F::lblAnno, .posto = {Testata, 0, 3}, .didascalia = {QStringLiteral("Anno:"), 2}},
        {.nome = "lblStor", .controllo = &F::lblStor, .posto = {Testata, 0, 4}, .testo = QStringLiteral("STORICO")},

        // "Dati Intestazione :"
        {.nome = "txtCodiceCli", .controllo = &F::txtCodiceCli, .posto = {Intestazione, 0, 1},
         .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .limite = 6, .campione = QStringLiteral("999999"),
         .valore = &S::codiceCli, .colonna = QStringLiteral("LECODI"), .barra = &F::barCliente},
        {.nome = "barCliente", .controllo = &F::barCliente, .posto = {Intestazione, 0, 2, 3}},
        {.nome = "txtBorCor", .controllo = &F::txtBorCor, .posto = {Intestazione, 0, 6},
         .didascalia = {QStringLiteral("Bord.Corr.:"), 5}, .campione = QStringLiteral("999999"), .solaLettura = true,
         .valore = &S::borCor, .colonna = QStringLiteral("LECBOR")},
        {.nome = "txtAnnoBorCor", .controllo = &F::txtAnnoBorCor, .posto = {Intestazione, 0, 7},
         .campione = QStringLiteral("9999"), .solaLettura = true, .valore = &S::annoBorCor,
         .colonna = QStringLiteral("LECBOA")},
        {.nome = "txtDataConsegna", .controllo = &F::txtDataConsegna, .posto = {Intestazione, 1, 1},
         .didascalia = {QStringLiteral("Consegna prevista il :"), 0}, .tab = 2, .valore = &S::dataConsegna,
         .colonna = QStringLiteral("LEDTTA")},
        {.nome = "txtConsegnaOra", .controllo = &F::txtConsegnaOra, .posto = {Intestazione, 1, 3},
         .didascalia = {QStringLiteral("Ora :"), 2}, .tab = 3, .limite = 5, .campione = QStringLiteral("00:00"),
         .verifica = propria(&F::txtConsegnaOra_Validate), .seFallisce = SF::SelezionaTesto,
         .valore = &S::consegnaOra, .colonna = QStringLiteral("LEHHMM")},
        {.nome = "txtStato", .controllo = &F::txtStato, .posto = {Intestazione, 1, 6},
         .didascalia = {QStringLiteral("Stato :"), 5}, .tab = 4, .limite = larghezza("LESTAT"),
         .campione = QStringLiteral("WW"), .valore = &S::stato, .colonna = QStringLiteral("LESTAT")},
        {.nome = "barNumLdv", .controllo = &F::barNumLdv, .posto = {Intestazione, 2, 1},
         .didascalia = {QStringLiteral("Ldv Num. :"), 0}},
        {.nome = "txtDataLdv", .controllo = &F::txtDataLdv, .posto = {Intestazione, 2, 3},
         .didascalia = {QStringLiteral("Del :"), 2}, .tab = 5, .verifica = propria(&F::txtDataLdv_Validate),
         .seFallisce = SF::SelezionaTesto, .valore = &S::dataLdv, .colonna = QStringLiteral("LEDTLV")},
        {.nome = "txtConsegnato", .controllo = &F::txtConsegnato, .posto = {Intestazione, 2, 6},
         .didascalia = {QStringLiteral("Consegnato a destino il :"), 5}, .tab = 6,
         .colonna = QStringLiteral("LEDTCO")},
        {.nome = "txtPren", .controllo = &F::txtPren, .posto = {Intestazione, 2, 7},
         .didascalia = {QStringLiteral("PREN:"), 7, 1, true}, .campione = QStringLiteral("WW"),
         .colonna = QStringLiteral("LESTAT")},

        // "Anagrafica Destinatario :"
        {.nome = "txtCodDest", .controllo = &F::txtCodDest, .posto = {Destinatario, 0, 1},
         .didascalia = {QStringLiteral("Cod. Destinatario :"), 0}, .tab = 7, .campione = QStringLiteral("999999"),
         .valore = &S::codDest, .colonna = QStringLiteral("LECODE")},
        {.nome = "txtDestinatario", .controllo = &F::txtDestinatario, .posto = {Destinatario, 0, 3, 3},
         .didascalia = {QStringLiteral("Ragione Sociale :"), 2}, .tab = 8, .limite = larghezza("LEDEST"),
         .verifica = propria(&F::txtDestinatario_Validate), .valore = &S::destinatario,
         .colonna = QStringLiteral("LEDEST")},
        {.nome = "txtIndDestinatario", .controllo = &F::txtIndDestinatario, .posto = {Destinatario, 1, 1, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 0}, .tab = 9, .limite = larghezza("LEINDD"),
         .valore = &S::indDestinatario, .colonna = QStringLiteral("LEINDD")},
        {.nome = "txtCapDestinatario", .controllo = &F::txtCapDestinatario, .posto = {Destinatario, 1, 5},
         .didascalia = {QStringLiteral("CAP :"), 4}, .tab = 10, .limite = larghezza("LECAPD"),
         .campione = QStringLiteral("99999"), .valore = &S::capDestinatario, .colonna = QStringLiteral("LECAPD")},
        {.nome = "txtLocalitaDest", .controllo = &F::txtLocalitaDest, .posto = {Destinatario, 2, 1, 3},
         .didascalia = {QStringLiteral("Località :"), 0}, .tab = 11, .limite = larghezza("LELOCD"),
         .verifica = propria(&F::txtLocalitaDest_Validate), .valore = &S::localitaDest,
         .colonna = QStringLiteral("LELOCD")},
        {.nome = "txtProvDest", .controllo = &F::txtProvDest, .posto = {Destinatario, 2, 5},
         .didascalia = {QStringLiteral("Provincia :"), 4}, .tab = 12, .limite = larghezza("LEPROD"),
         .campione = QStringLiteral("WW"), .valore = &S::provDest, .colonna = QStringLiteral("LEPROD")},

        // "Dati Ldv:"
        {.nome = "barFatt", .controllo = &F::barFatt, .posto = {Ldv, 0, 1, 3}, .didascalia = {QStringLiteral("Fattura :"), 0}},
        {.nome = "txtVettore", .controllo = &F::txtVettore, .posto = {Ldv, 0, 5}, .didascalia = {QStringLiteral("Vettore :"), 4},
         .tab = 13, .campione = QStringLiteral("999999"), .valore = &S::vettore, .barra = &F::barVettore},
        {.nome = "barVettore", .controllo = &F::barVettore, .posto = {Ldv, 0, 6, 2}},
        {.nome = "txtDataArrivo", .controllo = &F::txtDataArrivo, .posto = {Ldv, 1, 1},
         .didascalia = {QStringLiteral("Data Arrivo al corrisp. :"), 0}, .tab = 14, .valore = &S::dataArrivo,
         .colonna = QStringLiteral("LEFIAR")},
        {.nome = "txtLineaCli", .controllo = &F::txtLineaCli, .posto = {Ldv, 1, 3}, .didascalia = {QStringLiteral("Linea 1 :"), 2},
         .tab = 15, .limite = larghezza("LELIN1"), .campione = QStringLiteral("WWWWW"),
         .verifica = propria(&F::txtLineaCli_Validate), .valore = &S::lineaCli, .colonna = QStringLiteral("LELIN1"),
         .barra = &F::barLineaCli},
        {.nome = "barLineaCli", .controllo = &F::barLineaCli, .posto = {Ldv, 1, 3, 1, 1}},
        {.nome = "txtLineaVett", .controllo = &F::txtLineaVett, .posto = {Ldv, 1, 5}, .didascalia = {QStringLiteral("Linea 2 :"), 4},
         .campione = QStringLiteral("WWWWW"), .solaLettura = true, .valore = &S::lineaVett,
         .colonna = QStringLiteral("LELIN2"), .barra = &F::BarLineaVett},
        {.nome = "BarLineaVett", .controllo = &F::BarLineaVett, .posto = {Ldv, 1, 5, 1, 1}},
        {.nome = "chkRifLin", .controllo = &F::chkRifLin, .posto = {Ldv, 1, 6}, .testo = QStringLiteral("Rf.Lin"), .tab = 16,
         .valore = &S::rifLin, .colonna = QStringLiteral("LEADDC")},
        {.nome = "txtRiconsegna", .controllo = &F::txtRiconsegna, .posto = {Ldv, 1, 7},
         .didascalia = {QStringLiteral("Riconsegna"), 7, 1, true}, .tab = 17, .limite = 1, .campione = QStringLiteral("WW"),
         .valore = &S::riconsegna, .colonna = QStringLiteral("LERICO")},

        {.nome = "cmbNaturaMerce", .controllo = &F::cmbNaturaMerce, .posto = {Ldv, 2, 1, 3},
         .didascalia = {QStringLiteral("Natura Merce :"), 0}, .tab = 18, .limite = larghezza("LENATU"),
         .suggerimento = QStringLiteral("Premere F11 per inserire il valore nella lista della natura merce"),
         .modificabile = true, .verifica = propria(&F::cmbNaturaMerce_Validate), .valore = &S::naturaMerce,
         .colonna = QStringLiteral("LENATU"), .tasto = Qt::Key_F11,
         .alTasto = [](frmRicVarBoll &f, QWidget &) { f.aggiungiNaturaMerce(); }},
        {.nome = "txtSegnacollo1", .controllo = &F::txtSegnacollo1, .posto = {Ldv, 2, 5},
         .didascalia = {QStringLiteral("Segna Colli dal :"), 4}, .tab = 19, .campione = QStringLiteral("99999999"),
         .valore = &S::segnacollo1, .colonna = QStringLiteral("LESEGD")},
        {.nome = "txtSegnacollo2", .controllo = &F::txtSegnacollo2, .posto = {Ldv, 2, 7},
         .didascalia = {QStringLiteral("Al :"), 6}, .tab = 20, .campione = QStringLiteral("99999999"),
         .valore = &S::segnacollo2, .colonna = QStringLiteral("LESEGA")},
        {.nome = "chkNoFatt", .controllo = &F::chkNoFatt, .posto = {Ldv, 2, 8}, .testo = QStringLiteral("No Fatt."), .tab = 21,
         .valore = &S::noFatt, .colonna = QStringLiteral("LENOFA")},

        {.nome = "txtRifMitt", .controllo = &F::txtRifMitt, .posto = {Ldv, 3, 1},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0}, .tab = 22, .limite = larghezza("LERIFE"),
         .verifica = propria(&F::txtRifMitt_Validate), .valore = &S::rifMitt, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &F::txtDataRifMitt, .posto = {Ldv, 3, 3},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 2}, .tab = 23,
         .verifica = propria(&F::txtDataRifMitt_Validate), .seFallisce = SF::SelezionaTesto,
         .valore = &S::dataRifMitt, .colonna = QStringLiteral("LERIFD")},
        {.nome = "cmbPorto", .controllo = &F::cmbPorto, .posto = {Ldv, 3, 5}, .didascalia = {QStringLiteral("Porto :"), 4},
         .tab = 24, .numero = &S::porto, .colonna = QStringLiteral("LEPORT"), .indice = voceDelPorto, .senzaVoce = -1},
        {.nome = "chkRit", .controllo = &F::chkRit, .posto = {Ldv, 3, 6}, .testo = QStringLiteral("Ritiro"), .tab = 25,
         .valore = &S::rit, .colonna = QStringLiteral("LERITI")},

        {.nome = "txtColli", .controllo = &F::txtColli, .posto = {Ldv, 4, 1}, .didascalia = {QStringLiteral("Colli :"), 0},
         .tab = 26, .campione = Importo, .verifica = propria(&F::txtColli_Validate), .seFallisce = SF::SelezionaTesto,
         .valore = &S::colli, .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &F::txtPesoKg, .posto = {Ldv, 4, 3}, .didascalia = {QStringLiteral("Peso in Kg :"), 2},
         .tab = 27, .campione = Importo, .verifica = propria(&F::txtPesoKg_Validate), .seFallisce = SF::SelezionaTesto,
         .valore = &S::pesoKg, .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &F::txtVolume, .posto = {Ldv, 4, 5}, .didascalia = {QStringLiteral("Volume :"), 4},
         .tab = 28, .limite = 8, .campione = Importo, .importo = true, .valore = &S::volume,
         .colonna = QStringLiteral("LEVOLU")},
        {.nome = "txtPallett", .controllo = &F::txtPallett, .posto = {Ldv, 4, 7}, .didascalia = {QStringLiteral("Pallett :"), 6},
         .tab = 29, .campione = Importo, .valore = &S::pallett, .colonna = QStringLiteral("LEPALL")},

        {.nome = "txtValMerce", .controllo = &F::txtValMerce, .posto = {Ldv, 5, 1},
         .didascalia = {QStringLiteral("Valore Merce :"), 0}, .tab = 30, .campione = Importo, .valore = &S::valMerce,
         .colonna = QStringLiteral("LEVAME")},
        {.nome = "txtIncassoXConto", .controllo = &F::txtIncassoXConto, .posto = {Ldv, 5, 3},
         .didascalia = {QStringLiteral("Incasso per conto :"), 2}, .tab = 31, .limite = 10, .campione = Importo,
         .importo = true, .valore = &S::incassoXConto, .colonna = QStringLiteral("LEANPC")},
        {.nome = "txtContrassegno", .controllo = &F::txtContrassegno, .posto = {Ldv, 5, 5},
         .didascalia = {QStringLiteral("Contrassegno:"), 4}, .tab = 32, .limite = 8, .campione = Importo,
         .importo = true, .valore = &S::contrassegno, .colonna = QStringLiteral("LECNSS")},
        {.nome = "cmbConsegna", .controllo = &F::cmbConsegna, .posto = {Ldv, 5, 7},
         .didascalia = {QStringLiteral("Consegna :"), 6}, .tab = 33, .modificabile = true, .valore = &S::consegna},

        {.nome = "txtTagliando", .controllo = &F::txtTagliando, .posto = {Ldv, 6, 1},
         .didascalia = {QStringLiteral("Tagliando :"), 0}, .tab = 34, .limite = 8, .campione = Importo, .importo = true,
         .valore = &S::tagliando, .colonna = QStringLiteral("LETAAB")},
        {.nome = "txtCodTar", .controllo = &F::txtCodTar, .posto = {Ldv, 6, 3}, .didascalia = {QStringLiteral("Tariffa :"), 2},
         .tab = 35, .limite = 2, .campione = QStringLiteral("WW"), .valore = &S::codTar,
         .colonna = QStringLiteral("LECMPE"), .barra = &F::barCodTar},
        {.nome = "barCodTar", .controllo = &F::barCodTar, .posto = {Ldv, 6, 3, 1, 1}},
        {.nome = "txtOperatore", .controllo = &F::txtOperatore, .posto = {Ldv, 6, 5},
         .didascalia = {QStringLiteral("Operatore :"), 4}, .tab = 36, .limite = 2, .campione = QStringLiteral("WWW"),
         .valore = &S::operatore, .colonna = QStringLiteral("LESIGL")},

        {.nome = "txtMittente", .controllo = &F::txtMittente, .posto = {Ldv, 7, 1, 3},
         .didascalia = {QStringLiteral("Mittente :"), 0}, .tab = 37, .limite = larghezza("LEDESO"),
         .verifica = propria(&F::txtMittente_Validate), .valore = &S::mittente, .colonna = QStringLiteral("LEDESO")},
        {.nome = "txtIndMitt", .controllo = &F::txtIndMitt, .posto = {Ldv, 7, 5, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 4}, .tab = 38, .limite = larghezza("LEINDO"),
         .valore = &S::indMitt, .colonna = QStringLiteral("LEINDO")},
        {.nome = "txtCapMitt", .controllo = &F::txtCapMitt, .posto = {Ldv, 8, 1}, .didascalia = {QStringLiteral("CAP :"), 0},
         .tab = 39, .limite = 5, .campione = QStringLiteral("99999"), .valore = &S::capMitt,
         .colonna = QStringLiteral("LECAPO")},
        {.nome = "txtLocMitt", .controllo = &F::txtLocMitt, .posto = {Ldv, 8, 3}, .didascalia = {QStringLiteral("Località :"), 2},
         .tab = 40, .limite = larghezza("LELOCO"), .valore = &S::locMitt, .colonna = QStringLiteral("LELOCO")},
        {.nome = "txtProvMitt", .controllo = &F::txtProvMitt, .posto = {Ldv, 8, 5},
         .didascalia = {QStringLiteral("Provincia :"), 4}, .tab = 41, .limite = 2, .campione = QStringLiteral("WW"),
         .valore = &S::provMitt, .colonna = QStringLiteral("LEPROC")},
        {.nome = "txtPivaMitt", .controllo = &F::txtPivaMitt, .posto = {Ldv, 8, 7}, .didascalia = {QStringLiteral("P. Iva :"), 6},
         .tab = 42, .limite = 11, .campione = QStringLiteral("99999999999"),
         .verifica = propria(&F::txtPivaMitt_Validate), .seFallisce = SF::SelezionaTesto, .valore = &S::pivaMitt,
         .colonna = QStringLiteral("LEFISC")},

        {.nome = "txtCosto", .controllo = &F::txtCosto, .posto = {Ldv, 9, 1}, .didascalia = {QStringLiteral("Costo :"), 0},
         .tab = 43, .limite = 9, .campione = Importo, .importo = true, .valore = &S::costo,
         .colonna = QStringLiteral("LEIMSP")},
        {.nome = "txtNote", .controllo = &F::txtNote, .posto = {Ldv, 9, 3, 6}, .didascalia = {QStringLiteral("Note :"), 2},
         .tab = 44, .altezza = 40, .valore = &S::note, .colonna = QStringLiteral("LENOTE")},

        {.nome = "txtSer1", .controllo = &F::txtSer1, .posto = {Ldv, 10, 1},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo 1 :"), 0}, .tab = 45, .limite = 2,
         .campione = QStringLiteral("WWW"), .valore = &S::ser1, .colonna = QStringLiteral("LECDS1"), .barra = &F::barServ1},
        {.nome = "barServ1", .controllo = &F::barServ1, .posto = {Ldv, 10, 1, 1, 1}},
        {.nome = "txtValServ1", .controllo = &F::txtValServ1, .posto = {Ldv, 10, 3}, .tab = 46, .campione = Importo,
         .valore = &S::valServ1, .colonna = QStringLiteral("LEIMS1")},
        {.nome = "txtRifLinCor1", .controllo = &F::txtRifLinCor1, .posto = {Ldv, 10, 5},
         .didascalia = {QStringLiteral("Rf.Lin.Corr. :"), 4}, .tab = 47, .campione = QStringLiteral("99999999"),
         .valore = &S::rifLinCor1, .colonna = QStringLiteral("LERFLP")},
        {.nome = "txtRifLinCor2", .controllo = &F::txtRifLinCor2, .posto = {Ldv, 10, 7},
         .didascalia = {QStringLiteral("/"), 6, 1, true}, .tab = 48, .campione = QStringLiteral("9999"),
         .valore = &S::rifLinCor2, .colonna = QStringLiteral("LERFLA")},
        {.nome = "txtSer2", .controllo = &F::txtSer2, .posto = {Ldv, 11, 1},
         .didascalia = {QStringLiteral("Servizio Aggiuntivo 2 :"), 0}, .tab = 49, .limite = 2,
         .campione = QStringLiteral("WWW"), .valore = &S::ser2, .colonna = QStringLiteral("LECDS2"), .barra = &F::barSer2},
        {.nome = "barSer2", .controllo = &F::barSer2, .posto = {Ldv, 11, 1, 1, 1}},
        {.nome = "txtValSer2", .controllo = &F::txtValSer2, .posto = {Ldv, 11, 3}, .tab = 50, .campione = Importo,
         .valore = &S::valSer2, .colonna = QStringLiteral("LEIMS2")},
        {.nome = "txtRifGiac1", .controllo = &F::txtRifGiac1, .posto = {Ldv, 11, 5},
         .didascalia = {QStringLiteral("Rf.Giacenza :"), 4}, .tab = 51, .campione = QStringLiteral("99999999"),
         .valore = &S::rifGiac1, .colonna = QStringLiteral("LERFGI")},
        {.nome = "txtRifGiac2", .controllo = &F::txtRifGiac2, .posto = {Ldv, 11, 7},
         .didascalia = {QStringLiteral("/"), 6, 1, true}, .tab = 52, .campione = QStringLiteral("9999"),
         .valore = &S::rifGiac2, .colonna = QStringLiteral("LEANGI")},

        {.nome = "chkContrInviato", .controllo = &F::chkContrInviato, .posto = {Ldv, 12, 1},
         .testo = QStringLiteral("Contrass. inviato"), .tab = 53, .valore = &S::contrInviato,
         .colonna = QStringLiteral("LEFLSC")},
        {.nome = "txtDistVer", .controllo = &F::txtDistVer, .posto = {Ldv, 12, 3},
         .didascalia = {QStringLiteral("Nr.Distinta Vers. :"), 2}, .tab = 54, .limite = 2,
         .campione = QStringLiteral("9999"), .valore = &S::distVer, .colonna = QStringLiteral("LENDVC")},
        {.nome = "txtDataDist", .controllo = &F::txtDataDist, .posto = {Ldv, 12, 5},
         .didascalia = {QStringLiteral("Data distinta :"), 4}, .tab = 55, .valore = &S::dataDist,
         .colonna = QStringLiteral("LEDTVC")},
        {.nome = "cmbInvContr", .controllo = &F::cmbInvContr, .posto = {Ldv, 12, 7}, .didascalia = {QStringLiteral("Invio :"), 6},
         .tab = 56, .numero = &S::invContr, .colonna = QStringLiteral("LEFLIC"), .indice = voceDellInvio, .senzaVoce = -1},
        {.nome = "chkAnticipoInv", .controllo = &F::chkAnticipoInv, .posto = {Ldv, 13, 1},
         .testo = QStringLiteral("Anticipo inviato"), .tab = 57, .valore = &S::anticipoInv,
         .colonna = QStringLiteral("LEFLSA")},
        {.nome = "txtDistVer2", .controllo = &F::txtDistVer2, .posto = {Ldv, 13, 3},
         .didascalia = {QStringLiteral("Nr.Distinta Vers. :"), 2}, .tab = 58, .limite = 2,
         .campione = QStringLiteral("9999"), .valore = &S::distVer2, .colonna = QStringLiteral("LENDAP")},
        {.nome = "txtDataDist2", .controllo = &F::txtDataDist2, .posto = {Ldv, 13, 5},
         .didascalia = {QStringLiteral("Data distinta :"), 4}, .tab = 59, .valore = &S::dataDist2,
         .colonna = QStringLiteral("LEDTAP")},
        {.nome = "cmbInvioAnt", .controllo = &F::cmbInvioAnt, .posto = {Ldv, 13, 7}, .didascalia = {QStringLiteral("Invio :"), 6},
         .tab = 60, .numero = &S::invioAnt, .colonna = QStringLiteral("LEFLIA"), .indice = voceDellInvio, .senzaVoce = -1},

        {.nome = "chkBordInv", .controllo = &F::chkBordInv, .posto = {Ldv, 14, 1}, .testo = QStringLiteral("Borderò inviato"),
         .tab = 61, .valore = &S::bordInv, .colonna = QStringLiteral("LEFLBC")},
        {.nome = "chkBordConf", .controllo = &F::chkBordConf, .posto = {Ldv, 14, 3},
         .testo = QStringLiteral("Borderò confermato"), .tab = 62, .valore = &S::bordConf,
         .colonna = QStringLiteral("LEFLPP")},
        {.nome = "txtNumBor", .controllo = &F::txtNumBor, .posto = {Ldv, 14, 5}, .didascalia = {QStringLiteral("Nr.Borderò. :"), 4},
         .tab = 63, .limite = 2, .campione = QStringLiteral("9999"), .valore = &S::numBor,
         .colonna = QStringLiteral("LENRBR")},
        {.nome = "txtDataBor", .controllo = &F::txtDataBor, .posto = {Ldv, 14, 7},
         .didascalia = {QStringLiteral("Data Borderò :"), 6}, .tab = 64, .valore = &S::dataBor,
         .colonna = QStringLiteral("LEDTBD")},

        // Commands
        {.nome = "cmdSalva", .controllo = &F::cmdSalva, .posto = {Comandi, 0, 1}, .testo = QStringLiteral("&Salva"), .tab = 65},
        {.nome = "cmdEsci", .controllo = &F::cmdEsci, .posto = {Comandi, 0, 2}, .testo = QStringLiteral("&Esci"), .tab = 66,
         .senzaControllo = true},
    };
    // One table serves the constructor, CaricaDatiLdv and eventFilter, so a change to an entry
    // reaches building, loading and key handling together. No entry holds a particular window:
    // controls and checks are pointers to members, and the F11 action of cmbNaturaMerce receives
    // its window as an argument instead of capturing one. A new entry must keep to that, because
    // the table outlives each window. Adding a field takes a member in the header and an entry
    // here; a description bar also needs its caption set in CaricaDatiLdv, since the bars have no
    // column of their own.
    return c;
}

} // namespace spedizioni
