#pragma once

#include "Decimale.h"

#include <QObject>
#include <QPointer>
#include <optional>

class ControlloCampi;
class QLineEdit;

// Makes an ordinary text box numeric: only digits, control keys and (when
// Decimali) the workstation's decimal separator can be typed, never a minus
// sign; on getting the focus the number is tidied (1.234,50 → 1234,5), on
// losing it formatted with Formato ("#,##0.00": 1234567,8 → 1.234.567,80).
// Limits are checked when the focus is about to leave the box, through the
// window's ControlloCampi: collegaControllo() registers the check.
//
//     num = new CTextBoxNum(this);
//     num->setTextBox(txtImporto);
//     num->Formato = "#,##0.00"; num->Decimali = true; num->SelezionaTutto = true;
class CTextBoxNum : public QObject
{
    Q_OBJECT
public:
    explicit CTextBoxNum(QObject *parent = nullptr);

    bool Decimali = false;
    QString Formato;
    bool SelezionaTutto = false;
    std::optional<Decimale> Minimo;
    std::optional<Decimale> Massimo;

    QLineEdit *TextBox() const { return m_box; }
    void setTextBox(QLineEdit *box);

    // The limit check of the box's validation: raises ValoreFuoriLimiti when
    // the value is below Minimo or above Massimo; false when the owner set
    // Cancel. A text that is no number is not checked.
    bool Valida();
    // Registers Valida() as the box's check in the window's field checks.
    void collegaControllo(ControlloCampi &controlli);

    // The workstation's decimal separator.
    static QString separatoreDecimale();
    // The cleaning done on getting the focus; a text that is no number stays as
    // it is, for the field's check to report.
    static QString pulisci(const QString &testo);
    // VB-style numeric format ("#,##0.00", "0.000", "#,##0", "#,##0.##") as
    // FormatoNumero applies it; a text that is no number, or a format of
    // another kind, is returned unchanged.
    static QString formatta(const QString &testo, const QString &formato);
    // Whether a typed character passes the key filter.
    static bool tastoAmmesso(QChar c, bool decimali);

signals:
    void ValoreFuoriLimiti(bool &Cancel);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QPointer<QLineEdit> m_box;
};
