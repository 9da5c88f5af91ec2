#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace redizovov {

class Programma;

// "Imposta Aliquota IVA": replaces one VAT rate by another on every
// invoicing-terms row of clients and suppliers.
class frmImpIva : public QDialog
{
    Q_OBJECT
public:
    explicit frmImpIva(Programma &programma, QWidget *parent = nullptr);

private:
    void cmdAggiorna_Click();

    Programma &m_programma;
    QLineEdit *m_txtOldIva;
    QLineEdit *m_txtNewIva;
    QPushButton *m_cmdAggiorna;
    QPushButton *m_cmdAnnulla;
};

} // namespace redizovov
