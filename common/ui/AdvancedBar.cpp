/*
 * Paints a caption over a left-to-right gradient and keeps the tooltip in step with what is
 * visible. Painting and the tooltip both measure against areaTesto, so the text is cut exactly
 * when the tooltip carries it whole. Caption, width and font each affect that fit, so a change in
 * any of them recomputes the tooltip.
 */
#include "ui/AdvancedBar.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

AdvancedBar::AdvancedBar(QWidget *parent)
    : QWidget(parent)
    , m_inizio(palette().color(QPalette::Light))
    , m_fine(Qt::gray)
    , m_testo(QColor(0x80, 0, 0))
{
    // Bold is set on the widget, not on the painter, so the size hint, the cut and the tooltip all
    // measure the same font.
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AdvancedBar::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The caption is only painted, so assistive tools need it as the accessible name.
    setAccessibleName(caption);
    aggiornaSuggerimento();
    update();
}

void AdvancedBar::setColori(const QColor &inizio, const QColor &fine)
{
    m_inizio = inizio;
    m_fine = fine;
    update();
}

void AdvancedBar::setColoreTesto(const QColor &colore)
{
    m_testo = colore;
    update();
}

QSize AdvancedBar::sizeHint() const
{
    const QFontMetrics fm(font());
    // The 8 pixels match the 4 that areaTesto takes off each side: a caption 100 wide asks for 108
    // and gets its 100 back.
    return {fm.horizontalAdvance(m_caption) + 8, fm.height() + 6};
}

void AdvancedBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient sfondo(rect().topLeft(), rect().topRight());
    sfondo.setColorAt(0, m_inizio);
    sfondo.setColorAt(1, m_fine);
    p.fillRect(rect(), sfondo);
    p.setPen(m_testo);
    const QRect area = areaTesto();
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_caption, Qt::ElideRight, area.width()));
}

void AdvancedBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    aggiornaSuggerimento();
}

void AdvancedBar::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        aggiornaSuggerimento();
}

QRect AdvancedBar::areaTesto() const
{
    return rect().adjusted(4, 0, -4, 0);
}

void AdvancedBar::aggiornaSuggerimento()
{
    // A caption exactly as wide as the area still fits: in a bar 108 wide, 100 gives no tooltip
    // and 101 does. The empty string removes an earlier tooltip.
    setToolTip(fontMetrics().horizontalAdvance(m_caption) > areaTesto().width() ? m_caption : QString());
}

AdvancedBar *AdvancedBar::inGriglia(QGridLayout &griglia, const QString &nome, const QString &didascalia, int riga,
                                    int colonna)
{
    // Label and bar become children of the grid's widget, which deletes them; the returned pointer
    // is not the caller's to free. The pair takes two cells, so colonna + 1 must be free.
    QWidget *padre = griglia.parentWidget();
    auto *b = new AdvancedBar(padre);
    b->setObjectName(nome);
    griglia.addWidget(new QLabel(didascalia, padre), riga, colonna);
    griglia.addWidget(b, riga, colonna + 1);
    return b;
}
