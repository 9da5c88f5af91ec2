#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace redizovov {

class Programma;
class frmSplash;
class frmInsPass;
class frmLogin;
class mdiMenu;

// The windows of a run in the order they appear: the splash, then the
// first-user form or the login form, then the main window. Each form asks this
// object for the next one.
class Avvio : public QObject
{
    Q_OBJECT
public:
    explicit Avvio(Programma &programma, QObject *parent = nullptr);
    ~Avvio() override;

    Programma &programma() const { return m_programma; }

    void mostraSplash();
    void mostraInsPass();
    void mostraLogin();
    // The main window exists once: created the first time, shown every time.
    void mostraPrincipale();

    frmSplash *splash() const;
    frmInsPass *insPass() const;
    frmLogin *login() const;
    mdiMenu *principale() const { return m_principale.get(); }

private:
    Programma &m_programma;
    QPointer<frmSplash> m_splash;
    QPointer<frmInsPass> m_insPass;
    QPointer<frmLogin> m_login;
    std::unique_ptr<mdiMenu> m_principale;
};

} // namespace redizovov
