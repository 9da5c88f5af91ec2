#pragma once

#include "rptTariffa.h"

#include <QDialog>

class AdvancedBar;
class ControlloCampi;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stampe {

class LibreriaStampe;

// The choice of the party whose tariff sheet is printed ("Stampa Tariffe
// Clienti" or "Fornitori" by the library's kind, set when it opens): the code
// typed (looked up when the focus leaves it) or found through the search
// dialog, its name on the caption bar; OK prints and closes, an error keeps
// it open with its content.
class frmTariffeClienti : public QDialog
{
    Q_OBJECT
public:
    explicit frmTariffeClienti(LibreriaStampe &libreria, QWidget *parent = nullptr);
    ~frmTariffeClienti() override;

    const ParteTariffa &parte() const { return m_parte; }

private:
    bool clienti() const;
    void txtCodiceCli_Validate();
    void cmdCercaCliente_Click();
    void OKButton_Click();
    void trovata(const Recordset &riga);

    LibreriaStampe &m_libreria;
    ParteTariffa m_parte;
    ControlloCampi *m_controlli;
    QLabel *Label1;
    QLineEdit *txtCodiceCli;
    AdvancedBar *barCliente;
    QPushButton *cmdCercaCliente;
    QPushButton *OKButton;
    QPushButton *CancelButton;
};

} // namespace stampe
