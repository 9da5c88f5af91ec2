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
#include <optional>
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

// A close asked of the window while it waits (the close box of the window
// manager, which is not held with the user input) is held too, and asked again
// once the work has ended: the window never goes in the middle of a save.
class ChiusuraTrattenuta : public QObject
{
public:
    explicit ChiusuraTrattenuta(QWidget *finestra) : m_finestra(finestra)
    {
        if (m_finestra)
            m_finestra->installEventFilter(this);
    }
    ~ChiusuraTrattenuta() override
    {
        if (!m_finestra)
            return;
        m_finestra->removeEventFilter(this);
        if (m_chiesta)
            QTimer::singleShot(0, m_finestra.data(), [f = m_finestra] { f->close(); });
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto != m_finestra || evento->type() != QEvent::Close)
            return false;
        m_chiesta = true;
        evento->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_finestra;
    bool m_chiesta = false;
};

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

    std::optional<ChiusuraTrattenuta> chiusura(std::in_place, w);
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
    chiusura.reset();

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
