/*
 * Has libzint lay out a Code 39 symbol as vectors and copies its rectangles into a list of bars
 * measured in modules, which stays valid after the symbol is freed.
 */
#include "CodiceBarre.h"

#include "Errore.h"

#include <memory>
#include <zint.h>

namespace Pagine {

Barre39 codifica39(const QString &dati)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
    if (!simbolo)
        throw std::bad_alloc();
    simbolo->symbology = BARCODE_CODE39;
    // The symbol carries bars only; the caller draws the readable text itself.
    simbolo->show_hrt = 0;
    const QByteArray testo = dati.toLatin1();
    const int esito = ZBarcode_Encode_and_Buffer_Vector(
        simbolo.get(), reinterpret_cast<const unsigned char *>(testo.constData()), int(testo.size()), 0);
    // Codes below ZINT_ERROR are warnings and pass. The width check also protects the division
    // below.
    if (esito >= ZINT_ERROR || !simbolo->vector || simbolo->width <= 0)
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Codice a barre"),
                     QStringLiteral("Il testo \"%1\" non può essere stampato in Code 39: %2")
                         .arg(dati, QString::fromLatin1(simbolo->errtxt)));

    // The vector output measures in its own units; bring it back to modules.
    const double unitaPerModulo = double(simbolo->vector->width) / simbolo->width;
    Barre39 r;
    r.moduli = simbolo->width;
    // With a vector 200 units wide for 100 modules, a rectangle at 32, 4 wide, becomes a bar at
    // module 16, 2 wide.
    for (const zint_vector_rect *b = simbolo->vector->rectangles; b; b = b->next)
        r.barre.emplace_back(b->x / unitaPerModulo, b->width / unitaPerModulo);
    return r;
}

} // namespace Pagine
