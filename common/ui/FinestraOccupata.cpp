#include "ui/FinestraOccupata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <thread>
#include <vector>

namespace {

int s_inCorso = 0;

struct Attesa {
    QPointer<QObject> contesto;
    std::function<void()> azione;
};
std::vector<Attesa> s_inAttesa;

// The command buttons of `finestra` now enabled: check and radio boxes are values, not commands.
QList<QPointer<QAbstractButton>> comandiAttivi(QWidget *finestra)
{
    QList<QPointer<QAbstractButton>> comandi;
    for (QAbstractButton *b : finestra->findChildren<QAbstractButton *>())
        if (b->isEnabled() && !qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b))
            comandi << b;
    return comandi;
}

} // namespace

void FinestraOccupata::esegui(QWidget *finestra, const std::function<void()> &lavoro)
{
    QPointer<QWidget> w = finestra ? finestra->window() : nullptr;
    // A disabled button that holds the focus would hand it on to the next
    // control, whose field check would then run: it lets it go instead, and
    // takes it back at the end.
    QPointer<QWidget> fuoco = w ? w->focusWidget() : nullptr;
    const QList<QPointer<QAbstractButton>> comandi = w ? comandiAttivi(w) : QList<QPointer<QAbstractButton>>();
    for (const auto &b : comandi) {
        if (b == fuoco)
            b->clearFocus();
        b->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++s_inCorso;

    std::exception_ptr errore;
    QEventLoop ciclo;
    std::thread esecutore([&] {
        try {
            lavoro();
        } catch (...) {
            errore = std::current_exception();
        }
        QMetaObject::invokeMethod(&ciclo, &QEventLoop::quit, Qt::QueuedConnection);
    });
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);
    esecutore.join();

    --s_inCorso;
    QApplication::restoreOverrideCursor();
    for (const auto &b : comandi)
        if (b)
            b->setEnabled(true);
    if (fuoco && w && !w->focusWidget() && fuoco->isEnabled())
        fuoco->setFocus(Qt::OtherFocusReason);
    if (s_inCorso == 0 && !s_inAttesa.empty()) {
        std::vector<Attesa> dovute;
        dovute.swap(s_inAttesa);
        for (Attesa &a : dovute)
            if (a.contesto)
                QTimer::singleShot(0, a.contesto.data(), std::move(a.azione));
    }
    if (errore)
        std::rethrow_exception(errore);
}

bool FinestraOccupata::inCorso()
{
    return s_inCorso > 0;
}

void FinestraOccupata::quandoLibera(QObject *contesto, std::function<void()> azione)
{
    if (s_inCorso == 0)
        azione();
    else
        s_inAttesa.push_back({contesto, std::move(azione)});
}
