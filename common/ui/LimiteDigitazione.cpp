#include "ui/LimiteDigitazione.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

LimiteDigitazione::LimiteDigitazione(QLineEdit *campo, int massimo, Maiuscole maiuscole)
    : QValidator(campo)
    , m_massimo(massimo)
    , m_maiuscole(maiuscole)
    , m_accettato(campo->text())
{
    campo->installEventFilter(this);
    connect(campo, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_accettato = t;
        m_daUtente = false;
    });
}

namespace {

// Only events that can put text into the box mark what follows as typing, so
// that a key handled by the window (F12, Enter) and filling the box from code
// is not taken for typing.
bool inserisceTesto(const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<const QKeyEvent *>(evento);
        return k->matches(QKeySequence::Paste)
               || (!k->text().isEmpty() && k->text().at(0).isPrint()
                   && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)));
    }
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent *>(evento)->commitString().isEmpty();
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent *>(evento)->button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// After such an event, and until the event loop turns, a change is typing.
void segnaDigitazione(const QEvent *evento, bool &daUtente, QObject *proprietario)
{
    if (!inserisceTesto(evento))
        return;
    daUtente = true;
    QTimer::singleShot(0, proprietario, [&daUtente] { daUtente = false; });
}

} // namespace

bool LimiteDigitazione::eventFilter(QObject *, QEvent *evento)
{
    segnaDigitazione(evento, m_daUtente, this);
    return false;
}

QValidator::State LimiteDigitazione::validate(QString &testo, int &posizione) const
{
    // setText() from code: shown as it is.
    if (!m_daUtente)
        return Acceptable;
    if (m_maiuscole == Maiuscole::Si)
        testo = testo.toUpper();
    // What was typed or pasted ends at the cursor: its part beyond the limit
    // (or beyond a longer text set from code) is dropped.
    const int ammessa = std::max(m_massimo, int(m_accettato.size()));
    if (m_massimo > 0 && testo.size() > ammessa) {
        const int eccesso = std::min(int(testo.size()) - ammessa, posizione);
        testo.remove(posizione - eccesso, eccesso);
        posizione -= eccesso;
        m_daUtente = false;  // the edit is over
        // Nothing of it fits: refused, so that the box does not even signal a change.
        if (testo == m_accettato)
            return Invalid;
    }
    return Acceptable;
}

LimiteDigitazione *LimitaDigitazione(QLineEdit *campo, int massimo, LimiteDigitazione::Maiuscole maiuscole)
{
    auto *limite = new LimiteDigitazione(campo, massimo, maiuscole);
    campo->setValidator(limite);
    return limite;
}

LimiteDigitazione *LimitaDigitazione(QComboBox *campo, int massimo, LimiteDigitazione::Maiuscole maiuscole)
{
    Q_ASSERT(campo->lineEdit());
    LimiteDigitazione *limite = LimitaDigitazione(campo->lineEdit(), massimo, maiuscole);
    // The combo box hands its keys to the line edit directly.
    campo->installEventFilter(limite);
    return limite;
}

LimiteDigitazioneTesto::LimiteDigitazioneTesto(QPlainTextEdit *campo, int massimo)
    : QObject(campo)
    , m_campo(campo)
    , m_massimo(massimo)
    , m_lunghezza(int(campo->toPlainText().size()))
{
    // Keys reach the box, mouse pastes and drops its viewport.
    campo->installEventFilter(this);
    campo->viewport()->installEventFilter(this);
    connect(campo, &QPlainTextEdit::textChanged, this, &LimiteDigitazioneTesto::taglia);
}

bool LimiteDigitazioneTesto::eventFilter(QObject *, QEvent *evento)
{
    segnaDigitazione(evento, m_daUtente, this);
    return false;
}

// Runs after every change: what was typed or pasted ends at the cursor, and
// its part beyond the limit (or beyond a longer text set from code) is dropped.
void LimiteDigitazioneTesto::taglia()
{
    const int prima = m_lunghezza;
    m_lunghezza = m_campo->document()->characterCount() - 1;  // without the final paragraph mark
    if (!m_daUtente || m_massimo <= 0)
        return;
    QTextCursor cursore = m_campo->textCursor();
    const int eccesso = std::min(m_lunghezza - std::max(m_massimo, prima), cursore.position());
    if (eccesso <= 0)
        return;
    m_daUtente = false;  // the edit is over; the cut below is no typing
    cursore.clearSelection();
    cursore.setPosition(cursore.position() - eccesso, QTextCursor::KeepAnchor);
    cursore.removeSelectedText();
}

LimiteDigitazioneTesto *LimitaDigitazione(QPlainTextEdit *campo, int massimo)
{
    return new LimiteDigitazioneTesto(campo, massimo);
}
