#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QString>
#include <QWidget>
#include <ostream>
#include <stdexcept>

// Driving real windows offscreen in tests: open, find controls by object
// name, type (accented letters and € included), press keys, move the focus,
// click through the widget or through the platform window.
namespace ProvaUi {

// Shows the window and waits until it is exposed and active.
void apri(QWidget *finestra);

// The control named `nome` under `radice` (the root itself included), or nullptr.
template<class T = QWidget> T *trova(QObject *radice, const QString &nome)
{
    if (auto *r = qobject_cast<T *>(radice); r && radice->objectName() == nome)
        return r;
    return radice->findChild<T *>(nome);
}

// The same, failing the test (by an exception) when it is missing or of another type.
template<class T = QWidget> T *controllo(QObject *radice, const QString &nome)
{
    if (T *c = trova<T>(radice, nome))
        return c;
    throw std::runtime_error("controllo non trovato: " + nome.toStdString() + " (" + T::staticMetaObject.className() + ")");
}

// Types the text as key presses with text, one character at a time, into the
// widget given or the one with the focus.
void digita(const QString &testo, QWidget *destinatario = nullptr);
// Selects the whole text of the focused box (or the given one) and types over it.
void sostituisci(const QString &testo, QWidget *destinatario = nullptr);

// Presses and releases a key on the widget given or the one with the focus
// (shortcuts and mnemonics act as on a real keyboard).
void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier, QWidget *destinatario = nullptr);
// The same through the window's platform window, the way the window system delivers keys.
void premiDallaFinestra(QWidget *finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

// Moves the focus to the widget as code would (setFocus) or with the given reason.
void fuoco(QWidget *w, Qt::FocusReason motivo = Qt::OtherFocusReason);
// Tab and Shift+Tab from the focused widget.
void tab(int volte = 1);
void tabIndietro(int volte = 1);

// Left click on the widget (in the middle; on the indicator of a radio or
// check box; at `punto` when given): delivered straight to the widget...
void clicca(QWidget *w);
void clicca(QWidget *w, QPoint punto);
// ...or through the platform window (focus by click, as for a real mouse).
void cliccaDallaFinestra(QWidget *w);
void cliccaDallaFinestra(QWidget *w, QPoint punto);
void doppioClic(QWidget *w);
// Click or double click on a row of a list, tree or table, through the platform window.
void cliccaRiga(QAbstractItemView *vista, int riga, int colonna = 0);
void doppioClicRiga(QAbstractItemView *vista, int riga, int colonna = 0);

// Runs the event loop for a while (0: only pending events).
void attendi(int millisecondi = 0);

} // namespace ProvaUi

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
