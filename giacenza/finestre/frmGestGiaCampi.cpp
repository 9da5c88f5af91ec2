// The management window's areas and fields, declared once: the window is
// built, laid out, limited, checked, loaded and emptied from these tables.

#include "frmGestGia.h"

namespace giacenza {

using Campo = frmGestGia::Campo;
using S = ControlloCampi::SeFallisce;

namespace {

const QString Codice = QStringLiteral("99999999");

enum Riquadro { Ricerca, Dati, Costi, Comandi };

int indicePorto(const Valore &porto, int voci)
{
    if (porto.nullo() || porto.intero() < 1 || porto.intero() > voci)
        return -1;
    return int(porto.intero()) - 1;
}

} // namespace

const std::vector<CampiFinestra::Riquadro<frmGestGia>> &frmGestGia::riquadri()
{
    static const std::vector<CampiFinestra::Riquadro<frmGestGia>> r = {
        {"fraRicerca", &frmGestGia::fraRicerca, QString(), 0, {3}},
        {"Frame2", &frmGestGia::Frame2, QString(), 1, {3, 7}},
        {"fraCosti", nullptr, {}, 0, {2}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

const std::vector<frmGestGia::Campo> &frmGestGia::campi()
{
    const auto propria = [](bool (frmGestGia::*verifica)()) -> Campo::Verifica {
        return [verifica](frmGestGia &f, QWidget &) { return (f.*verifica)(); };
    };
    static const std::vector<Campo> c = {
        // Search.
        {.nome = "lblDataLav", .controllo = &frmGestGia::lblDataLav, .posto = {Ricerca, 0, 1},
         .didascalia = {QStringLiteral("Data Lavoro :"), 0}, .conserva = true},
        {.nome = "txtNGiace", .controllo = &frmGestGia::txtNGiace, .posto = {Ricerca, 1, 1},
         .didascalia = {QStringLiteral("N. Giacenza :"), 0}, .tab = 1, .limite = 9, .campione = Codice,
         .verifica = propria(&frmGestGia::txtNGiace_Validate), .valore = &ValoriGestGia::numero, .conserva = true},
        {.nome = "txtDataGiace", .controllo = &frmGestGia::txtDataGiace, .posto = {Ricerca, 1, 3},
         .didascalia = {QStringLiteral("Data Giacenza :"), 2}, .tab = 2, .comeData = true,
         .verifica = propria(&frmGestGia::txtDataGiace_Validate), .seFallisce = S::SelezionaTesto,
         .valore = &ValoriGestGia::data},
        {.nome = "cmdRicGiac", .controllo = &frmGestGia::cmdRicGiac, .posto = {Ricerca, 1, 4},
         .testo = QStringLiteral("R&icerca Giacenze"), .tab = 3, .conserva = true},

        // The note.
        {.nome = "txtFilSped", .controllo = &frmGestGia::txtFilSped, .posto = {Dati, 0, 1},
         .didascalia = {QStringLiteral("Filiale spedizione :"), 0}, .tab = 10, .campione = Codice,
         .solaLettura = true, .colonna = QStringLiteral("LEFILI")},
        {.nome = "barFilSped", .controllo = &frmGestGia::barFilSped, .posto = {Dati, 0, 2, 2},
         .colonna = QStringLiteral("filiale")},
        {.nome = "txtRiconsegna", .controllo = &frmGestGia::txtRiconsegna, .posto = {Dati, 0, 5},
         .didascalia = {QStringLiteral("R= Riconsegna : "), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LERICO")},
        {.nome = "txtDestinatario", .controllo = &frmGestGia::txtDestinatario, .posto = {Dati, 1, 1, 3},
         .didascalia = {QStringLiteral("Destinatario :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LEDEST")},
        {.nome = "txtIndDestinatario", .controllo = &frmGestGia::txtIndDestinatario, .posto = {Dati, 1, 5, 3},
         .didascalia = {QStringLiteral("Indirizzo :"), 4}, .solaLettura = true, .colonna = QStringLiteral("LEINDD")},
        {.nome = "txtCapDestinatario", .controllo = &frmGestGia::txtCapDestinatario, .posto = {Dati, 2, 1},
         .didascalia = {QStringLiteral("CAP :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LECAPD")},
        {.nome = "txtLocalitaDest", .controllo = &frmGestGia::txtLocalitaDest, .posto = {Dati, 2, 3},
         .didascalia = {QStringLiteral("Località :"), 2}, .solaLettura = true, .colonna = QStringLiteral("LELOCD")},
        {.nome = "txtProvDest", .controllo = &frmGestGia::txtProvDest, .posto = {Dati, 2, 5},
         .didascalia = {QStringLiteral("Provincia : "), 4}, .solaLettura = true, .colonna = QStringLiteral("LEPROD")},
        {.nome = "txtVettore", .controllo = &frmGestGia::txtVettore, .posto = {Dati, 3, 1},
         .didascalia = {QStringLiteral("Vettore :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECDVE")},
        // The carrier's and the line's names are kept when the window is emptied.
        {.nome = "barVettore", .controllo = &frmGestGia::barVettore, .posto = {Dati, 3, 2, 2},
         .colonna = QStringLiteral("Vettore"), .conserva = true},
        {.nome = "txtLinea", .controllo = &frmGestGia::txtLinea, .posto = {Dati, 3, 5},
         .didascalia = {QStringLiteral("Linea :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LELIN1")},
        {.nome = "barLineaCli", .controllo = &frmGestGia::barLineaCli, .posto = {Dati, 3, 6, 2},
         .colonna = QStringLiteral("linea"), .conserva = true},
        {.nome = "cmbNaturaMerce", .controllo = &frmGestGia::cmbNaturaMerce, .posto = {Dati, 4, 1, 3},
         .didascalia = {QStringLiteral("Natura Merce :"), 0}, .tab = 11,
         .suggerimento = QStringLiteral("Premere F11 per inserire nella lista \"Natura Merce\""),
         .modificabile = true, .colonna = QStringLiteral("LENATU"), .conserva = true, .tasto = Qt::Key_F11,
         .alTasto = [](frmGestGia &f, QWidget &) { f.aggiungiNaturaMerce(); }},
        {.nome = "cmbPorto", .controllo = &frmGestGia::cmbPorto, .posto = {Dati, 4, 5},
         .didascalia = {QStringLiteral("Porto :"), 4}, .tab = 12, .colonna = QStringLiteral("LEPORT"),
         .indice = &indicePorto, .conserva = true},
        {.nome = "txtRifMitt", .controllo = &frmGestGia::txtRifMitt, .posto = {Dati, 5, 1, 3},
         .didascalia = {QStringLiteral("Riferimento mittente :"), 0}, .solaLettura = true,
         .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &frmGestGia::txtDataRifMitt, .posto = {Dati, 5, 5},
         .didascalia = {QStringLiteral("Data Rif.mittente :"), 4}, .comeData = true, .solaLettura = true,
         .colonna = QStringLiteral("LERIFD")},
        {.nome = "txtColli", .controllo = &frmGestGia::txtColli, .posto = {Dati, 6, 1},
         .didascalia = {QStringLiteral("Colli :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &frmGestGia::txtPesoKg, .posto = {Dati, 6, 3},
         .didascalia = {QStringLiteral("Peso in Kg :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &frmGestGia::txtVolume, .posto = {Dati, 6, 5},
         .didascalia = {QStringLiteral("Volume :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEVOLU")},
        {.nome = "txtContrassegno", .controllo = &frmGestGia::txtContrassegno, .posto = {Dati, 7, 1},
         .didascalia = {QStringLiteral("Contrassegno :"), 0}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECNSS")},
        {.nome = "txtAnticipo", .controllo = &frmGestGia::txtAnticipo, .posto = {Dati, 7, 3},
         .didascalia = {QStringLiteral("Anticipo per conto :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEANPC")},
        {.nome = "txtValMerce", .controllo = &frmGestGia::txtValMerce, .posto = {Dati, 7, 5},
         .didascalia = {QStringLiteral("Valore Merce :"), 4}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEVAME")},
        {.nome = "txtNoteLdv", .controllo = &frmGestGia::txtNoteLdv, .posto = {Dati, 8, 1, 7},
         .didascalia = {QStringLiteral("Note Ldv :"), 0}, .solaLettura = true, .colonna = QStringLiteral("LENOTE")},

        // The record.
        {.nome = "txtDescGia", .controllo = &frmGestGia::txtDescGia, .posto = {Dati, 9, 1, 7},
         .didascalia = {QStringLiteral("Descrizione giacenza :"), 0}, .altezza = 60, .solaLettura = true,
         .colonna = QStringLiteral("GIDES1")},
        {.nome = "txtFilialeGia", .controllo = &frmGestGia::txtFilialeGia, .posto = {Dati, 10, 1},
         .didascalia = {QStringLiteral("Filiale giacenza :"), 0}, .tab = 13, .limite = 2,
         .suggerimento = QStringLiteral("Premere F12 per la ricerca"), .campione = Codice,
         .colonna = QStringLiteral("GIFIGI"), .barra = &frmGestGia::barFilialeGia, .tasto = Qt::Key_F12,
         .alTasto = [](frmGestGia &f, QWidget &) { f.CercaFiliale(); }},
        {.nome = "barFilialeGia", .controllo = &frmGestGia::barFilialeGia, .posto = {Dati, 10, 2, 2}},
        {.nome = "lblNrGia", .controllo = &frmGestGia::lblNrGia, .posto = {Dati, 10, 5},
         .didascalia = {QStringLiteral("Nr. Giacenza :"), 4}, .colonna = QStringLiteral("GINRGI")},
        {.nome = "txtDataGia", .controllo = &frmGestGia::txtDataGia, .posto = {Dati, 11, 1},
         .didascalia = {QStringLiteral("Del :"), 0}, .tab = 14, .comeData = true,
         .verifica = propria(&frmGestGia::txtDataGia_Validate), .colonna = QStringLiteral("GIDTGI")},
        {.nome = "barGiorniSosta", .controllo = &frmGestGia::barGiorniSosta, .posto = {Dati, 11, 3},
         .didascalia = {QStringLiteral("GG. sosta. :"), 2}},
        {.nome = "lblDataAvviso", .controllo = &frmGestGia::lblDataAvviso, .posto = {Dati, 11, 5},
         .didascalia = {QStringLiteral("Data avviso giacenza :"), 4}, .colonna = QStringLiteral("GIDTAV")},
        {.nome = "lblDataBuonFine", .controllo = &frmGestGia::lblDataBuonFine, .posto = {Dati, 12, 5},
         .didascalia = {QStringLiteral("Data Buon fine :"), 4}, .colonna = QStringLiteral("GIDTBF")},
        {.nome = "lblFattura", .controllo = &frmGestGia::lblFattura, .posto = {Dati, 12, 1},
         .didascalia = {QStringLiteral("Nr. Fattura :"), 0}, .colonna = QStringLiteral("GINRFA")},
        {.nome = "txtDataFatt", .controllo = &frmGestGia::txtDataFatt, .posto = {Dati, 12, 3},
         .didascalia = {QStringLiteral("Del :"), 2}, .comeData = true, .solaLettura = true,
         .colonna = QStringLiteral("GIDTFA")},
        {.nome = "txtImponibile", .controllo = &frmGestGia::txtImponibile, .posto = {Dati, 13, 1},
         .didascalia = {QStringLiteral("Imponibile :"), 0}, .tab = 15, .limite = 12, .campione = Codice,
         .colonna = QStringLiteral("GIIMGI")},
        {.nome = "txtCodFatt", .controllo = &frmGestGia::txtCodFatt, .posto = {Dati, 13, 3},
         .didascalia = {QStringLiteral("Cod. Fattura :"), 2}, .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("GICOFA")},

        // "Dettaglio costi" of the release order.
        {.nome = "optCosti0", .controllo = &frmGestGia::optCosti0, .posto = {Costi, 0, 1},
         .didascalia = {QStringLiteral("Dettaglio costi"), 0}, .testo = QStringLiteral("Sì"), .tab = 16,
         .conserva = true},
        {.nome = "optCosti1", .controllo = &frmGestGia::optCosti1, .posto = {Costi, 0, 2},
         .testo = QStringLiteral("No"), .tab = 17, .conserva = true},

        // Commands.
        {.nome = "cmdAvvisoGia", .controllo = &frmGestGia::cmdAvvisoGia, .posto = {Comandi, 0, 0},
         .testo = QStringLiteral("&Rifiuto"), .tab = 20, .conserva = true},
        {.nome = "cmdBuonFine", .controllo = &frmGestGia::cmdBuonFine, .posto = {Comandi, 0, 1},
         .testo = QStringLiteral("Stampa &buon fine"), .tab = 21, .conserva = true},
        {.nome = "cmdRistampa", .controllo = &frmGestGia::cmdRistampa, .posto = {Comandi, 0, 2},
         .testo = QStringLiteral("&Ristampa avviso"), .tab = 22, .conserva = true},
        {.nome = "cmdEsci", .controllo = &frmGestGia::cmdEsci, .posto = {Comandi, 0, 3},
         .testo = QStringLiteral("&Esci"), .tab = 23, .senzaControllo = true, .conserva = true},
    };
    return c;
}

} // namespace giacenza
