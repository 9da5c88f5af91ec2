#pragma once

class QLineEdit;
class QRect;
class QString;
class QWidget;

// Sizes and places of windows and boxes, from the fonts they show.
namespace Disposizione {

// The width a box needs to show `campione` whole in its font, with the cursor
// after it, inside its frame and margins.
int LarghezzaPerTesto(const QLineEdit &casella, const QString &campione);

// Moves a window so that it is centred in `area` (screen coordinates).
void CentraIn(QWidget *finestra, const QRect &area);

// Moves a window that is about to be shown so that it is centred over
// `sopra`'s window, inside the screen. Nothing happens without `sopra`, or when
// `sopra` is the window itself.
void CentraSopra(QWidget *finestra, const QWidget *sopra);

} // namespace Disposizione
