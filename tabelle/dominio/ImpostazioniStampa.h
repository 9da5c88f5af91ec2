#pragma once

#include "TabellaConChiave.h"

#include <QString>
#include <vector>

namespace tabelle {

// The rules of the print-settings windows: what each one keeps in the
// settings row and in the workstation's settings file, and the font of the
// pre-printed consignment note.
namespace ImpostazioniStampa {

// A key of the settings file `imp`.
struct ChiaveIni {
    QString sezione, chiave;
};

// The font of the pre-printed note as the window holds it; only name, size
// and bold are stored (CarattereStampaLDV, DimensioneCarattereLDV, StileCarattereLDV).
struct Carattere {
    QString nome;
    double punti = 10;
    bool grassetto = false, corsivo = false, sottolineato = false;
};
// The size in whole points, halves to the even number (10,5 → 10, 11,5 → 12).
int puntiInteri(double punti);
// "Courier New 10 grassetto corsivo": name, whole size, then bold, italic, underline.
QString descrizione(const Carattere &carattere);
// The three stored columns: name, whole size, -1 bold or 0.
TabellaConChiave::Assegnazioni colonne(const Carattere &carattere);
// The font of the stored columns (none bold when the style is 0).
Carattere daColonne(const QString &nome, int punti, int stile);

// A size of the pre-printed form typed in centimetres ("21", "29,7"), strictly
// as a number; error 13 naming the field for anything else.
Valore centimetri(const QString &campo, const QString &testo);

} // namespace ImpostazioniStampa

} // namespace tabelle
