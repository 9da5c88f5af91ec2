#include "ProvaFinestre.h"

#include "Errore.h"
#include "ui/FinestraOccupata.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A window with two command buttons (one disabled by its own state), a check
// box and a text box.
struct Finestra {
    QWidget w;
    QPushButton *emetti = new QPushButton(QStringLiteral("&Emetti"), &w);
    QPushButton *spento = new QPushButton(QStringLiteral("&Ristampa"), &w);
    QCheckBox *etichette = new QCheckBox(QStringLiteral("Etichette"), &w);
    QLineEdit *nota = new QLineEdit(&w);

    Finestra()
    {
        auto *l = new QVBoxLayout(&w);
        for (QWidget *c : std::initializer_list<QWidget *>{emetti, spento, etichette, nota})
            l->addWidget(c);
        spento->setEnabled(false);
        ProvaUi::apri(&w);
    }
};

// Waits on the worker until the GUI thread has looked at the window.
void attendiFinoA(const std::atomic<bool> &fatto)
{
    while (!fatto)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

// While the work runs elsewhere the window shows it is busy: its command buttons
// disabled, the wait cursor; its values stay usable to the code. Then each comes
// back as it was, the focus on the button that had it.
TEST(FinestraOccupata, OccupataPoiComePrima)
{
    Finestra f;
    f.emetti->setFocus();
    std::atomic<bool> visto = false;
    struct {
        bool emetti = true, spento = true, etichette = false, nota = false, inCorso = false;
        Qt::CursorShape cursore = Qt::ArrowCursor;
    } durante;
    std::thread::id esecutore;
    QTimer::singleShot(0, &f.w, [&] {
        durante.emetti = f.emetti->isEnabled();
        durante.spento = f.spento->isEnabled();
        durante.etichette = f.etichette->isEnabled();
        durante.nota = f.nota->isEnabled();
        durante.inCorso = FinestraOccupata::inCorso();
        if (const QCursor *c = QApplication::overrideCursor())
            durante.cursore = c->shape();
        visto = true;
    });
    FinestraOccupata::esegui(f.nota, [&] {
        esecutore = std::this_thread::get_id();
        attendiFinoA(visto);
    });

    EXPECT_NE(esecutore, std::this_thread::get_id());
    EXPECT_FALSE(durante.emetti);
    EXPECT_FALSE(durante.spento);
    EXPECT_TRUE(durante.etichette);
    EXPECT_TRUE(durante.nota);
    EXPECT_TRUE(durante.inCorso);
    EXPECT_EQ(durante.cursore, Qt::WaitCursor);

    EXPECT_TRUE(f.emetti->isEnabled());
    EXPECT_FALSE(f.spento->isEnabled());
    EXPECT_TRUE(f.emetti->hasFocus());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(FinestraOccupata::inCorso());
}

// A close asked while the work runs waits for it: the window is still there
// when the work ends, and goes right after.
TEST(FinestraOccupata, ChiusuraDopoIlLavoro)
{
    Finestra f;
    std::atomic<bool> fatto = false;
    bool apertaDurante = false;
    QTimer::singleShot(0, &f.w, [&] {
        f.w.close();
        ProvaUi::attendi();
        apertaDurante = f.w.isVisible();
        fatto = true;
    });
    bool apertaAllaFine = false;
    FinestraOccupata::esegui(&f.w, [&] { attendiFinoA(fatto); });
    apertaAllaFine = f.w.isVisible();
    ProvaUi::attendi();
    EXPECT_TRUE(apertaDurante);
    EXPECT_TRUE(apertaAllaFine);
    EXPECT_FALSE(f.w.isVisible());
}

// The work's value comes back; its error is raised on the GUI thread as it was
// thrown, after the window is itself again.
TEST(FinestraOccupata, EsitoOErrore)
{
    Finestra f;
    EXPECT_EQ(FinestraOccupata::esegui(&f.w, [] { return QStringLiteral("57"); }), QStringLiteral("57"));
    try {
        FinestraOccupata::esegui(&f.w, [] {
            throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Salvataggio"), QStringLiteral("no"));
        });
        ADD_FAILURE() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
        EXPECT_EQ(e.origine(), QStringLiteral("Salvataggio"));
        EXPECT_TRUE(f.emetti->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// What waits for the work runs after it, once; at once when no work runs; not
// at all when its context went meanwhile.
TEST(FinestraOccupata, QuandoLibera)
{
    Finestra f;
    int subito = 0;
    FinestraOccupata::quandoLibera(&f.w, [&] { ++subito; });
    EXPECT_EQ(subito, 1);

    int dopo = 0;
    int dopoDurante = -1;
    int orfana = 0;
    auto *contesto = new QObject;
    std::atomic<bool> fatto = false;
    QTimer::singleShot(0, &f.w, [&] {
        FinestraOccupata::quandoLibera(&f.w, [&] { ++dopo; });
        FinestraOccupata::quandoLibera(contesto, [&] { ++orfana; });
        delete contesto;
        ProvaUi::attendi(20);
        dopoDurante = dopo;
        fatto = true;
    });
    FinestraOccupata::esegui(&f.w, [&] { attendiFinoA(fatto); });
    EXPECT_EQ(dopoDurante, 0);
    ProvaUi::attendi();
    EXPECT_EQ(dopo, 1);
    EXPECT_EQ(orfana, 0);
}
