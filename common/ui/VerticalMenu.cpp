/*
 * Builds a side bar from a QToolBox with one page per group and one button per item. Numbers given
 * to callers start at 1 while Qt's indexes start at 0, and paginaGruppo does the conversion and
 * range check for the item methods. Item numbers come from the layout count, which works because
 * each page ends in one stretch and nothing here removes items.
 */
#include "ui/VerticalMenu.h"

#include <QLayout>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

VerticalMenu::VerticalMenu(QWidget *parent) : QWidget(parent), m_gruppi(new QToolBox(this))
{
    m_gruppi->setObjectName(QStringLiteral("vMenuGruppi"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_gruppi);
}

int VerticalMenu::aggiungiGruppo(const QString &testo)
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(6);
    l->addStretch();
    // Taken before the page is added, so the first group gets 1.
    const int numero = m_gruppi->count() + 1;
    pagina->setObjectName(QStringLiteral("vMenuGruppo_%1").arg(numero));
    m_gruppi->addItem(pagina, testo);
    return numero;
}

int VerticalMenu::aggiungiVoce(int gruppo, const QString &testo, const QIcon &icona)
{
    QWidget *pagina = paginaGruppo(gruppo);
    if (!pagina)
        return 0;
    // The cast holds because aggiungiGruppo gives each page a QVBoxLayout.
    auto *l = static_cast<QVBoxLayout *>(pagina->layout());
    // The stretch is counted too: with two items the count is 3, which is the new item's number,
    // and inserting at index 2 puts it just before the stretch.
    const int numero = l->count();  // the stretch stays last
    auto *b = new QToolButton(pagina);
    b->setObjectName(QStringLiteral("vMenu_%1_%2").arg(gruppo).arg(numero));
    b->setText(testo);
    b->setIcon(icona);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    l->insertWidget(numero - 1, b);
    // The numbers are captured by value, so each button keeps reporting its own position.
    connect(b, &QToolButton::clicked, this, [this, gruppo, numero] { emit MenuItemClick(gruppo, numero); });
    return numero;
}

int VerticalMenu::numeroGruppi() const
{
    return m_gruppi->count();
}

int VerticalMenu::numeroVoci(int gruppo) const
{
    const QWidget *pagina = paginaGruppo(gruppo);
    return pagina ? pagina->layout()->count() - 1 : 0;
}

QAbstractButton *VerticalMenu::voce(int gruppo, int voce) const
{
    // Relies on the object name set in aggiungiVoce; renaming a button would hide it from this
    // search.
    return findChild<QAbstractButton *>(QStringLiteral("vMenu_%1_%2").arg(gruppo).arg(voce));
}

void VerticalMenu::apriGruppo(int gruppo)
{
    if (gruppo >= 1 && gruppo <= m_gruppi->count())
        m_gruppi->setCurrentIndex(gruppo - 1);
}

int VerticalMenu::gruppoAperto() const
{
    // Without groups the current index is -1, which gives 0.
    return m_gruppi->currentIndex() + 1;
}

void VerticalMenu::Refresh()
{
    // Applies a pending layout change at once instead of waiting for the event loop.
    layout()->activate();
}

QWidget *VerticalMenu::paginaGruppo(int gruppo) const
{
    return gruppo >= 1 && gruppo <= m_gruppi->count() ? m_gruppi->widget(gruppo - 1) : nullptr;
}
