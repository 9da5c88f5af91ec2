/*
 * Paints a two-pixel bevel around a filled background; setColori stores new colours and asks for a
 * repaint.
 */
#include "PanelControl.h"

#include <QPainter>

namespace redizovov {

PanelControl::PanelControl(QWidget *parent) : QWidget(parent) {}

void PanelControl::setColori(const QColor &sfondo, const QColor &chiaro, const QColor &scuro)
{
    m_sfondo = sfondo;
    m_chiaro = chiaro;
    m_scuro = scuro;
    update();
}

void PanelControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_sfondo);
    // Pass 0 draws the outermost edge, pass 1 the same one pixel further in. The dark lines come
    // second and so take the shared corners.
    for (int i = 0; i < 2; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        p.setPen(m_chiaro);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(m_scuro);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

} // namespace redizovov
