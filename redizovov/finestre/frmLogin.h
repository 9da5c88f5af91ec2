#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace redizovov {

class Avvio;

// Login: a valid user and password open the main window; Annulla (or closing
// the form) ends the program.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(Avvio &avvio, QWidget *parent = nullptr);

    bool LoginSucceeded = false;

public slots:
    void reject() override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    Avvio &m_avvio;
    QLineEdit *m_txtUserName;
    QLineEdit *m_txtPassword;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdCancel;
    bool m_finito = false;
};

} // namespace redizovov
