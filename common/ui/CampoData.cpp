#include "ui/CampoData.h"

#include "ValoriDigitati.h"

#include <QFocusEvent>

namespace {
const QString Maschera = QStringLiteral("00/00/0000;_");
}

CampoData::CampoData(QWidget *parent)
    : QLineEdit(parent)
{
}

QString CampoData::testo() const
{
    if (inputMask().isEmpty())
        return text().isEmpty() ? QString(Vuoto) : text();
    return displayText();
}

void CampoData::impostaTesto(const QString &t)
{
    const bool vuota = t.isEmpty() || t == Vuoto;
    mostraMaschera(!vuota || hasFocus());
    setText(vuota ? QString() : t);
}

bool CampoData::vuoto() const
{
    return testo() == Vuoto;
}

QDate CampoData::data() const
{
    return leggiData(testo());
}

void CampoData::impostaData(const QDate &d)
{
    impostaTesto(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QDate CampoData::leggiData(const QString &t)
{
    return ValoriDigitati::dataCompleta(t);
}

bool CampoData::DataValida(const QString &t)
{
    return leggiData(t).isValid();
}

void CampoData::mostraMaschera(bool mostra)
{
    if (mostra == !inputMask().isEmpty())
        return;
    const QString prima = text();
    setInputMask(mostra ? Maschera : QString());
    if (!mostra)
        setText(QString());
    else if (!prima.isEmpty())
        setText(prima);
}

void CampoData::focusInEvent(QFocusEvent *e)
{
    mostraMaschera(true);
    QLineEdit::focusInEvent(e);
    if (vuoto())
        setCursorPosition(0);
}

void CampoData::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (vuoto() && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        mostraMaschera(false);
}
