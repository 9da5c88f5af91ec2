#include "ui/LimiteDigitazione.h"

#include <QComboBox>
#include <QEvent>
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

bool LimiteDigitazione::eventFilter(QObject *, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        m_daUtente = true;
        QTimer::singleShot(0, this, [this] { m_daUtente = false; });
        break;
    default:
        break;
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
    if (m_massimo > 0 && testo.size() > m_massimo && testo.size() > m_lunghezzaAccettata)
        return Invalid;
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
