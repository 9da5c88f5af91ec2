/*
 * Computes a line edit's width from its font and style, and positions windows by their frame
 * geometry. CentraSopra settles the window's size, centres it through CentraIn, then shifts it
 * back inside the screen's available area.
 */
#include "ui/Disposizione.h"

#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace Disposizione {

namespace {

// QLineEdit's own space on each side of the text, in pixels.
constexpr int MargineTesto = 2;

// The style option QLineEdit draws its frame with.
QStyleOptionFrame opzioniCornice(const QLineEdit &casella)
{
    QStyleOptionFrame o;
    o.initFrom(&casella);
    o.rect = casella.contentsRect();
    o.lineWidth = casella.hasFrame() ? casella.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &casella) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (casella.isReadOnly())
        o.state |= QStyle::State_ReadOnly;
    return o;
}

} // namespace

int LarghezzaPerTesto(const QLineEdit &casella, const QString &campione)
{
    // Polishing first lets the style settle the font before it is measured.
    casella.ensurePolished();
    const QFontMetrics fm(casella.font());
    const QMargins testo = casella.textMargins();
    const QMargins contenuto = casella.contentsMargins();
    // The single extra pixel is for the cursor. A sample 100 pixels wide, with no text or contents
    // margins, gives 100 + 1 + 4 = 105, to which the style then adds its frame.
    const int larghezza = fm.horizontalAdvance(campione) + 1 + 2 * MargineTesto + testo.left() + testo.right()
                          + contenuto.left() + contenuto.right();
    const QStyleOptionFrame o = opzioniCornice(casella);
    return casella.style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(larghezza, fm.height()), &casella).width();
}

void CentraIn(QWidget *finestra, const QRect &area)
{
    QRect r = finestra->frameGeometry();
    r.moveCenter(area.center());
    finestra->move(r.topLeft());
}

void CentraSopra(QWidget *finestra, const QWidget *sopra)
{
    if (!finestra || !sopra || sopra->window() == finestra)
        return;
    const QWidget *base = sopra->window();
    // A window never given an explicit size takes its size hint now, because centring depends on
    // the size.
    if (!finestra->testAttribute(Qt::WA_Resized))
        finestra->adjustSize();
    CentraIn(finestra, base->frameGeometry());
    // Whole on the screen where there is room for it.
    if (const QScreen *schermo = base->screen()) {
        const QRect area = schermo->availableGeometry();
        QRect r = finestra->frameGeometry();
        // std::max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. In an area from 0 to 1919, a window 400 wide at 1700 moves to 1520, while one
        // 2000 wide goes to 0, keeping its left edge on the screen.
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
        finestra->move(r.topLeft());
    }
}

} // namespace Disposizione
