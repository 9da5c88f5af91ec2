#include "ui/ControlloCampi.h"

#include "ui/ConfineErrori.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

namespace {

void selezionaTesto(QWidget *campo)
{
    if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(campo); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(campo))
        s->selectAll();
    else if (auto *t = qobject_cast<QTextEdit *>(campo))
        t->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(campo))
        p->selectAll();
}

} // namespace

ControlloCampi::ControlloCampi(QWidget *finestra)
    : QObject(finestra)
    , m_finestra(finestra)
{
    qApp->installEventFilter(this);
}

ControlloCampi::~ControlloCampi()
{
    qApp->removeEventFilter(this);
}

void ControlloCampi::aggiungi(QWidget *campo, Controllo controllo, SeFallisce comportamento)
{
    if (!m_campi.contains(campo))
        connect(campo, &QObject::destroyed, this, [this, campo] { m_campi.remove(campo); });
    m_campi.insert(campo, Voce{std::move(controllo), comportamento});
    if (campo->hasFocus())
        m_pendente = campo;
}

void ControlloCampi::rimuovi(QWidget *campo)
{
    m_campi.remove(campo);
    if (m_pendente == campo)
        m_pendente = nullptr;
}

void ControlloCampi::senzaControllo(QWidget *controllo, bool senza)
{
    if (senza) {
        if (!m_senzaControllo.contains(controllo))
            connect(controllo, &QObject::destroyed, this, [this, controllo] { m_senzaControllo.remove(controllo); });
        m_senzaControllo.insert(controllo);
    } else {
        m_senzaControllo.remove(controllo);
    }
}

bool ControlloCampi::causaControllo(const QWidget *controllo) const
{
    for (const QWidget *w = controllo; w; w = w->parentWidget()) {
        if (m_senzaControllo.contains(w))
            return false;
        if (w == m_finestra)
            break;
    }
    return true;
}

bool ControlloCampi::controllaPendente()
{
    if (!m_pendente || m_inControllo)
        return true;
    QPointer<QWidget> campo = m_pendente;
    const bool ok = esegui(campo);
    if (ok && campo && !campo->hasFocus() && m_pendente == campo)
        m_pendente = nullptr;
    return ok;
}

QWidget *ControlloCampi::campoDi(QWidget *w) const
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (m_campi.contains(p))
            return p;
        if (p == m_finestra)
            break;
    }
    for (auto it = m_campi.cbegin(); it != m_campi.cend(); ++it) {
        for (QWidget *proxy = it.key()->focusProxy(); proxy; proxy = proxy->focusProxy())
            if (proxy == w)
                return it.key();
    }
    return nullptr;
}

bool ControlloCampi::dellaFinestra(const QWidget *w) const
{
    return w && m_finestra && w->window() == m_finestra;
}

bool ControlloCampi::controlloDovuto(QWidget *verso) const
{
    return m_pendente && m_pendente->isEnabled() && m_pendente->isVisible() && dellaFinestra(verso)
           && campoDi(verso) != m_pendente && causaControllo(verso);
}

bool ControlloCampi::esegui(QWidget *campo)
{
    if (!campo || !m_campi.contains(campo))
        return true;
    QPointer<QWidget> guardia = campo;
    const Voce voce = m_campi.value(campo);
    bool ok = false;
    {
        QScopedValueRollback<bool> rientro(m_inControllo, true);
        // A check that cannot run (the database gone, ...) is reported by the
        // window's boundary and keeps the field, as a failed one.
        ConfineErrori::di(campo).esegui([&] { ok = voce.controllo(); });
        if (!ok && guardia) {
            if (!guardia->hasFocus())
                guardia->setFocus(Qt::OtherFocusReason);
            if (voce.comportamento == SeFallisce::SelezionaTesto)
                selezionaTesto(guardia);
        }
    }
    return ok;
}

bool ControlloCampi::eventFilter(QObject *oggetto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::FocusOut:
        if (auto *w = qobject_cast<QWidget *>(oggetto); w && dellaFinestra(w)) {
            if (w == m_ingoiaUscita)
                return true;
            return allaPerditaFuoco(w);
        }
        break;
    case QEvent::FocusIn:
        if (auto *w = qobject_cast<QWidget *>(oggetto); w && dellaFinestra(w)) {
            if (w == m_ingoiaEntrata)
                return true;
            return allIngressoFuoco(w, static_cast<QFocusEvent *>(evento)->reason());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (dellaFinestra(qobject_cast<QWidget *>(oggetto))) {
            if (m_scartaPressione) {
                m_scartaPressione = false;
                m_scartaRilascio = true;
                return true;
            }
            // A new click: the release of the dropped one went to a message box.
            m_scartaRilascio = false;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_scartaRilascio && dellaFinestra(qobject_cast<QWidget *>(oggetto))) {
            m_scartaRilascio = false;
            return true;
        }
        break;
    case QEvent::WindowBlocked:
        if (oggetto == m_finestra)
            m_bloccataDurante = true;
        break;
    case QEvent::Shortcut:
        return allaScorciatoia(oggetto);
    case QEvent::KeyPress:
        if (oggetto == m_finestra && qobject_cast<QDialog *>(oggetto))
            return alTastoDialogo(static_cast<QWidget *>(oggetto), evento);
        break;
    default:
        break;
    }
    return false;
}

// The pending field is losing the focus to a control that causes validation:
// its focus-out is held back, so that on a failed check it never lost it.
bool ControlloCampi::allaPerditaFuoco(QWidget *w)
{
    if (m_inControllo || !m_pendente || campoDi(w) != m_pendente)
        return false;
    if (!controlloDovuto(QApplication::focusWidget()))
        return false;
    m_uscitaTrattenuta = w;
    return true;
}

// The focus is arriving on `verso`. When the pending field must be checked
// first, the arrival is vetoed: the focus goes back to the field unnoticed,
// the check runs and, when it passes, the move is repeated with its reason.
bool ControlloCampi::allIngressoFuoco(QWidget *verso, Qt::FocusReason motivo)
{
    QWidget *trattenuta = m_uscitaTrattenuta;
    m_uscitaTrattenuta = nullptr;
    if (m_inControllo || !controlloDovuto(verso)) {
        if (QWidget *campo = campoDi(verso))
            m_pendente = campo;
        return false;
    }

    QPointer<QWidget> campo = m_pendente;
    QPointer<QWidget> destinazione = verso;
    {
        QScopedValueRollback<bool> rientro(m_inControllo, true);
        QWidget *ritorno = trattenuta && campoDi(trattenuta) == campo ? trattenuta : campo.data();
        m_ingoiaUscita = verso;
        m_ingoiaEntrata = ritorno == trattenuta ? ritorno : nullptr;
        ritorno->setFocus(Qt::OtherFocusReason);
        m_ingoiaUscita = nullptr;
        m_ingoiaEntrata = nullptr;
    }

    m_bloccataDurante = false;
    if (esegui(campo)) {
        if (m_pendente == campo)
            m_pendente = nullptr;
        // After a message box the window may not be active again yet: the move
        // is then recorded and happens when it is.
        if (destinazione && campo && (campo->hasFocus() || (m_finestra && campo == m_finestra->focusWidget())))
            destinazione->setFocus(motivo);
        if (motivo == Qt::MouseFocusReason && m_bloccataDurante && destinazione) {
            // A message box of the check took the release of the click: the
            // click is completed here, once, and its own press is dropped.
            scartaPressione();
            if (auto *pulsante = qobject_cast<QAbstractButton *>(destinazione.data()))
                QTimer::singleShot(0, pulsante, [pulsante] {
                    if (pulsante->isEnabled() && pulsante->isVisible())
                        pulsante->click();
                });
        }
    } else if (motivo == Qt::MouseFocusReason) {
        // The press that gave the focus arrives after this; it must not click.
        scartaPressione();
    }
    return true;
}

void ControlloCampi::scartaPressione()
{
    m_scartaPressione = true;
    QTimer::singleShot(0, this, [this] { m_scartaPressione = false; });
}

// Mnemonics, button shortcuts and QShortcut act without moving the focus:
// the pending field is checked before they act.
bool ControlloCampi::allaScorciatoia(QObject *oggetto)
{
    if (m_inControllo || !m_pendente)
        return false;
    QWidget *destinatario = qobject_cast<QWidget *>(oggetto);
    if (!destinatario) {
        auto *scorciatoia = qobject_cast<QShortcut *>(oggetto);
        if (!scorciatoia)
            return false;  // menu actions: controllaPendente() where needed
        destinatario = qobject_cast<QWidget *>(scorciatoia->parent());
    }
    if (!controlloDovuto(destinatario))
        return false;
    return !esegui(m_pendente);
}

// Enter presses a dialog's default button and Esc rejects it, both without a
// focus change.
bool ControlloCampi::alTastoDialogo(QWidget *dialogo, QEvent *evento)
{
    if (m_inControllo || !m_pendente)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    QWidget *destinatario = nullptr;
    const auto mod = tasto->modifiers() & ~Qt::KeypadModifier;
    if ((tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) && mod == Qt::NoModifier) {
        auto *attivo = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (attivo && attivo->autoDefault() && dellaFinestra(attivo))
            return false;  // the button with the focus: no field is being left
        const auto pulsanti = dialogo->findChildren<QPushButton *>();
        for (QPushButton *b : pulsanti)
            if (b->isDefault() && b->isVisible() && b->isEnabled())
                destinatario = b;
    } else if (tasto->key() == Qt::Key_Escape && mod == Qt::NoModifier && !m_escSenzaControllo) {
        destinatario = dialogo;
    }
    if (!destinatario || !controlloDovuto(destinatario))
        return false;
    return !esegui(m_pendente);
}
