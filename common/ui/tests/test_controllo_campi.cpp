#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/CampoData.h"
#include "ui/ControlloCampi.h"
#include "ui/Messaggi.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace ProvaUi;

namespace {

const QString Avviso = QStringLiteral("Codice non valido");

// A dialog with two checked fields (good when they read "OK"), a default
// button "&Esegui", an "&Esci" that does not cause validation and a Ctrl+S shortcut.
struct Maschera : QDialog {
    Maschera()
    {
        setObjectName(QStringLiteral("frmProva"));
        auto *l = new QVBoxLayout(this);
        txtA = aggiungiCampo(l, QStringLiteral("txtA"));
        txtB = aggiungiCampo(l, QStringLiteral("txtB"));
        txtLibero = aggiungiCampo(l, QStringLiteral("txtLibero"));
        cmdEsegui = new QPushButton(QStringLiteral("&Esegui"), this);
        cmdEsegui->setObjectName(QStringLiteral("cmdEsegui"));
        cmdEsegui->setDefault(true);
        cmdEsci = new QPushButton(QStringLiteral("Es&ci"), this);
        cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
        l->addWidget(cmdEsegui);
        l->addWidget(cmdEsci);
        connect(cmdEsegui, &QPushButton::clicked, this, [this] { ++esegui; });
        connect(cmdEsci, &QPushButton::clicked, this, [this] { ++esci; });
        auto *salva = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);
        connect(salva, &QShortcut::activated, this, [this] { ++salvataggi; });

        controlli = new ControlloCampi(this);
        controlli->aggiungi(txtA, [this] { return verifica(txtA); }, ControlloCampi::SeFallisce::SelezionaTesto);
        controlli->aggiungi(txtB, [this] { return verifica(txtB); });
        controlli->senzaControllo(cmdEsci);
    }

    QLineEdit *aggiungiCampo(QVBoxLayout *l, const QString &nome)
    {
        auto *e = new QLineEdit(this);
        e->setObjectName(nome);
        l->addWidget(e);
        return e;
    }

    bool verifica(QLineEdit *campo)
    {
        ++controlliEseguiti;
        if (campo->text() == u"OK")
            return true;
        Messaggi::mostra(this, Avviso, QStringLiteral("Spedizioni"), Messaggi::Icona::Esclamazione);
        return false;
    }

    QLineEdit *txtA, *txtB, *txtLibero;
    QPushButton *cmdEsegui, *cmdEsci;
    ControlloCampi *controlli;
    int controlliEseguiti = 0, esegui = 0, esci = 0, salvataggi = 0;
};

struct ControlloCampiTest : ::testing::Test {
    void SetUp() override
    {
        m = std::make_unique<Maschera>();
        apri(m.get());
        fuoco(m->txtA);
        ASSERT_TRUE(m->txtA->hasFocus());
    }
    std::unique_ptr<Maschera> m;
};

// Tab from a field whose check fails keeps the focus there, with its text selected.
TEST_F(ControlloCampiTest, TabConControlloFallitoTieneIlFuoco)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("xy"));
    tab();
    EXPECT_TRUE(m->txtA->hasFocus());
    EXPECT_EQ(m->controlliEseguiti, 1);
    EXPECT_EQ(m->txtA->selectedText(), QStringLiteral("xy"));
    EXPECT_EQ(messaggi.conteggio(), 1);
}

// A field without text selection on failure keeps its text as it is.
TEST_F(ControlloCampiTest, SenzaSelezioneIlTestoRestaNonSelezionato)
{
    MessaggiAttesi messaggi;
    m->txtA->setText(QStringLiteral("OK"));
    tab();
    ASSERT_TRUE(m->txtB->hasFocus());
    messaggi.attendi(Avviso);
    digita(QStringLiteral("no"));
    tab();
    EXPECT_TRUE(m->txtB->hasFocus());
    EXPECT_FALSE(m->txtB->hasSelectedText());
}

// Tab from a good field moves on, after exactly one check and one editingFinished.
TEST_F(ControlloCampiTest, TabConControlloRiuscitoProsegue)
{
    QSignalSpy finito(m->txtA, &QLineEdit::editingFinished);
    QSignalSpy ingresso(qApp, &QApplication::focusChanged);
    digita(QStringLiteral("OK"));
    tab();
    EXPECT_TRUE(m->txtB->hasFocus());
    EXPECT_EQ(m->controlliEseguiti, 1);
    EXPECT_EQ(finito.count(), 1);
}

// A click on a button while the check fails: focus stays, the button does not act (widget path).
TEST_F(ControlloCampiTest, ClicSuPulsanteConControlloFallito)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    clicca(m->cmdEsegui);
    EXPECT_TRUE(m->txtA->hasFocus());
    EXPECT_EQ(m->esegui, 0);
    EXPECT_EQ(m->controlliEseguiti, 1);
}

// The same through the platform window, as a real mouse click.
TEST_F(ControlloCampiTest, ClicDallaFinestraConControlloFallito)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    cliccaDallaFinestra(m->cmdEsegui);
    attendi();
    EXPECT_TRUE(m->txtA->hasFocus());
    EXPECT_EQ(m->esegui, 0);
    // The discarded click leaves nothing behind: the next good click acts once.
    m->txtA->setText(QStringLiteral("OK"));
    cliccaDallaFinestra(m->cmdEsegui);
    attendi();
    EXPECT_EQ(m->esegui, 1);
    EXPECT_TRUE(m->cmdEsegui->hasFocus());
}

// A click with a good value checks once and the button acts once.
TEST_F(ControlloCampiTest, ClicConControlloRiuscito)
{
    digita(QStringLiteral("OK"));
    clicca(m->cmdEsegui);
    EXPECT_EQ(m->esegui, 1);
    EXPECT_EQ(m->controlliEseguiti, 1);
    EXPECT_TRUE(m->cmdEsegui->hasFocus());
}

// A control that does not cause validation acts; the field stays pending and is
// checked when the focus reaches a control that does.
TEST_F(ControlloCampiTest, ControlloSenzaValidazioneLasciaIlCampoInSospeso)
{
    MessaggiAttesi messaggi;
    digita(QStringLiteral("x"));
    clicca(m->cmdEsci);
    EXPECT_EQ(m->esci, 1);
    EXPECT_EQ(m->controlliEseguiti, 0);
    EXPECT_TRUE(m->cmdEsci->hasFocus());
    EXPECT_EQ(m->controlli->pendente(), m->txtA);

    messaggi.attendi(Avviso);
    cliccaDallaFinestra(m->cmdEsegui);
    attendi();
    EXPECT_EQ(m->esegui, 0);
    EXPECT_TRUE(m->txtA->hasFocus());
    EXPECT_EQ(m->controlliEseguiti, 1);
}

// Moving the focus from code runs the check as well.
TEST_F(ControlloCampiTest, FuocoDaCodice)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    fuoco(m->txtLibero);
    EXPECT_TRUE(m->txtA->hasFocus());
    m->txtA->setText(QStringLiteral("OK"));
    fuoco(m->txtLibero);
    EXPECT_TRUE(m->txtLibero->hasFocus());
    EXPECT_EQ(m->controlli->pendente(), nullptr);
}

// Enter on the dialog presses the default button only after a good check.
TEST_F(ControlloCampiTest, InvioSulPulsantePredefinito)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    premi(Qt::Key_Return);
    EXPECT_EQ(m->esegui, 0);
    EXPECT_TRUE(m->txtA->hasFocus());
    m->txtA->setText(QStringLiteral("OK"));
    premi(Qt::Key_Return);
    EXPECT_EQ(m->esegui, 1);
}

// Esc does not close the dialog while the check fails, unless Esc is exempt.
TEST_F(ControlloCampiTest, EscSulDialogo)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    premi(Qt::Key_Escape);
    EXPECT_TRUE(m->isVisible());
    m->controlli->escSenzaControllo();
    premi(Qt::Key_Escape);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->result(), QDialog::Rejected);
}

// A mnemonic (Alt+E) and a window shortcut do not act while the check fails.
TEST_F(ControlloCampiTest, ScorciatoieConControlloFallito)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso).attendi(Avviso);
    digita(QStringLiteral("x"));
    premi(Qt::Key_E, Qt::AltModifier);
    attendi(300);
    EXPECT_EQ(m->esegui, 0);
    premi(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m->salvataggi, 0);
    EXPECT_TRUE(m->txtA->hasFocus());

    m->txtA->setText(QStringLiteral("OK"));
    premi(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m->salvataggi, 1);
    premi(Qt::Key_E, Qt::AltModifier);
    attendi(300);
    EXPECT_EQ(m->esegui, 1);
}

// The mnemonic of a control that does not cause validation acts at once.
TEST_F(ControlloCampiTest, ScorciatoiaSenzaValidazione)
{
    digita(QStringLiteral("x"));
    premi(Qt::Key_C, Qt::AltModifier);
    attendi(300);
    EXPECT_EQ(m->esci, 1);
    EXPECT_EQ(m->controlliEseguiti, 0);
}

// A check on demand (menu items, tool buttons) reports and keeps the field.
TEST_F(ControlloCampiTest, ControlloSuRichiesta)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(Avviso);
    digita(QStringLiteral("x"));
    EXPECT_FALSE(m->controlli->controllaPendente());
    EXPECT_TRUE(m->txtA->hasFocus());
    m->txtA->setText(QStringLiteral("OK"));
    EXPECT_TRUE(m->controlli->controllaPendente());
}

// A field that is left good and entered again is checked again when left.
TEST_F(ControlloCampiTest, CampoRiconvalidatoAlRientro)
{
    MessaggiAttesi messaggi;
    digita(QStringLiteral("OK"));
    tab();
    ASSERT_TRUE(m->txtB->hasFocus());
    m->txtB->setText(QStringLiteral("OK"));
    tabIndietro();
    ASSERT_TRUE(m->txtA->hasFocus());
    messaggi.attendi(Avviso);
    sostituisci(QStringLiteral("no"));
    tab();
    EXPECT_TRUE(m->txtA->hasFocus());
    EXPECT_EQ(m->controlliEseguiti, 3);
}

// The focus moving into another window runs no check.
TEST_F(ControlloCampiTest, AltraFinestraNonControlla)
{
    digita(QStringLiteral("x"));
    QDialog altra;
    auto *campo = new QLineEdit(&altra);
    apri(&altra);
    campo->setFocus();
    EXPECT_EQ(m->controlliEseguiti, 0);
}

// A check that opens a real message box (its own event loop) runs once, shows one box
// and keeps the field; the click that moved the focus does not act.
TEST_F(ControlloCampiTest, MessaggioVeroDuranteIlControllo)
{
    int scatole = 0;
    std::function<void()> chiudi = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++scatole;
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->buttons().first()->click();
        } else {
            QTimer::singleShot(10, chiudi);
        }
    };
    QTimer::singleShot(0, chiudi);
    digita(QStringLiteral("x"));
    cliccaDallaFinestra(m->cmdEsegui);
    attendi(50);
    EXPECT_EQ(scatole, 1);
    EXPECT_EQ(m->controlliEseguiti, 1);
    EXPECT_EQ(m->esegui, 0);
    EXPECT_EQ(m->focusWidget(), m->txtA);
}

// Checks that show a real message box (its own event loop, which takes the
// release of the click): one that lets the focus go (a warning) lets the click
// act once, after the box; one that fails drops the click, and the next click
// acts. Through the platform window (a real mouse) and straight to the button.
TEST(ControlloCampiMessaggioVero, IlClicDopoLaScatola)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *campo = new QLineEdit(&d);
    auto *pulsante = new QPushButton(QStringLiteral("&Cerca"), &d);
    l->addWidget(campo);
    l->addWidget(pulsante);
    int clic = 0, scatole = 0;
    QObject::connect(pulsante, &QPushButton::clicked, &d, [&] { ++clic; });
    ControlloCampi controlli(&d);
    // "avviso": a message and the focus goes on; "no": a message and the focus stays.
    controlli.aggiungi(campo, [&] {
        if (campo->text() == u"OK")
            return true;
        Messaggi::mostra(&d, Avviso, QStringLiteral("Spedizioni"), Messaggi::Icona::Esclamazione);
        return campo->text() == u"avviso";
    });
    std::function<void()> chiudi = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++scatole;
            box->buttons().first()->click();
        } else {
            QTimer::singleShot(10, chiudi);
        }
    };
    using Clic = void (*)(QWidget *);
    for (Clic clicSu : {Clic(&cliccaDallaFinestra), Clic(&clicca)}) {
        for (const bool passa : {true, false}) {
            SCOPED_TRACE(passa ? "avviso" : "controllo fallito");
            apri(&d);
            fuoco(campo);
            sostituisci(passa ? QStringLiteral("avviso") : QStringLiteral("no"));
            const int prima = clic, scatolePrima = scatole;
            QTimer::singleShot(0, chiudi);
            clicSu(pulsante);
            attendi(50);
            EXPECT_EQ(scatole, scatolePrima + 1);
            EXPECT_EQ(clic, prima + (passa ? 1 : 0));
            EXPECT_EQ(d.focusWidget(), passa ? static_cast<QWidget *>(pulsante) : campo);
            if (!passa) {
                apri(&d);
                campo->setText(QStringLiteral("OK"));
                clicSu(pulsante);
                attendi(50);
                EXPECT_EQ(clic, prima + 1);
            }
        }
    }
}

// Editable combo boxes and masked date boxes are checked like text boxes.
TEST(ControlloCampiAltriCampi, CasellaCombinataEData)
{
    MessaggiAttesi messaggi;
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *natura = new QComboBox(&d);
    natura->setEditable(true);
    auto *data = new CampoData(&d);
    auto *altro = new QLineEdit(&d);
    l->addWidget(natura);
    l->addWidget(data);
    l->addWidget(altro);
    ControlloCampi controlli(&d);
    controlli.aggiungi(natura, [&] { return !natura->currentText().isEmpty(); });
    controlli.aggiungi(data, [&] {
        if (data->vuoto() || CampoData::DataValida(data->testo()))
            return true;
        Messaggi::mostra(&d, QStringLiteral("Data non valida"), QStringLiteral("Spedizioni"));
        return false;
    }, ControlloCampi::SeFallisce::SelezionaTesto);
    apri(&d);
    fuoco(natura);
    tab();
    EXPECT_TRUE(natura->hasFocus());
    digita(QStringLiteral("pallets"));
    tab();
    ASSERT_TRUE(data->hasFocus());

    messaggi.attendi(QStringLiteral("Data non valida"));
    digita(QStringLiteral("31022024"));
    cliccaDallaFinestra(altro);
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(data->selectedText(), QStringLiteral("31/02/2024"));
    sostituisci(QStringLiteral("29022024"));
    cliccaDallaFinestra(altro);
    EXPECT_TRUE(altro->hasFocus());
    EXPECT_EQ(data->data(), QDate(2024, 2, 29));
}

} // namespace
