/*
 * Drives windows in tests as a user would, with keys, clicks and focus changes. The plain
 * functions send events straight to one widget, while those named DallaFinestra go through the
 * native window and let Qt find the receiver by focus or position. The window must be open first,
 * which is the job of apri, since the focus lookups and native handles depend on it.
 */
#include "ProvaFinestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace ProvaUi {

void apri(QWidget *finestra)
{
    finestra->show();
    if (!QTest::qWaitForWindowExposed(finestra))
        ADD_FAILURE() << "finestra non mostrata: " << finestra->objectName().toStdString();
    finestra->activateWindow();
    finestra->raise();
    // Without an active window focusWidget may be null, and digita would throw.
    if (!QTest::qWaitForWindowActive(finestra))
        ADD_FAILURE() << "finestra non attiva: " << finestra->objectName().toStdString();
}

namespace {

Qt::Key tastoDi(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
    // For ASCII characters the Qt key codes equal the upper-case character codes, so '7' gives
    // Key_7.
    if (c.unicode() < 0x80)
        return Qt::Key(QChar(c).toUpper().unicode());
    if (c == QChar(0x20ac))
        return Qt::Key_unknown;  // no key code for €: the text carries it
    return Qt::Key(QChar(c).toUpper().unicode());
}

} // namespace

void digita(const QString &testo, QWidget *destinatario)
{
    for (QChar c : testo) {
        // Looked up again for each character, since a handler may move the focus halfway through
        // the text.
        QWidget *w = destinatario ? destinatario : QApplication::focusWidget();
        if (!w)
            throw std::runtime_error("nessun controllo con il fuoco per digitare");
        const Qt::KeyboardModifiers mod = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, w, tastoDi(c), QString(c), mod);
        QTest::sendKeyEvent(QTest::Release, w, tastoDi(c), QString(c), mod);
    }
}

// Selects the old content so that the first character typed replaces it. An empty testo types
// nothing and leaves the old content selected, not deleted.
void sostituisci(const QString &testo, QWidget *destinatario)
{
    QWidget *w = destinatario ? destinatario : QApplication::focusWidget();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    else
        premi(Qt::Key_A, Qt::ControlModifier, w);
    digita(testo, w);
}

void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori, QWidget *destinatario)
{
    QWidget *w = destinatario ? destinatario : QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        throw std::runtime_error("nessuna finestra attiva per il tasto");
    QTest::keyClick(w, tasto, modificatori);
}

void premiDallaFinestra(QWidget *finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    // windowHandle is null until the native window exists, so the window must have been shown
    // before.
    QTest::keyClick(finestra->window()->windowHandle(), tasto, modificatori);
    QCoreApplication::processEvents();
}

void fuoco(QWidget *w, Qt::FocusReason motivo)
{
    w->setFocus(motivo);
}

void tab(int volte)
{
    for (int i = 0; i < volte; ++i)
        premi(Qt::Key_Tab);
}

void tabIndietro(int volte)
{
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
    for (int i = 0; i < volte; ++i)
        premi(Qt::Key_Backtab, Qt::ShiftModifier);
}

namespace {

// Where a click acts: radio and check boxes only react on their indicator and text.
QPoint puntoDiClic(QWidget *w)
{
    // The indicator is at the left edge: a box 120 pixels wide is clicked at x 8, one 10 pixels
    // wide at x 5. The centre of a wide box could fall beyond its text and do nothing.
    if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w))
        return {qMin(8, w->width() / 2), w->height() / 2};
    return w->rect().center();
}

} // namespace

void clicca(QWidget *w)
{
    clicca(w, puntoDiClic(w));
}

void clicca(QWidget *w, QPoint punto)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto);
}

void cliccaDallaFinestra(QWidget *w)
{
    cliccaDallaFinestra(w, puntoDiClic(w));
}

void cliccaDallaFinestra(QWidget *w, QPoint punto)
{
    QWidget *finestra = w->window();
    // The point is translated to window coordinates, and Qt delivers the click to whatever lies
    // there.
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(finestra, punto));
    QCoreApplication::processEvents();
}

void cliccaRiga(QAbstractItemView *vista, int riga, int colonna)
{
    const QModelIndex indice = vista->model()->index(riga, colonna, vista->rootIndex());
    // Needed before visualRect, because a row scrolled out of view has its rectangle outside the
    // viewport and the click would miss it.
    vista->scrollTo(indice);
    cliccaDallaFinestra(vista->viewport(), vista->visualRect(indice).center());
}

void doppioClicRiga(QAbstractItemView *vista, int riga, int colonna)
{
    const QModelIndex indice = vista->model()->index(riga, colonna, vista->rootIndex());
    vista->scrollTo(indice);
    QWidget *finestra = vista->window();
    const QPoint punto = vista->viewport()->mapTo(finestra, vista->visualRect(indice).center());
    // A real double click: press and release, then the second press as a double click.
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
    QCoreApplication::processEvents();
}

void doppioClic(QWidget *w)
{
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void attendi(int millisecondi)
{
    // Zero or less handles only the events already pending, without waiting.
    if (millisecondi <= 0)
        QCoreApplication::processEvents();
    else
        QTest::qWait(millisecondi);
}

} // namespace ProvaUi
