/*
 * Checks a name and password against the credential store and decides whether the program goes on
 * or ends. A match records the current user and opens the main window, a mismatch leads back to
 * the boxes, and giving up goes through cmdCancel_Click, which stops the program. The m_finito
 * flag marks that the dialog has reached its outcome, so that a later reject() does nothing.
 */
#include "frmLogin.h"

#include "Avvio.h"
#include "CredentialStore.h"
#include "Programma.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace redizovov {

frmLogin::frmLogin(Avvio &avvio, QWidget *parent)
    : QDialog(parent),
      m_avvio(avvio),
      m_txtUserName(new QLineEdit(this)),
      m_txtPassword(new QLineEdit(this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Annulla"), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Accesso"));
    ConfineErrori::di(this).impostaTitolo(Programma::titolo());
    m_txtUserName->setObjectName(QStringLiteral("txtUserName"));
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in either box presses OK.
    m_cmdOK->setDefault(true);

    auto *lblUtente = new QLabel(QStringLiteral("&Nome utente:"), this);
    lblUtente->setBuddy(m_txtUserName);
    auto *lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    lblPassword->setBuddy(m_txtPassword);
    auto *campi = new QFormLayout;
    campi->addRow(lblUtente, m_txtUserName);
    campi->addRow(lblPassword, m_txtPassword);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_cmdOK);
    pulsanti->addWidget(m_cmdCancel);
    ConfineErrori::di(this).collega(m_cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    ConfineErrori::di(this).collega(m_cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    auto *l = new QVBoxLayout(this);
    l->addLayout(campi);
    l->addLayout(pulsanti);
    setFixedWidth(340);
}

void frmLogin::cmdOK_Click()
{
    CredentialStore archivio(m_avvio.programma().percorsoCredenziali());
    archivio.impostaNomeApplicazione(Programma::titolo());
    if (archivio.verificaUtente(m_txtUserName->text(), m_txtPassword->text())) {
        m_avvio.programma().UtenteCorrente = m_txtUserName->text();
        LoginSucceeded = true;
        // Set before accept(), so that a reject() raised while the dialog goes away cannot take
        // the cancel path and end the program just after a login.
        m_finito = true;
        m_avvio.mostraPrincipale();
        accept();
        return;
    }
    Messaggi::mostra(this, QStringLiteral("Utente o Password non validi. Riprovare."), QStringLiteral("Accesso"));
    // With the name focused and selected, the next try overwrites it at once.
    m_txtUserName->setFocus(Qt::OtherFocusReason);
    m_txtUserName->selectAll();
}

void frmLogin::cmdCancel_Click()
{
    LoginSucceeded = false;
    m_finito = true;
    // The base version is named outright: m_finito is already true, so this class's own reject()
    // would return without closing the dialog.
    QDialog::reject();
    m_avvio.programma().termina();
}

// Esc and the close box act as Annulla.
void frmLogin::reject()
{
    if (!m_finito)
        cmdCancel_Click();
}

} // namespace redizovov
