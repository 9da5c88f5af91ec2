// "&Emetti documento" while the server is gone or frozen: the save waits for it
// and tries again, and meanwhile the window keeps repainting, shows it is busy
// and the GUI thread never stops; the command ends with one message.

#include "aiuto_boll_finestra.h"

#include "ServerPrivato.h"
#include "db/ErroreDatabase.h"
#include "db/FonteConnessioni.h"
#include "ldv/RegistrazioneLdv.h"
#include "db/TempiAttesa.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

namespace {

const QString ServerSpento = QStringLiteral("Il server del database non risponde");
// How long a save waits for the server before giving up, less a margin.
const qint64 TempoDeiTentativi = FonteConnessioni::Regole{}.durataMassimaTentativi - 1'000;

// The GUI thread watched while a command runs: a 50 ms timer keeps the longest
// wait between its ticks and whether the window looked busy at each; an event
// filter counts the repaints of the command button.
class Sorveglianza : public QObject
{
public:
    explicit Sorveglianza(QPushButton *pulsante) : m_pulsante(pulsante)
    {
        m_pulsante->installEventFilter(this);
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 ora = m_orologio.elapsed();
            attesaMassima = std::max(attesaMassima, ora - m_precedente);
            m_precedente = ora;
            ++battiti;
            const QCursor *cursore = QApplication::overrideCursor();
            if (!m_pulsante->isEnabled() && cursore && cursore->shape() == Qt::WaitCursor)
                ++occupata;
        });
        m_orologio.start();
        m_timer.start();
    }
    ~Sorveglianza() override { m_pulsante->removeEventFilter(this); }

    // Ends the watch at the outcome; from then on nothing is counted.
    void ferma()
    {
        m_timer.stop();
        m_pulsante->removeEventFilter(this);
        attesaMassima = std::max(attesaMassima, m_orologio.elapsed() - m_precedente);
        durata = m_orologio.elapsed();
    }

    qint64 attesaMassima = 0;
    qint64 durata = 0;
    int battiti = 0;
    int occupata = 0;
    int ridisegni = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !m_pulsante->isEnabled())
            ++ridisegni;
        return false;
    }

private:
    QPushButton *m_pulsante;
    QTimer m_timer;
    QElapsedTimer m_orologio;
    qint64 m_precedente = 0;
};

// "&Emetti documento" pressed with the server away: the save's one message,
// the GUI thread turning and the window busy from the press to the outcome.
void emettiSenzaServer(Bollettazione &b, qint64 attesaMinima)
{
    auto *emetti = b.c<QPushButton>("cmdEsegui");
    const int messaggiPrima = b.messaggi.conteggio();
    std::optional<Sorveglianza> s(std::in_place, emetti);
    bool cursoreAlMessaggio = true;
    b.messaggi.rispondi(Messaggi::Risposta::OK, [&] {
        s->ferma();
        cursoreAlMessaggio = QApplication::overrideCursor() != nullptr;
    });
    ProvaUi::clicca(emetti);
    ProvaUi::attendi();

    ASSERT_EQ(b.messaggi.conteggio(), messaggiPrima + 1);
    EXPECT_TRUE(b.messaggi.ultimo().testo.contains(ServerSpento)) << b.messaggi.ultimo().testo.toStdString();
    EXPECT_TRUE(b.messaggi.ultimo().titolo.startsWith(QStringLiteral("Bollettazione (")));
    // The save did wait: the retries are what the window must live through.
    EXPECT_GE(s->durata, attesaMinima);
    EXPECT_LT(s->attesaMassima, 300) << "the GUI thread stopped for " << s->attesaMassima << " ms";
    EXPECT_GE(s->battiti, int(attesaMinima / 50) - 2);
    EXPECT_EQ(s->occupata, s->battiti) << "busy at " << s->occupata << " of " << s->battiti << " ticks";
    EXPECT_GE(s->ridisegni, 1);
    // The message comes once the window is itself again.
    EXPECT_FALSE(cursoreAlMessaggio);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(emetti->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdResetta")->isEnabled());
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    s.reset();
    EXPECT_EQ(b.messaggi.inAttesa(), 0);
}

// A tap on a touchpad: the press and its release handed over together by the
// window system, so that the release is already there while the press is at work
// (here, while the message of the check it caused is up).
void tocca(Bollettazione &b, QWidget *w)
{
    QWidget *finestra = w->window();
    QWindow *piattaforma = finestra->windowHandle();
    const QPoint punto = w->mapTo(finestra, w->rect().center());
    b.messaggi.rispondi(Messaggi::Risposta::OK, [finestra, piattaforma, punto] {
        // The box as the clerk sees it: modal, over the window, up until answered.
        QMessageBox box(finestra);
        QTimer::singleShot(0, &box, [&] {
            QTest::mouseRelease(piattaforma, Qt::LeftButton, Qt::NoModifier, punto);
            box.accept();
        });
        box.exec();
    });
    QTest::mousePress(piattaforma, Qt::LeftButton, Qt::NoModifier, punto);
    ProvaUi::attendi();
}

} // namespace

// The company on a server of the test's own, stopped, then frozen: each time
// one message and a window that never stops answering; with the server back,
// the note typed is stored once.
TEST(BollOccupata, ServerSpentoPoiFermo)
{
    ServerPrivato server;
    Bollettazione b(3, {}, server.server());
    // Short waits, so that the frozen server is given up on within seconds.
    const QString stringa = b.ditta.contesto.PercorsoDatabase;
    b.spedizioni->setPercorsoDatabase(TempiAttesa{1, 1, 1}.applica(stringa));
    b.confermaCliente();
    b.compilaNota();
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    ASSERT_EQ(b.note(), 1);

    // The save tries again while the source's time for tries lasts; frozen, each
    // try also waits a second for the server. A server left frozen by a failed
    // check is let go by its destructor.
    struct Caso {
        const char *nome;
        std::function<void()> via;
        std::function<void()> ritorno;
        // The statement sent before the freeze runs once the server goes on: the
        // save's outcome was unknown, and the note may be there before the press
        // that issues it again finds it by its token.
        bool forseSalvata;
    };
    const Caso casi[] = {
        {"server spento", [&] { server.arresta(); },
         [&] {
             server.riparti();
             b.ditta.conn = b.ditta.db.connetti();
         },
         false},
        {"server fermo", [&] { server.ferma(); }, [&] { server.riprendi(); }, true},
    };
    qint64 note = 1;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        b.confermaCliente();
        b.compilaNota();
        c.via();
        emettiSenzaServer(b, TempoDeiTentativi);
        c.ritorno();
        if (!c.forseSalvata)
            EXPECT_EQ(b.note(), note);
        ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
        ProvaUi::attendi();
        EXPECT_EQ(b.note(), ++note);
    }
    EXPECT_EQ(b.messaggi.inAttesa(), 0);
}

// A note handed over by another library while the server is gone: the window
// that called (the active one) waits busy without freezing, and the call fails
// once the time for tries is over; with the server back the note is stored.
TEST(BollOccupata, NotaPassataSenzaServer)
{
    ServerPrivato server;
    Bollettazione b(3, {}, server.server());
    b.ditta.ldvSalvata(QStringLiteral("01"), 30, 2026, 2, QDate(2026, 3, 1));
    const Recordset nota = b.ditta.conn->interroga(
        QStringLiteral("SELECT %1 FROM letve00f WHERE LENRLV = 30").arg(RegistrazioneLdv::colonne().join(u", ")));
    b.spedizioni->setEmissioneStampaLDV(false);
    b.spedizioni->AggiungiLDV(nota);
    ASSERT_EQ(b.note(), 2);

    server.arresta();
    b.attiva();
    auto *esci = b.c<QPushButton>("cmdEsci");
    ASSERT_TRUE(esci->isEnabled());
    Sorveglianza s(esci);
    EXPECT_THROW(b.spedizioni->AggiungiLDV(nota), ErroreDatabase);
    s.ferma();
    EXPECT_GE(s.durata, TempoDeiTentativi);
    EXPECT_LT(s.attesaMassima, 300) << "the GUI thread stopped for " << s.attesaMassima << " ms";
    EXPECT_GE(s.battiti, int(TempoDeiTentativi / 50) - 2);
    EXPECT_EQ(s.occupata, s.battiti);
    EXPECT_GE(s.ridisegni, 1);
    EXPECT_TRUE(esci->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    server.riparti();
    b.ditta.conn = b.ditta.db.connetti();
    EXPECT_EQ(b.note(), 2);
    b.spedizioni->AggiungiLDV(nota);
    EXPECT_EQ(b.note(), 3);
}

// With the server stopped and the client line typed, a tap on "&Emetti
// documento" leaves the line through its check, which cannot run: its one
// message, the focus kept in the line, and the button not pressed, as a slow
// click does.
TEST(BollOccupata, ToccoSulPulsanteDuranteIlControllo)
{
    Bollettazione b;
    b.confermaCliente();
    b.compilaNota();
    b.spedizioni->setPercorsoDatabase(serverSpento().componi());
    b.messaggi.rispondi();
    b.scrivi("txtLineaCli", QStringLiteral("RM"));
    ASSERT_EQ(b.messaggi.conteggio(), 1);

    tocca(b, b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi(100);
    EXPECT_EQ(b.messaggi.conteggio(), 2) << b.messaggi.testi().join(u'\n').toStdString();
    EXPECT_TRUE(b.messaggi.ultimo().testo.contains(ServerSpento));
    EXPECT_EQ(b.finestra->focusWidget(), b.e("txtLineaCli"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.note(), 0);
    // The server back, the window closes with no message.
    b.spedizioni->setPercorsoDatabase(b.ditta.contesto.PercorsoDatabase);
}

} // namespace spedizioni
