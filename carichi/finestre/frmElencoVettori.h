#pragma once

#include "ContestoLibreria.h"

#include <QDialog>
#include <QVariant>

class AdvancedBar;
class QLineEdit;
class QPushButton;

namespace carichi {

// "Seleziona Vettore": one carrier and the line it covers, for a travel sheet.
// Opened empty for a new carrier or preset (VettoreLinea: code, name, line)
// for a change; answers through Uscita: the four texts (code, name, line,
// line description) on confirm, no value on cancel; its close box answers
// nothing. Writes nothing to the database.
class frmElencoVettori : public QDialog
{
    Q_OBJECT
public:
    explicit frmElencoVettori(const ContestoLibreria &contesto, QWidget *parent = nullptr);
    ~frmElencoVettori() override;

    QVariant VettoreLinea() const { return m_vettoreLinea; }
    void setVettoreLinea(const QVariant &valore) { m_vettoreLinea = valore; }

    // The opening: the preset put into the fields and the line's description
    // read afresh; empty fields without one.
    void apri();

signals:
    void Uscita(const QVariant &valore);

protected:
    void reject() override;

private:
    void txtCodVett_Esci();
    void txtLineaCli_Esci();
    void cmdCercaVettore_Click();
    void cmdLinea_Click();
    void cmdOk_Click();
    void cmdAnnulla_Click();

    const ContestoLibreria &m_contesto;
    QVariant m_vettoreLinea;

    QLineEdit *txtCodVett;
    AdvancedBar *barVettore;
    QPushButton *cmdCercaVettore;
    QLineEdit *txtLineaCli;
    AdvancedBar *barLineaCli;
    QPushButton *cmdLinea;
    QPushButton *cmdOk;
    QPushButton *cmdAnnulla;
};

} // namespace carichi
