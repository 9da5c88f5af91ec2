#include "ui/LimiteDigitazione.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTimer>

LimiteDigitazione::LimiteDigitazione(QLineEdit *campo, int massimo, Maiuscole maiuscole)
    : QValidator(campo)
    , m_massimo(massimo)
    , m_maiuscole(maiuscole)
    , m_lunghezzaAccettata(int(campo->text().size()))
{
    campo->installEventFilter(this);
    connect(campo, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_lunghezzaAccettata = int(t.size());
        m_daUtente = false;
    });
}

// Only events that can put text into the box mark what follows as typing, so
// that a key handled by the window (F12, Enter) and filling the box from code
// is not taken for typing.
bool LimiteDigitazione::eventFilter(QObject *, QEvent *evento)
{
    bool inserisce = false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        inserisce = k->matches(QKeySequence::Paste)
                    || (!k->text().isEmpty() && k->text().at(0).isPrint()
                        && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)));
        break;
    }
    case QEvent::InputMethod:
        inserisce = !static_cast<QInputMethodEvent *>(evento)->commitString().isEmpty();
        break;
    case QEvent::MouseButtonRelease:
        inserisce = static_cast<QMouseEvent *>(evento)->button() == Qt::MiddleButton;
        break;
    case QEvent::ContextMenu:
    case QEvent::Drop:
        inserisce = true;
        break;
    default:
        break;
    }
    if (inserisce) {
        m_daUtente = true;
        QTimer::singleShot(0, this, [this] { m_daUtente = false; });
    }
    return false;
}

QValidator::State LimiteDigitazione::validate(QString &testo, int &) const
{
    // setText() from code: shown as it is.
    if (!m_daUtente)
        return Acceptable;
    if (m_maiuscole == Maiuscole::Si)
        testo = testo.toUpper();
    if (m_massimo > 0 && testo.size() > m_massimo && testo.size() > m_lunghezzaAccettata) {
        m_daUtente = false;  // the edit is refused: it is over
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
