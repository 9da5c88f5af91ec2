#pragma once

#include "Documento.h"

class QPainter;
class QPagedPaintDevice;

namespace Pagine {

// Draws a page on a painter whose origin is the top-left corner of the sheet.
// `unitaPerMm` is the number of device units in one millimetre.
void disegna(QPainter &p, const Pagina &pagina, double unitaPerMm);

// Draws every page of the document on a painter begun on `dispositivo`
// (printer or PDF writer laid out as the document asks), a sheet per page.
void disegnaDocumento(QPainter &p, QPagedPaintDevice &dispositivo, const Documento &documento);

} // namespace Pagine
