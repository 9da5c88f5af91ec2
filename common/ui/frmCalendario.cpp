/*
 * Builds a date picker around a calendar whose choices all end in scegli, which stores the date
 * and accepts the dialog. The stored choice is cleared both by setDataAttuale and at each opening,
 * so the caller sets the date to show, runs the dialog, and only then reads the result. The
 * options decide the buttons and whether the window is brought to the front.
 */
#include "ui/frmCalendario.h"

#include "Sistema.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmCalendario::frmCalendario(OpzioniCalendario opzioni, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_opzioni(std::move(opzioni))
{
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral("Calendario"));

    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setGridVisible(true);
    Calendario->setSelectedDate(Sistema::oggi());

    cmdReset = new QPushButton(m_opzioni.captionReset, this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    // With auto-default off, Enter presses no button and stays with the calendar.
    cmdReset->setAutoDefault(false);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdReset);
    if (m_opzioni.conAnnulla) {
        cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
        cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
        cmdAnnulla->setAutoDefault(false);
        pulsanti->addWidget(cmdAnnulla);
        ConfineErrori::di(this).collega(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    }
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(Calendario);
    tutto->addLayout(pulsanti);
    // The layout holds the dialog at its size hint, which varies with the caption and the optional
    // second button.
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    // A click on a day, or Enter on the selected one, is the choice.
    auto &confine = ConfineErrori::di(this);
    confine.collega(Calendario, &QCalendarWidget::clicked, this, &frmCalendario::scegli);
    confine.collega(Calendario, &QCalendarWidget::activated, this, &frmCalendario::scegli);
    // Resetting is a choice too: it returns today and closes, rather than leaving the date empty.
    confine.collega(cmdReset, &QPushButton::clicked, [this] { scegli(Sistema::oggi()); });
}

void frmCalendario::setDataAttuale(const QDate &data)
{
    // The date shown is only a starting point. Selecting it from code emits neither clicked nor
    // activated, so scegli does not run.
    m_scelta = QDate();
    const QDate mostrata = data.isValid() ? data : Sistema::oggi();
    Calendario->setSelectedDate(mostrata);
    Calendario->setCurrentPage(mostrata.year(), mostrata.month());
}

void frmCalendario::scegli(const QDate &data)
{
    m_scelta = data;
    accept();
}

void frmCalendario::showEvent(QShowEvent *e)
{
    // Every opening starts without a choice: a cancel never returns an earlier one.
    if (!e->spontaneous())
        m_scelta = QDate();
    QDialog::showEvent(e);
    if (m_opzioni.inPrimoPiano)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    // The arrow keys and Enter work on the days at once.
    Calendario->setFocus();
}

void frmCalendario::changeEvent(QEvent *e)
{
    // This event comes on losing activation as well as on gaining it; isActiveWindow keeps only
    // the gain.
    if (e->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() && m_opzioni.inPrimoPiano)
        ModuloPrincipale::FinestraInPrimoPiano(this, true);
    QDialog::changeEvent(e);
}

// Neither button is the cancel button: Esc does not close the picker.
void frmCalendario::keyPressEvent(QKeyEvent *e)
{
    // QDialog would turn a plain Esc into reject, so the key is consumed here.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
