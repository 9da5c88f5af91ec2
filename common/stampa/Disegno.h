#pragma once

#include "Documento.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;
class QPainter;
class QPagedPaintDevice;

namespace Pagine {

// How a text sits in its area: the font it is drawn in and its lines.
struct Disposizione {
    QFont carattere;
    QStringList righe;
    QRectF area;   // where the lines are drawn, in mm: the text's own, taller for one running over it
    double passo;  // from one line's top to the next, in mm
};

// Smallest size a text is shrunk to, in points: smaller is not legible.
constexpr double CorpoMinimo = 6.0;

// A text that fits its area on one line is drawn as it is. One that does not
// is drawn at the largest size, down to CorpoMinimo, at which it fits whole
// inside its area: on one line, or wrapped on two (a wrapping text on as many
// lines as its area holds). One that fits at no such size is drawn at
// CorpoMinimo wrapped to its area's width (at word boundaries, inside a word
// only when it is wider than a line): a wrapping text cut at its area's
// bottom, any other on the lines it needs, set closer (1.2 times the size
// apart) and running over its area above and below alike, since a short box
// must still print its text readably. `unitaPerMm` as for disegna.
Disposizione disponi(const Testo &testo, const QPaintDevice *dispositivo, double unitaPerMm);
// The same for `testo`, an element of `pagina`, as disegna draws it: a text
// that runs over its area goes below it, else above it, the first way that
// crosses no line and covers no letters of another text, no picture or
// barcode of the page; centred on its area when both do.
Disposizione disponi(const Testo &testo, const Pagina &pagina, const QPaintDevice *dispositivo, double unitaPerMm);

// The height in mm that `testo` needs wrapped at its area's width in its own
// font: its area's own for one line, else what its lines take (a field that
// grows downwards gets that much room).
double altezzaACapo(const Testo &testo);

// Draws a page on a painter whose origin is the top-left corner of the sheet.
// `unitaPerMm` is the number of device units in one millimetre.
void disegna(QPainter &p, const Pagina &pagina, double unitaPerMm);

// Draws every page of the document on a painter begun on `dispositivo`
// (printer or PDF writer laid out as the document asks), a sheet per page.
void disegnaDocumento(QPainter &p, QPagedPaintDevice &dispositivo, const Documento &documento);

} // namespace Pagine
