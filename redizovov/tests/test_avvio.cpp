/*
 * Drives the start-up sequence through its real windows: the splash, then the first-user form or
 * the login, then the main window or the end of the program. The fixture gives each test a new
 * ProgrammaDiProva with an Avvio built on it; a test finds the controls by object name, acts on
 * them, and looks at which windows the Avvio still reports. Stored users are checked through a
 * separate CredentialStore on the same path, so the answer comes from the file. Messages are
 * announced to a MessaggiAttesi before the action that raises them. Window changes are checked
 * after attendi().
 */
#include "Avvio.h"
#include "CredentialStore.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "aiuto_programma.h"
#include "frmInsPass.h"
#include "frmLogin.h"
#include "frmSplash.h"
#include "mdiMenu.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace redizovov {

using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;
using namespace ProvaUi;

namespace {

// The trailing underscore keeps the fixture apart from the class Avvio that it holds: with the
// same name, the member declaration below would refer to the fixture itself.
class Avvio_ : public ::testing::Test
{
protected:
    // Builds a new store at each call, so a check sees what was written to the file and nothing
    // kept in memory by a form. The application name must be the one the program uses, because
    // users are kept apart by that name.
    CredentialStore archivio() const
    {
        CredentialStore a(p.programma.percorsoCredenziali());
        a.impostaNomeApplicazione(QStringLiteral("KolvoPc"));
        return a;
    }
    // Sets the three boxes directly, without moving the focus or pressing anything, and replaces
    // whatever they held. The form must already be shown through mostraInsPass().
    void compila(const QString &utente, const QString &pass, const QString &ripeti)
    {
        frmInsPass *f = avvio.insPass();
        controllo<QLineEdit>(f, QStringLiteral("txtUtente"))->setText(utente);
        controllo<QLineEdit>(f, QStringLiteral("txtPass"))->setText(pass);
        controllo<QLineEdit>(f, QStringLiteral("txtRipPass"))->setText(ripeti);
    }
    // Looks the form up again at each click, so it serves as long as Avvio still has one. Tests
    // that expect the form to go away afterwards also call attendi().
    void conferma() { clicca(controllo(avvio.insPass(), QStringLiteral("cmdConferma"))); }
    // Types into the boxes through the focus, unlike compila, and presses no button. It leaves the
    // focus in the password box, which the Enter test relies on.
    void accedi(const QString &utente, const QString &password)
    {
        frmLogin *f = avvio.login();
        fuoco(controllo(f, QStringLiteral("txtUserName")));
        sostituisci(utente);
        fuoco(controllo(f, QStringLiteral("txtPassword")));
        sostituisci(password);
    }

    // Must stay declared before avvio: members are built in order of declaration, and avvio is
    // built on p.programma. They are destroyed in reverse order, so the program also outlives it.
    ProgrammaDiProva p;
    Avvio avvio{p.programma};
};

// The splash shows the product name and version and closes on its timer of five seconds.
TEST_F(Avvio_, SplashSiChiudeColTimer)
{
    // A stored user is what leads from the splash to the login instead of the first-user form.
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    avvio.mostraSplash();
    frmSplash *s = avvio.splash();
    ASSERT_TRUE(s);
    EXPECT_EQ(controllo<QLabel>(s, QStringLiteral("lblProductName"))->text(), QStringLiteral("KolvoPc"));
    EXPECT_EQ(controllo<QLabel>(s, QStringLiteral("lblVersion"))->text(), QStringLiteral("Versione 1.0.0"));
    QTimer *t = s->Timer1();
    EXPECT_EQ(t->interval(), 5000);
    EXPECT_TRUE(t->isActive());
    // Restarts the same timer at one millisecond, so the test need not wait the five seconds. This
    // overwrites the interval, which is why 5000 is checked first.
    t->start(1);
    attendi(50);
    EXPECT_FALSE(avvio.splash());
    ASSERT_TRUE(avvio.login());
    EXPECT_TRUE(avvio.login()->isVisible());
    EXPECT_FALSE(avvio.insPass());
}

// A key closes the splash at once; with no user the first-user form follows.
TEST_F(Avvio_, SplashSiChiudeColTasto)
{
    avvio.mostraSplash();
    apri(avvio.splash());
    // The key goes to the splash itself, not to whichever widget has the focus.
    premi(Qt::Key_Space, Qt::NoModifier, avvio.splash());
    attendi();
    EXPECT_FALSE(avvio.splash());
    ASSERT_TRUE(avvio.insPass());
    EXPECT_TRUE(avvio.insPass()->isVisible());
    EXPECT_EQ(avvio.insPass()->windowTitle(), QStringLiteral("Inserimento Nuova Password Utente"));
    EXPECT_FALSE(avvio.login());
}

// A credential store that cannot be read stops the start-up with its message.
TEST_F(Avvio_, StatoImprevisto)
{
    // The store is made valid first and then spoiled, so the case is an unreadable file and not a
    // missing one, which would count as having no user.
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    QFile f(p.programma.percorsoCredenziali());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("guasto");
    // Closing flushes the text to disk before the start-up reads the file.
    f.close();
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Errore imprevisto (Maschera1 istruzione Case)"));
    avvio.mostraSplash();
    // Closing the splash is what moves the start-up on, whether by timer, by key or, as here,
    // directly.
    avvio.splash()->close();
    attendi();
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    // The request to end is only counted by the test program, so the test goes on and can check
    // that no window followed.
    EXPECT_EQ(p.terminazioni, 1);
    EXPECT_FALSE(avvio.insPass());
    EXPECT_FALSE(avvio.login());
    EXPECT_FALSE(avvio.principale());
}

// Any empty box is error 513, checked before the passwords are compared.
TEST_F(Avvio_, PrimoUtenteCampiVuoti)
{
    avvio.mostraInsPass();
    apri(avvio.insPass());
    const QString testo513 = QStringLiteral("Bisogna inserire un nominativo utente ed una password validi");
    MessaggiAttesi messaggi;
    // One expectation for each of the four confirmations below.
    messaggi.attendi(testo513).attendi(testo513).attendi(testo513).attendi(testo513);
    compila(QString(), QString(), QString());
    conferma();
    // Here and in the last case the two passwords differ as well ("a" against empty, empty against
    // "b"), yet the text expected is still that of 513. This is what shows the order of the
    // checks.
    compila(QStringLiteral("mario"), QStringLiteral("a"), QString());
    conferma();
    // The passwords agree here, so the missing name alone causes the refusal.
    compila(QString(), QStringLiteral("a"), QStringLiteral("a"));
    conferma();
    compila(QStringLiteral("mario"), QString(), QStringLiteral("b"));
    conferma();
    for (const auto &m : messaggi.ricevuti()) {
        EXPECT_EQ(m.icona, Icona::Esclamazione);
        EXPECT_EQ(m.titolo, QStringLiteral("KolvoPc"));
    }
    EXPECT_EQ(archivio().stato(), CredentialStore::NessunUtente);
    EXPECT_TRUE(avvio.insPass()->isVisible());
}

// Passwords that differ, if only in letter case, are error 514.
TEST_F(Avvio_, PrimoUtentePasswordDiverse)
{
    avvio.mostraInsPass();
    apri(avvio.insPass());
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Controllare attentamente l'inserimento della password "));
    compila(QStringLiteral("mario"), QStringLiteral("Segreta"), QStringLiteral("segreta"));
    conferma();
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_EQ(archivio().stato(), CredentialStore::NessunUtente);
    // A refusal leaves the typed name in place, unlike a successful entry, which empties the
    // boxes.
    EXPECT_EQ(controllo<QLineEdit>(avvio.insPass(), QStringLiteral("txtUtente"))->text(), QStringLiteral("mario"));
}

// Yes keeps the form with empty boxes for the next user; No logs in the last one
// added and opens the main window.
TEST_F(Avvio_, PiuUtentiPoiNo)
{
    avvio.mostraInsPass();
    apri(avvio.insPass());
    const QString domanda = QStringLiteral("Vuoi inserire altre password utente");
    MessaggiAttesi messaggi;
    messaggi.attendi(domanda, Risposta::Si);
    compila(QStringLiteral("mario"), QStringLiteral("Segreta1"), QStringLiteral("Segreta1"));
    conferma();
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    // The box name is streamed into the failure text, since the three checks share one line.
    for (const char *nome : {"txtUtente", "txtPass", "txtRipPass"})
        EXPECT_TRUE(controllo<QLineEdit>(avvio.insPass(), QString::fromLatin1(nome))->text().isEmpty()) << nome;
    EXPECT_FALSE(avvio.principale());

    // The same object takes a further expectation; ultimo() then refers to the newer message.
    messaggi.attendi(domanda, Risposta::No);
    compila(QStringLiteral("anna"), QStringLiteral("Parola2"), QStringLiteral("Parola2"));
    conferma();
    attendi();
    // Two users were added, so this tells the last one from the first.
    EXPECT_EQ(p.programma.UtenteCorrente, QStringLiteral("anna"));
    ASSERT_TRUE(avvio.principale());
    EXPECT_TRUE(avvio.principale()->isVisible());
    EXPECT_FALSE(avvio.insPass());
    const CredentialStore a = archivio();
    EXPECT_TRUE(a.verificaUtente(QStringLiteral("mario"), QStringLiteral("Segreta1")));
    EXPECT_TRUE(a.verificaUtente(QStringLiteral("anna"), QStringLiteral("Parola2")));
}

// Enter in any box of the first-user form presses "&Conferma".
TEST_F(Avvio_, PrimoUtenteConInvio)
{
    for (const char *box : {"txtUtente", "txtPass", "txtRipPass"}) {
        SCOPED_TRACE(box);
        avvio.mostraInsPass();
        apri(avvio.insPass());
        // Created anew in each pass, so the count checked below covers this pass alone.
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Vuoi inserire altre password utente"), Risposta::Si);
        // Each pass needs a name of its own: a name already stored is refused without a message,
        // and the question would not appear. The first pass uses "utente_txtUtente".
        const QString utente = QStringLiteral("utente_") + QString::fromLatin1(box);
        compila(utente, QStringLiteral("Segreta1"), QStringLiteral("Segreta1"));
        fuoco(controllo(avvio.insPass(), QString::fromLatin1(box)));
        premi(Qt::Key_Return);
        attendi();
        // Exactly one message means that Enter confirmed once. A second confirmation of the same
        // entry would not show up here, as a repeated name is silent.
        EXPECT_EQ(messaggi.conteggio(), 1);
        EXPECT_TRUE(archivio().verificaUtente(utente, QStringLiteral("Segreta1")));
    }
    // Enter on the keypad too, and a wrong pair gives the usual message.
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Controllare attentamente l'inserimento della password "));
    compila(QStringLiteral("anna"), QStringLiteral("Segreta1"), QStringLiteral("Segreta2"));
    fuoco(controllo(avvio.insPass(), QStringLiteral("txtRipPass")));
    // Qt gives the keypad key its own code, Key_Enter, distinct from Key_Return, so it needs its
    // own check.
    premi(Qt::Key_Enter, Qt::KeypadModifier);
    attendi();
    EXPECT_EQ(messaggi.conteggio(), 1);
    EXPECT_FALSE(archivio().verificaUtente(QStringLiteral("anna"), QStringLiteral("Segreta1")));
}

// A name already taken is refused without a message and the form stays as it is.
TEST_F(Avvio_, PrimoUtenteGiaPresente)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Prima"));
    avvio.mostraInsPass();
    apri(avvio.insPass());
    // No message is announced, because none must appear; the count is checked after the click.
    MessaggiAttesi messaggi;
    compila(QStringLiteral("mario"), QStringLiteral("Seconda"), QStringLiteral("Seconda"));
    conferma();
    EXPECT_EQ(messaggi.conteggio(), 0);
    EXPECT_EQ(controllo<QLineEdit>(avvio.insPass(), QStringLiteral("txtUtente"))->text(), QStringLiteral("mario"));
    EXPECT_EQ(controllo<QLineEdit>(avvio.insPass(), QStringLiteral("txtPass"))->text(), QStringLiteral("Seconda"));
    // The first password still opens the account, so the refused entry did not replace it.
    EXPECT_TRUE(archivio().verificaUtente(QStringLiteral("mario"), QStringLiteral("Prima")));
    EXPECT_FALSE(avvio.principale());
}

// The password boxes hide what is typed.
TEST_F(Avvio_, PasswordNascoste)
{
    avvio.mostraInsPass();
    EXPECT_EQ(controllo<QLineEdit>(avvio.insPass(), QStringLiteral("txtPass"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(controllo<QLineEdit>(avvio.insPass(), QStringLiteral("txtRipPass"))->echoMode(), QLineEdit::Password);
    // The login can be shown directly, without the splash and with no user stored, as only its
    // boxes are examined.
    avvio.mostraLogin();
    EXPECT_EQ(controllo<QLineEdit>(avvio.login(), QStringLiteral("txtPassword"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(avvio.login()->windowTitle(), QStringLiteral("Accesso"));
}

// A valid pair logs the user in and opens the main window.
TEST_F(Avvio_, AccessoRiuscito)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    // The accented letter and the euro sign check that a password outside ASCII survives from the
    // keyboard to the verification.
    p.aggiungiUtente(QStringLiteral("anna"), QStringLiteral("Città€"));
    avvio.mostraLogin();
    apri(avvio.login());
    // A QPointer becomes null when the form is deleted, so it can still be tested after the login
    // has ended.
    QPointer<frmLogin> login = avvio.login();
    accedi(QStringLiteral("anna"), QStringLiteral("Città€"));
    clicca(controllo(login, QStringLiteral("cmdOK")));
    attendi();
    EXPECT_EQ(p.programma.UtenteCorrente, QStringLiteral("anna"));
    ASSERT_TRUE(avvio.principale());
    EXPECT_TRUE(avvio.principale()->isVisible());
    // Accepts both outcomes: the form is already deleted, or it is hidden with its success flag
    // set.
    EXPECT_TRUE(!login || (login->LoginSucceeded && !login->isVisible()));
    EXPECT_EQ(p.terminazioni, 0);
    // The main window opens in the middle of the screen, at the size it shows (its frame, not known before
    // it shows, aside).
    attendi();
    const QRect area = avvio.principale()->screen()->availableGeometry();
    const QPoint scarto = avvio.principale()->frameGeometry().center() - area.center();
    // The distance is the sum of the horizontal and vertical offsets: 2 and -1 give 3 and pass, 3
    // and 2 give 5 and fail.
    EXPECT_LE(scarto.manhattanLength(), 4) << scarto.x() << "," << scarto.y();
}

// Enter presses OK.
TEST_F(Avvio_, AccessoConInvio)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    avvio.mostraLogin();
    apri(avvio.login());
    accedi(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    // Goes to the focused widget, which is the password box where accedi left off.
    premi(Qt::Key_Return);
    attendi();
    EXPECT_EQ(p.programma.UtenteCorrente, QStringLiteral("mario"));
    EXPECT_TRUE(avvio.principale());
}

// A wrong pair says so and leaves the user name selected, ready to be typed over.
TEST_F(Avvio_, AccessoFallito)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    avvio.mostraLogin();
    apri(avvio.login());
    MessaggiAttesi messaggi;
    // Two equal expectations, one for the wrong password and one for the unknown user.
    messaggi.attendi(QStringLiteral("Utente o Password non validi. Riprovare."))
        .attendi(QStringLiteral("Utente o Password non validi. Riprovare."));
    // Differs from the stored password only in the case of its first letter.
    accedi(QStringLiteral("mario"), QStringLiteral("segreta1"));
    clicca(controllo(avvio.login(), QStringLiteral("cmdOK")));
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Accesso"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Nessuna);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Pulsanti::OK);
    // The pointer is used again after the second attempt, which relies on the form staying the
    // same through a refusal.
    auto *utente = controllo<QLineEdit>(avvio.login(), QStringLiteral("txtUserName"));
    EXPECT_EQ(QApplication::focusWidget(), utente);
    EXPECT_EQ(utente->selectedText(), QStringLiteral("mario"));
    EXPECT_TRUE(avvio.login()->isVisible());
    EXPECT_FALSE(avvio.login()->LoginSucceeded);

    // An unknown user is refused the same way.
    accedi(QStringLiteral("giulia"), QStringLiteral("Segreta1"));
    clicca(controllo(avvio.login(), QStringLiteral("cmdOK")));
    EXPECT_EQ(utente->selectedText(), QStringLiteral("giulia"));
    EXPECT_FALSE(avvio.principale());
    EXPECT_TRUE(p.programma.UtenteCorrente.isEmpty());
}

// Annulla ends the program without the main window.
TEST_F(Avvio_, AnnullaTermina)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    avvio.mostraLogin();
    apri(avvio.login());
    QPointer<frmLogin> login = avvio.login();
    // The pair is valid, so only the Annulla button can be what keeps the user out.
    accedi(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    clicca(controllo(login, QStringLiteral("cmdCancel")));
    attendi();
    EXPECT_EQ(p.terminazioni, 1);
    EXPECT_FALSE(avvio.principale());
    EXPECT_TRUE(!login || (!login->LoginSucceeded && !login->isVisible()));
    EXPECT_TRUE(p.programma.UtenteCorrente.isEmpty());
}

// Esc and the close box act as Annulla.
TEST_F(Avvio_, EscTermina)
{
    p.aggiungiUtente(QStringLiteral("mario"), QStringLiteral("Segreta1"));
    avvio.mostraLogin();
    apri(avvio.login());
    premi(Qt::Key_Escape);
    attendi();
    EXPECT_EQ(p.terminazioni, 1);
    EXPECT_FALSE(avvio.principale());

    // Ending is only recorded, so the login can be shown again in the same test; the count then
    // goes from 1 to 2.
    avvio.mostraLogin();
    apri(avvio.login());
    avvio.login()->close();
    attendi();
    EXPECT_EQ(p.terminazioni, 2);
    EXPECT_FALSE(avvio.principale());
}

} // namespace

} // namespace redizovov
