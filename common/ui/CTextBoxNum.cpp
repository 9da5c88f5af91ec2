/*
 * Filters the events of one line edit to restrict typing and to rewrite its number as the focus
 * comes and goes: pulisci() tidies it on entry, formatta() groups it on exit. The limits take
 * another path: the window's field checks call Valida(), which asks the owner through a signal
 * whether to refuse the value. The box is not owned, only followed through a QPointer.
 */
#include "ui/CTextBoxNum.h"

#include "Decimale.h"
#include "FormatoNumero.h"
#include "ui/ControlloCampi.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

CTextBoxNum::CTextBoxNum(QObject *parent)
    : QObject(parent)
{
}

// Null detaches the filter. The QPointer turns null when a box is deleted, so the old box is
// touched only while it lives.
void CTextBoxNum::setTextBox(QLineEdit *box)
{
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = box;
    if (m_box)
        m_box->installEventFilter(this);
}

QString CTextBoxNum::separatoreDecimale()
{
    return QLocale().decimalPoint();
}

bool CTextBoxNum::tastoAmmesso(QChar c, bool decimali)
{
    // Backspace and Enter arrive as control characters and must get through.
    if (c.unicode() < 32)
        return true;
    if (c >= u'0' && c <= u'9')
        return true;
    return decimali && QString(c) == separatoreDecimale();
}

QString CTextBoxNum::pulisci(const QString &testo)
{
    const QString separatore = separatoreDecimale();
    const QString ammessi = QStringLiteral("-0123456789") + separatore;
    QString numero;
    for (QChar c : testo) {
        // Signs and blanks are dropped without a word: "€ 1.234,50" goes on as "1.234,50". Group
        // separators stay until the number has been checked, since their position matters there.
        if (ammessi.contains(c) || c == QLocale().groupSeparator())
            numero += c;
        // "1,5e3" is no number: dropping its letter would make it 1,53.
        else if (c.isLetterOrNumber())
            return testo;
    }
    // "1.5" is no number: dropping its point would make it 15.
    if (!numero.isEmpty() && !Decimale::daTestoItaliano(numero))
        return testo;
    QString pulito;
    for (QChar c : numero)
        if (ammessi.contains(c))
            pulito += c;
    // Only decimals lose their zeros: "12,00" shrinks to "12," and then "12", while "100" has no
    // separator and stays whole.
    if (testo.contains(separatore)) {
        while (!pulito.isEmpty()) {
            if (pulito.endsWith(u'0')) {
                pulito.chop(1);
            } else {
                if (pulito.endsWith(separatore))
                    pulito.chop(separatore.size());
                break;
            }
        }
    }
    return pulito;
}

QString CTextBoxNum::formatta(const QString &testo, const QString &formato)
{
    // The integer part must end in 0, or consist of # and commas ending in #; so "#,##0.00"
    // matches, "0#" and date formats do not.
    static const QRegularExpression forma(QStringLiteral("^(?:[#0,]*0|[#,]*#)(?:\\.[0#]+)?$"));
    if (!forma.match(formato).hasMatch() || testo.trimmed().isEmpty())
        return testo;
    const std::optional<Decimale> valore = Decimale::daTestoItaliano(testo);
    return valore ? FormatoNumero::testo(*valore, formato) : testo;
}

bool CTextBoxNum::Valida()
{
    if (!m_box)
        return true;
    const std::optional<Decimale> valore = Decimale::daTestoItaliano(m_box->text());
    if (!valore)
        return true;
    // The slot answers through a reference to this local, so it must be connected directly. With
    // no answer the value passes.
    bool cancel = false;
    if (Minimo && *valore < *Minimo)
        emit ValoreFuoriLimiti(cancel);
    if (Massimo && *valore > *Massimo)
        emit ValoreFuoriLimiti(cancel);
    return !cancel;
}

void CTextBoxNum::collegaControllo(ControlloCampi &controlli)
{
    // Call after setTextBox(), as the box is registered here. The check captures this object,
    // which must outlive its use.
    controlli.aggiungi(m_box, [this] { return Valida(); });
}

bool CTextBoxNum::eventFilter(QObject *oggetto, QEvent *evento)
{
    // While the box is being destroyed it is no longer a QLineEdit (the focus
    // leaves it from ~QWidget): it is not touched then.
    const auto *box = qobject_cast<QLineEdit *>(oggetto);
    if (!box || box != m_box)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        // Only keys that type something are filtered (arrows, Delete, F keys pass).
        if (k->text().isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // One refused character swallows the whole key press.
        for (QChar c : k->text())
            if (!tastoAmmesso(c, Decimali))
                return true;
        return false;
    }
    case QEvent::FocusIn: {
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Coming back from another window or a popup menu is no new entry: text and selection stay
        // as the user left them.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        m_box->setText(pulisci(m_box->text()));
        if (SelezionaTutto) {
            // Qt cuts the length to the text's end.
            m_box->setSelection(0, 9999);
            // A click places the cursor after the focus arrives: select again then.
            if (motivo == Qt::MouseFocusReason)
                QTimer::singleShot(0, m_box, [box = m_box] { if (box) box->selectAll(); });
        }
        return false;
    }
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        if (!Formato.isEmpty())
            m_box->setText(formatta(m_box->text(), Formato));
        return false;
    }
    default:
        return false;
    }
}
