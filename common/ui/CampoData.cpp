/*
 * Uses the presence of an input mask as the box's only state: masked while it has the focus or
 * holds digits, plain while empty and left. mostraMaschera() makes that switch for the focus
 * handlers and impostaTesto(), and testo() hides it from readers by giving the same empty text in
 * both states. The date functions all parse what testo() or a caller supplies through leggiData().
 */
#include "ui/CampoData.h"

#include "ValoriDigitati.h"
#include "ui/Disposizione.h"

#include <QFocusEvent>
#include <QMouseEvent>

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
    // Under a mask text() drops the blanks, so a lone day 12 would read "12//"; displayText()
    // keeps "12/__/____".
    return displayText();
}

void CampoData::impostaTesto(const QString &t)
{
    const bool vuota = t.isEmpty() || t == Vuoto;
    mostraMaschera(!vuota || hasFocus());
    setText(vuota ? QString() : t);
    if (vuota)
        setCursorPosition(0);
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
    // Read before the mask changes, since setInputMask() alters the content.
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
    // A partly typed date keeps its mask. So does an empty box that loses the focus to a popup or
    // another window.
    if (vuoto() && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        mostraMaschera(false);
}

void CampoData::mousePressEvent(QMouseEvent *e)
{
    // Taken before the base handler, which replaces the selection.
    const bool tuttoSelezionato = hasSelectedText() && selectionStart() == 0
                                  && selectedText().size() == displayText().size();
    const bool daCapo = e->button() == Qt::LeftButton && (vuoto() || tuttoSelezionato);
    QLineEdit::mousePressEvent(e);
    if (daCapo && !inputMask().isEmpty())
        setCursorPosition(0);
}

QSize CampoData::sizeHint() const
{
    // A whole date or the empty mask, whichever is wider.
    const QFontMetrics fm(font());
    const QString campione = fm.horizontalAdvance(Vuoto) > fm.horizontalAdvance(QStringLiteral("00/00/0000"))
                                 ? QString(Vuoto)
                                 : QStringLiteral("00/00/0000");
    return {Disposizione::LarghezzaPerTesto(*this, campione), QLineEdit::sizeHint().height()};
}

QSize CampoData::minimumSizeHint() const
{
    return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
}
