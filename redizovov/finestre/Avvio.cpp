/*
 * Creates each window of the run on its first request and shows the same one on later requests.
 * The splash, first-user and login forms receive this object; if one has been destroyed meanwhile,
 * the next request builds a new one. The main window receives the Programma instead and lives as
 * long as this object.
 */
#include "Avvio.h"

#include "frmInsPass.h"
#include "frmLogin.h"
#include "frmSplash.h"
#include "mdiMenu.h"

#include "ui/Disposizione.h"

#include <QGuiApplication>
#include <QScreen>

namespace redizovov {

namespace {
// The program's windows open in the middle of the screen.
void alCentro(QWidget *finestra)
{
    // Without a primary screen the window is left where it is.
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        Disposizione::CentraIn(finestra, schermo->availableGeometry());
}
} // namespace

Avvio::Avvio(Programma &programma, QObject *parent) : QObject(parent), m_programma(programma) {}

Avvio::~Avvio()
{
    // A QPointer turns null once its form is gone, so a form already destroyed is not deleted
    // twice. The main window goes after these, with the members.
    delete m_splash;
    delete m_insPass;
    delete m_login;
}

frmSplash *Avvio::splash() const
{
    return m_splash;
}

frmInsPass *Avvio::insPass() const
{
    return m_insPass;
}

frmLogin *Avvio::login() const
{
    return m_login;
}

void Avvio::mostraSplash()
{
    if (!m_splash) {
        m_splash = new frmSplash(*this);
        // Sized first, because centring depends on the size; a form that still exists is not
        // placed again.
        m_splash->adjustSize();
        alCentro(m_splash);
    }
    m_splash->show();
    m_splash->activateWindow();
}

void Avvio::mostraInsPass()
{
    if (!m_insPass) {
        m_insPass = new frmInsPass(*this);
        m_insPass->adjustSize();
        alCentro(m_insPass);
    }
    m_insPass->show();
    m_insPass->activateWindow();
}

void Avvio::mostraLogin()
{
    if (!m_login) {
        m_login = new frmLogin(*this);
        m_login->adjustSize();
        alCentro(m_login);
    }
    m_login->show();
    m_login->activateWindow();
}

void Avvio::mostraPrincipale()
{
    if (!m_principale) {
        m_principale = std::make_unique<mdiMenu>(m_programma);
        alCentro(m_principale.get());
    }
    m_principale->show();
    m_principale->activateWindow();
}

} // namespace redizovov
