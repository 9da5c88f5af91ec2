/*
 * Describes the shared part of the two windows as data: each entry ties a control of the window
 * class F to its place, its caption and the database column that fills it.
 * FinestraGiacenzaComune::costruisci hands the window's table, to which these entries are added,
 * to CampiFinestra::costruisci, which does the building. Because controls are named through
 * pointers to members and handlers are called on F, a window lacking one of them fails to compile.
 * Values that need more than a copy from the row have a function of their own, such as
 * `indicePorto` for the freight terms.
 */
#pragma once

// The fields of a held note and its record that the management and the
// redelivery windows show alike, declared once for both: each window (a friend
// of this function) has the members and the handlers named here.

#include "db/Valore.h"
#include "ui/CampiFinestra.h"

#include <vector>

namespace giacenza {

namespace CampiNotaGiacenza {

// LEPORT 1, 2, 3 chooses "1 - FRANCO", "2 - ASSEGNATO", "3 - SERVIZIO"; anything else none.
inline int indicePorto(const Valore &porto, int voci)
{
    // NULL is tested first, so that a missing value is not read as a number. The upper limit is
    // the number of entries, not a fixed 3: with `voci` 3, the values 0 and 4 both give -1, the
    // index a combo box uses for no choice.
    if (porto.nullo() || porto.intero() < 1 || porto.intero() > voci)
        return -1;
    // The stored terms count from 1 and the list from 0, so the stored 2 gives index 1, "2 -
    // ASSEGNATO". The order of the list's entries must therefore follow the stored numbers.
    return int(porto.intero()) - 1;
}

// The common `campione` of the short code, quantity and amount fields, kept in one place so that
// they change together. Being `inline`, it is a single object however many sources include this
// header.
inline const QString Codice = QStringLiteral("99999999");

} // namespace CampiNotaGiacenza

// Appends the fields to `c`, in area `r`: the note's (read-only, loaded from
// the search's row) and the record's (its branch with the F12 lookup, its date
// checked on leaving, without keeping the focus). The carrier's and line's names, the goods nature and
// the freight terms are kept when the screen is cleared.
template<class F, class V> void campiNotaGiacenza(std::vector<CampiFinestra::Campo<F, V>> &c, int r)
{
    using Campo = CampiFinestra::Campo<F, V>;
    using CampiNotaGiacenza::Codice;
    // Captions are read as UTF-8 because one of them, "Località :", has an accented letter that a
    // Latin-1 reading would garble. `colonna` is the caption's own column, in this table the one
    // just left of its control: caption 4 goes with a control in column 5.
    const auto leggi = [](const char *didascalia, int colonna) {
        return CampiFinestra::Didascalia{QString::fromUtf8(didascalia), colonna};
    };
    // Rows 0 to 8 hold the note and 9 to 13 the record. A new entry must name its members in the
    // order Campo declares them, as C++ requires, and should avoid `tab` values 10 to 15, which
    // are taken. The note's goods nature and freight terms are the two note fields without
    // `solaLettura`, so they can be changed. barFilialeGia and barGiorniSosta have no `colonna`:
    // the branch lookup writes the name into the first, and the days in the second are calculated
    // from the dates. The columns "filiale", "Vettore" and "linea" are names, and the search's row
    // must supply them under exactly these words.
    const std::vector<Campo> campi = {
        {.nome = "txtFilSped", .controllo = &F::txtFilSped, .posto = {r, 0, 1}, .didascalia = leggi("Filiale spedizione :", 0),
         .tab = 10, .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LEFILI")},
        {.nome = "barFilSped", .controllo = &F::barFilSped, .posto = {r, 0, 2, 2}, .colonna = QStringLiteral("filiale")},
        {.nome = "txtRiconsegna", .controllo = &F::txtRiconsegna, .posto = {r, 0, 5},
         .didascalia = leggi("R= Riconsegna : ", 4), .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LERICO")},
        {.nome = "txtDestinatario", .controllo = &F::txtDestinatario, .posto = {r, 1, 1, 3},
         .didascalia = leggi("Destinatario :", 0), .solaLettura = true, .colonna = QStringLiteral("LEDEST")},
        {.nome = "txtIndDestinatario", .controllo = &F::txtIndDestinatario, .posto = {r, 1, 5, 3},
         .didascalia = leggi("Indirizzo :", 4), .solaLettura = true, .colonna = QStringLiteral("LEINDD")},
        {.nome = "txtCapDestinatario", .controllo = &F::txtCapDestinatario, .posto = {r, 2, 1},
         .didascalia = leggi("CAP :", 0), .solaLettura = true, .colonna = QStringLiteral("LECAPD")},
        {.nome = "txtLocalitaDest", .controllo = &F::txtLocalitaDest, .posto = {r, 2, 3},
         .didascalia = leggi("Località :", 2), .solaLettura = true, .colonna = QStringLiteral("LELOCD")},
        {.nome = "txtProvDest", .controllo = &F::txtProvDest, .posto = {r, 2, 5}, .didascalia = leggi("Provincia : ", 4),
         .solaLettura = true, .colonna = QStringLiteral("LEPROD")},
        {.nome = "txtVettore", .controllo = &F::txtVettore, .posto = {r, 3, 1}, .didascalia = leggi("Vettore :", 0),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LECDVE")},
        {.nome = "barVettore", .controllo = &F::barVettore, .posto = {r, 3, 2, 2}, .colonna = QStringLiteral("Vettore"),
         .conserva = true},
        {.nome = "txtLinea", .controllo = &F::txtLinea, .posto = {r, 3, 5}, .didascalia = leggi("Linea :", 4),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LELIN1")},
        {.nome = "barLineaCli", .controllo = &F::barLineaCli, .posto = {r, 3, 6, 2}, .colonna = QStringLiteral("linea"),
         .conserva = true},
        {.nome = "cmbNaturaMerce", .controllo = &F::cmbNaturaMerce, .posto = {r, 4, 1, 3},
         .didascalia = leggi("Natura Merce :", 0), .tab = 11,
         .suggerimento = QStringLiteral("Premere F11 per inserire nella lista \"Natura Merce\""), .modificabile = true,
         .colonna = QStringLiteral("LENATU"), .conserva = true, .tasto = Qt::Key_F11,
         .alTasto = [](F &f, QWidget &) { f.aggiungiNaturaMerce(f.cmbNaturaMerce); }},
        {.nome = "cmbPorto", .controllo = &F::cmbPorto, .posto = {r, 4, 5}, .didascalia = leggi("Porto :", 4), .tab = 12,
         .colonna = QStringLiteral("LEPORT"), .indice = &CampiNotaGiacenza::indicePorto, .conserva = true},
        {.nome = "txtRifMitt", .controllo = &F::txtRifMitt, .posto = {r, 5, 1, 3},
         .didascalia = leggi("Riferimento mittente :", 0), .solaLettura = true, .colonna = QStringLiteral("LERIFE")},
        {.nome = "txtDataRifMitt", .controllo = &F::txtDataRifMitt, .posto = {r, 5, 5},
         .didascalia = leggi("Data Rif.mittente :", 4), .comeData = true, .solaLettura = true,
         .colonna = QStringLiteral("LERIFD")},
        {.nome = "txtColli", .controllo = &F::txtColli, .posto = {r, 6, 1}, .didascalia = leggi("Colli :", 0),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LECOLL")},
        {.nome = "txtPesoKg", .controllo = &F::txtPesoKg, .posto = {r, 6, 3}, .didascalia = leggi("Peso in Kg :", 2),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LEPESO")},
        {.nome = "txtVolume", .controllo = &F::txtVolume, .posto = {r, 6, 5}, .didascalia = leggi("Volume :", 4),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LEVOLU")},
        {.nome = "txtContrassegno", .controllo = &F::txtContrassegno, .posto = {r, 7, 1},
         .didascalia = leggi("Contrassegno :", 0), .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LECNSS")},
        {.nome = "txtAnticipo", .controllo = &F::txtAnticipo, .posto = {r, 7, 3},
         .didascalia = leggi("Anticipo per conto :", 2), .campione = Codice, .solaLettura = true,
         .colonna = QStringLiteral("LEANPC")},
        {.nome = "txtValMerce", .controllo = &F::txtValMerce, .posto = {r, 7, 5}, .didascalia = leggi("Valore Merce :", 4),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("LEVAME")},
        {.nome = "txtNoteLdv", .controllo = &F::txtNoteLdv, .posto = {r, 8, 1, 7}, .didascalia = leggi("Note Ldv :", 0),
         .solaLettura = true, .colonna = QStringLiteral("LENOTE")},

        // The record.
        {.nome = "txtDescGia", .controllo = &F::txtDescGia, .posto = {r, 9, 1, 7},
         .didascalia = leggi("Descrizione giacenza :", 0), .altezza = 60, .solaLettura = true,
         .colonna = QStringLiteral("GIDES1")},
        {.nome = "txtFilialeGia", .controllo = &F::txtFilialeGia, .posto = {r, 10, 1},
         .didascalia = leggi("Filiale giacenza :", 0), .tab = 13, .limite = 2,
         .suggerimento = QStringLiteral("Premere F12 per la ricerca"), .campione = Codice,
         .colonna = QStringLiteral("GIFIGI"), .barra = &F::barFilialeGia, .tasto = Qt::Key_F12,
         .alTasto = [](F &f, QWidget &) { f.cercaFiliale(f.txtFilialeGia, f.barFilialeGia); }},
        {.nome = "barFilialeGia", .controllo = &F::barFilialeGia, .posto = {r, 10, 2, 2}},
        {.nome = "lblNrGia", .controllo = &F::lblNrGia, .posto = {r, 10, 5}, .didascalia = leggi("Nr. Giacenza :", 4),
         .colonna = QStringLiteral("GINRGI")},
        {.nome = "txtDataGia", .controllo = &F::txtDataGia, .posto = {r, 11, 1}, .didascalia = leggi("Del :", 0),
         .tab = 14, .comeData = true,
         .verifica =
             [](F &f, QWidget &) {
                 // With `false` the check returns true on each of its paths: an empty date passes
                 // silently, a wrong one gives its message and lets the focus go, and a good one
                 // refreshes the storage days. The release date label is passed along because the
                 // days stop at that date when there is one, so it must belong to the same record
                 // as the date being checked.
                 return f.controllaDataGiacenza(f.txtDataGia, f.lblDataBuonFine, f.barGiorniSosta, false);
             },
         .colonna = QStringLiteral("GIDTGI")},
        {.nome = "barGiorniSosta", .controllo = &F::barGiorniSosta, .posto = {r, 11, 3},
         .didascalia = leggi("GG. sosta. :", 2)},
        {.nome = "lblDataAvviso", .controllo = &F::lblDataAvviso, .posto = {r, 11, 5},
         .didascalia = leggi("Data avviso giacenza :", 4), .colonna = QStringLiteral("GIDTAV")},
        {.nome = "lblDataBuonFine", .controllo = &F::lblDataBuonFine, .posto = {r, 12, 5},
         .didascalia = leggi("Data Buon fine :", 4), .colonna = QStringLiteral("GIDTBF")},
        {.nome = "lblFattura", .controllo = &F::lblFattura, .posto = {r, 12, 1}, .didascalia = leggi("Nr. Fattura :", 0),
         .colonna = QStringLiteral("GINRFA")},
        {.nome = "txtDataFatt", .controllo = &F::txtDataFatt, .posto = {r, 12, 3}, .didascalia = leggi("Del :", 2),
         .comeData = true, .solaLettura = true, .colonna = QStringLiteral("GIDTFA")},
        {.nome = "txtImponibile", .controllo = &F::txtImponibile, .posto = {r, 13, 1},
         .didascalia = leggi("Imponibile :", 0), .tab = 15, .limite = 12, .campione = Codice,
         .colonna = QStringLiteral("GIIMGI")},
        {.nome = "txtCodFatt", .controllo = &F::txtCodFatt, .posto = {r, 13, 3}, .didascalia = leggi("Cod. Fattura :", 2),
         .campione = Codice, .solaLettura = true, .colonna = QStringLiteral("GICOFA")},
    };
    // Added at the end, so entries the window has already put in `c` keep their places, and it may
    // add more afterwards. Nothing checks for duplicates: a second call on the same list would
    // describe each control twice.
    c.insert(c.end(), campi.begin(), campi.end());
}

} // namespace giacenza
