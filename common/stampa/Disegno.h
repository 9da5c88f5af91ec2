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
};

// Smallest size a text is shrunk to, in points.
constexpr double CorpoMinimo = 4.0;

// A text that fits its area on one line is drawn as it is. One that does not
// is drawn at the largest size, down to CorpoMinimo, at which it fits whole:
// on one line, or wrapped on two (a wrapping text on as many lines as its
// area holds). One that fits at no size is drawn at CorpoMinimo, cut at its
// area. `unitaPerMm` as for disegna.
Disposizione disponi(const Testo &testo, const QPaintDevice *dispositivo, double unitaPerMm);

// Draws a page on a painter whose origin is the top-left corner of the sheet.
// `unitaPerMm` is the number of device units in one millimetre.
void disegna(QPainter &p, const Pagina &pagina, double unitaPerMm);

// Draws every page of the document on a painter begun on `dispositivo`
// (printer or PDF writer laid out as the document asks), a sheet per page.
void disegnaDocumento(QPainter &p, QPagedPaintDevice &dispositivo, const Documento &documento);

} // namespace Pagine
