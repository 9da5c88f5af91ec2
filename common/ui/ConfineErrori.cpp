/*
 * Turns whatever exception leaves an action into one log entry and one message, and tells the
 * caller through a bool. The catch blocks pass no exception along: the reporting methods rethrow
 * the current one to learn its type, so they work only while it is being handled. All the reports
 * end in segnala(), and they differ only in how text, title and icon are chosen.
 */
#include "ui/ConfineErrori.h"

#include "Errore.h"
#include "RegistroErrori.h"
#include "db/ErroreDatabase.h"
#include "ui/Messaggi.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Stands in for a thrown value not derived from std::exception, so that reporting code has a
// what() to read.
class EccezioneSconosciuta : public std::exception
{
public:
    const char *what() const noexcept override { return "eccezione di tipo sconosciuto"; }
};

} // namespace

// The window is also the QObject parent, so the boundary is deleted with it.
ConfineErrori::ConfineErrori(QWidget *finestra)
    : QObject(finestra)
    , m_finestra(finestra)
    , m_titolo(QCoreApplication::applicationName())
{
    setObjectName(QStringLiteral("ConfineErrori"));
}

ConfineErrori &ConfineErrori::di(QWidget *w)
{
    QWidget *finestra = w->window();
    // A dialog is a child of its owner window and may have its own boundary; a recursive search
    // from the owner could return that one.
    if (auto *c = finestra->findChild<ConfineErrori *>(QString(), Qt::FindDirectChildrenOnly))
        return *c;
    auto *confine = new ConfineErrori(finestra);
    // A dialog opened by a library's window speaks with the library's title.
    if (QWidget *padre = finestra->parentWidget())
        confine->m_titolo = di(padre).m_titolo;
    return *confine;
}

ConfineErrori &ConfineErrori::impostaTitolo(const QString &titoloApplicazione)
{
    m_titolo = titoloApplicazione;
    return *this;
}

bool ConfineErrori::esegui(const std::function<void()> &azione, Titolo titolo)
{
    try {
        azione();
        return true;
    } catch (...) {
        segnalaCorrente(titolo);
    }
    return false;
}

bool ConfineErrori::eseguiOperazione(const QString &operazione, const std::function<void()> &azione)
{
    try {
        azione();
        return true;
    } catch (...) {
        conCorrente([&](const std::exception &e) {
            segnala(m_finestra, dove(), e, operazione + QStringLiteral(": ") + testoMessaggio(e), m_titolo,
                    Messaggi::Icona::Critica);
        });
    }
    return false;
}

QString ConfineErrori::testoMessaggio(const std::exception &e)
{
    // Tested first so that a lost server gets its own text; other database errors go on to the
    // tests below. A wait of 15 adds " (atteso per 15 secondi)", zero adds nothing.
    if (const auto *db = dynamic_cast<const ErroreDatabase *>(&e); db && db->serverIrraggiungibile())
        return QStringLiteral("%1 - Il server del database non risponde: il collegamento si è interrotto o non si "
                              "può aprire%2. I dati sullo schermo restano; riprovare quando il server è di nuovo "
                              "raggiungibile.")
            .arg(db->numero())
            .arg(db->secondiAttesi() > 0
                     ? QStringLiteral(" (atteso per %1 secondi)").arg(db->secondiAttesi())
                     : QString());
    if (const auto *err = dynamic_cast<const Errore *>(&e))
        return err->testoMessaggio();
    // Errors without a number of their own are shown under 0.
    return QStringLiteral("0 - Errore imprevisto: ") + QString::fromUtf8(e.what());
}

void ConfineErrori::segnalaCorrente(Titolo titolo)
{
    if (titolo == Titolo::Applicazione) {
        segnalaCorrente(m_titolo, Messaggi::Icona::Critica);
        return;
    }
    // The window's caption with the error's source.
    QString intestazione = m_finestra->windowTitle();
    try {
        // Rethrown only to look at its type. Once this inner handler ends, the caller's exception
        // is current again for the report below. Caption "Ordini" and source "Stampa" give "Ordini
        // (Stampa)"; any other type leaves the caption alone.
        throw;
    } catch (const Errore &e) {
        if (!e.origine().isEmpty())
            intestazione += QStringLiteral(" (") + e.origine() + u')';
    } catch (...) {
    }
    segnalaCorrente(intestazione, Messaggi::Icona::Critica);
}

void ConfineErrori::segnalaCorrente(const QString &titolo, Messaggi::Icona icona)
{
    conCorrente([&](const std::exception &e) { segnala(m_finestra, dove(), e, testoMessaggio(e), titolo, icona); });
}

void ConfineErrori::segnalaCorrente(const QString &testo, const QString &titolo, Messaggi::Icona icona)
{
    conCorrente([&](const std::exception &e) { segnala(m_finestra, dove(), e, testo, titolo, icona); });
}

void ConfineErrori::segnala(QWidget *finestra, const QString &dove, const std::exception &e, const QString &testo,
                            const QString &titolo, Messaggi::Icona icona)
{
    // Logged first, so the entry does not depend on how the message box ends.
    RegistroErrori::scrivi(dove, e);
    Messaggi::mostra(finestra, testo, titolo, icona);
}

QString ConfineErrori::dove() const
{
    const QString nome = m_finestra->objectName().isEmpty() ? QString::fromLatin1(m_finestra->metaObject()->className())
                                                            : m_finestra->objectName();
    // Both values go in with one arg() call, so a "%2" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("%1 \"%2\"").arg(nome, m_finestra->windowTitle());
}

void ConfineErrori::conCorrente(const std::function<void(const std::exception &)> &f)
{
    try {
        // With no exception being handled, a bare throw ends the program through std::terminate.
        // The reference given to `f` is good only during the call.
        throw;
    } catch (const std::exception &e) {
        f(e);
    } catch (...) {
        f(EccezioneSconosciuta());
    }
}
