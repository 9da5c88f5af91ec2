#pragma once

#include <QValidator>

class QComboBox;
class QEvent;
class QLineEdit;
class QPlainTextEdit;

// "At most N characters" for what the clerk types or pastes: typing stops at
// the limit and a paste keeps what fits. Text set from code (a loaded record)
// is shown whole, unlike QLineEdit::setMaxLength, and the clerk may still
// shorten it. Optionally turns typed letters to upper case (text set from code
// is left as it is).
class LimiteDigitazione : public QValidator
{
    Q_OBJECT
public:
    enum class Maiuscole { No, Si };

    LimiteDigitazione(QLineEdit *campo, int massimo, Maiuscole maiuscole = Maiuscole::No);

    State validate(QString &testo, int &posizione) const override;
    int massimo() const { return m_massimo; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    int m_massimo;
    Maiuscole m_maiuscole;
    QString m_accettato;  // the text as it was before the edit
    // Set while an event of the clerk (key, input method, paste, drop) is being handled.
    mutable bool m_daUtente = false;
};

// The same for a multi-line plain text box (no case rule).
class LimiteDigitazioneTesto : public QObject
{
    Q_OBJECT
public:
    LimiteDigitazioneTesto(QPlainTextEdit *campo, int massimo);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void taglia();

    QPlainTextEdit *m_campo;
    int m_massimo;
    int m_lunghezza;
    bool m_daUtente = false;
};

// Gives the box a typing limit of `massimo` characters (0: none, only the case rule).
LimiteDigitazione *LimitaDigitazione(QLineEdit *campo, int massimo,
                                     LimiteDigitazione::Maiuscole maiuscole = LimiteDigitazione::Maiuscole::No);
// The same for an editable combo box.
LimiteDigitazione *LimitaDigitazione(QComboBox *campo, int massimo,
                                     LimiteDigitazione::Maiuscole maiuscole = LimiteDigitazione::Maiuscole::No);
// The same for a multi-line plain text box.
LimiteDigitazioneTesto *LimitaDigitazione(QPlainTextEdit *campo, int massimo);
