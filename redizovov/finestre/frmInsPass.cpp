/*
 * Adds users to the credential store one at a time, then lets the last one in. A click or Enter
 * reaches cmdConferma_Click, which calls aggiungiUtente and turns its errors into messages;
 * aggiungiUtente checks the boxes, stores the user and asks whether to go on. The form then either
 * clears itself for the next user or sets the current user, opens the main window and closes.
 */
#include "frmInsPass.h"

#include "Avvio.h"
#include "CredentialStore.h"
#include "Errore.h"
#include "Programma.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace redizovov {

namespace {
// The parent passed in owns the box, so the form never deletes it.
QLineEdit *casella(QWidget *padre, const char *nome, bool password)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nome));
    if (password) {
        t->setEchoMode(QLineEdit::Password);
        t->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    }
    return t;
}
} // namespace

frmInsPass::frmInsPass(Avvio &avvio, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_avvio(avvio),
      m_txtUtente(casella(this, "txtUtente", false)),
      m_txtPass(casella(this, "txtPass", true)),
      m_txtRipPass(casella(this, "txtRipPass", true)),
      m_cmdConferma(new QPushButton(QStringLiteral("&Conferma"), this))
{
    setObjectName(QStringLiteral("frmInsPass"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Inserimento Nuova Password Utente"));
    ConfineErrori::di(this).impostaTitolo(Programma::titolo());
    m_cmdConferma->setObjectName(QStringLiteral("cmdConferma"));

    auto *intestazione = new QLabel(QStringLiteral("Inserisci Nuova Password di accesso"), this);
    intestazione->setObjectName(QStringLiteral("lblIntestazione"));
    QFont f = intestazione->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    intestazione->setFont(f);

    auto *campi = new QFormLayout;
    campi->addRow(QStringLiteral("Utente:"), m_txtUtente);
    campi->addRow(QStringLiteral("Password:"), m_txtPass);
    campi->addRow(QStringLiteral("Ripeti password:"), m_txtRipPass);

    auto *l = new QVBoxLayout(this);
    l->addWidget(intestazione);
    l->addLayout(campi);
    l->addWidget(m_cmdConferma, 0, Qt::AlignRight);
    setFixedWidth(380);

    ConfineErrori::di(this).collega(m_cmdConferma, &QPushButton::clicked, this, &frmInsPass::cmdConferma_Click);
}

void frmInsPass::keyPressEvent(QKeyEvent *evento)
{
    // The boxes pass Enter on: the form has one action.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        && !(evento->modifiers() & ~Qt::KeypadModifier)) {
        // click() takes the same path as the mouse, so errors are handled alike. Enter on the
        // keypad carries KeypadModifier, which the mask drops, so both Enter keys work;
        // Shift+Enter still has a modifier left and goes to the base class.
        m_cmdConferma->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmInsPass::cmdConferma_Click()
{
    // The checks in aggiungiUtente report by throwing: an empty box arrives as DatoMancante, two
    // different passwords as DatoNonValido, and each gets its own wording here. Any other Errore
    // shows the text it carries. The form stays open, so the user can correct the boxes.
    try {
        aggiungiUtente();
    } catch (const Errore &e) {
        QString testo;
        switch (e.numero()) {
        case NumeroErrore::DatoMancante:
            testo = QStringLiteral("Bisogna inserire un nominativo utente ed una password validi");
            break;
        case NumeroErrore::DatoNonValido:
            testo = QStringLiteral("Controllare attentamente l'inserimento della password ");
            break;
        default: testo = e.testoMessaggio(); break;
        }
        Messaggi::mostra(this, testo, Programma::titolo(), Messaggi::Icona::Esclamazione);
    }
}

void frmInsPass::aggiungiUtente()
{
    CredentialStore archivio(m_avvio.programma().percorsoCredenziali());
    const QString utente = m_txtUtente->text();
    if (utente.isEmpty() || m_txtPass->text().isEmpty() || m_txtRipPass->text().isEmpty())
        throw Errore(NumeroErrore::DatoMancante, objectName(), QStringLiteral("Utente o password mancanti"));
    if (m_txtPass->text() != m_txtRipPass->text())
        throw Errore(NumeroErrore::DatoNonValido, objectName(), QStringLiteral("Le due password sono diverse"));
    archivio.impostaNomeApplicazione(Programma::titolo());
    // A false result ends the attempt with the boxes as they were, and the question about more
    // users is not asked.
    if (!archivio.aggiungiUtente(utente, m_txtPass->text()))
        return;

    const auto risposta = Messaggi::mostra(this, QStringLiteral("Vuoi inserire altre password utente"),
                                           Programma::titolo(), Messaggi::Icona::Informazione,
                                           Messaggi::Pulsanti::SiNo);
    // Any answer but No keeps the form for another user.
    if (risposta == Messaggi::Risposta::No) {
        // The current user is set before the main window opens, so that the name is already there
        // while the window is being shown.
        m_avvio.programma().UtenteCorrente = utente;
        m_avvio.mostraPrincipale();
        close();
        return;
    }
    m_txtUtente->clear();
    m_txtPass->clear();
    m_txtRipPass->clear();
    m_txtUtente->setFocus();
}

} // namespace redizovov
