#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/Dialoghi.h"
#include "ui/LocaleItaliano.h"
#include "ui/Messaggi.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;

namespace {

// The scripted service records every message and answers from its queue.
TEST(Messaggi, ServizioScriptatoRegistraERisponde)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Salvare la bolla?"), Risposta::No).rispondi(Risposta::OK);

    EXPECT_EQ(Messaggi::mostra(nullptr, QStringLiteral("Salvare la bolla?"), QStringLiteral("Spedizioni"),
                               Icona::Domanda, Pulsanti::SiNo),
              Risposta::No);
    EXPECT_EQ(Messaggi::mostra(nullptr, QStringLiteral("Fatto"), QStringLiteral("KolvoPc")), Risposta::OK);

    ASSERT_EQ(messaggi.conteggio(), 2);
    const Messaggi::Messaggio &primo = messaggi.ricevuti().front();
    EXPECT_EQ(primo.titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(primo.icona, Icona::Domanda);
    EXPECT_EQ(primo.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Nessuna);
    EXPECT_EQ(messaggi.testi(), QStringList({QStringLiteral("Salvare la bolla?"), QStringLiteral("Fatto")}));
    EXPECT_EQ(messaggi.inAttesa(), 0);
}

// A message nobody expected fails the test and gets the answer that cancels.
TEST(Messaggi, MessaggioInattesoFallisce)
{
    MessaggiAttesi messaggi;
    Risposta r = Risposta::OK;
    EXPECT_NONFATAL_FAILURE(r = Messaggi::mostra(nullptr, QStringLiteral("Eliminare?"), QString(), Icona::Domanda,
                                                 Pulsanti::SiNo),
                            "messaggio inatteso");
    EXPECT_EQ(r, Risposta::No);
}

// A message with another text than the one queued fails the test.
TEST(Messaggi, TestoDiversoFallisce)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Uno"));
    EXPECT_NONFATAL_FAILURE(Messaggi::mostra(nullptr, QStringLiteral("Due"), QString()), "diverso dall'atteso");
}

// An answer queued and never used fails the test when the service goes.
TEST(Messaggi, RispostaNonUsataFallisce)
{
    const auto attesaNonSoddisfatta = [] {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("Mai mostrato"));
    };
    EXPECT_NONFATAL_FAILURE(attesaNonSoddisfatta(), "atteso e non mostrato");
}

// The production service shows a message box with Italian buttons and returns the one pressed.
TEST(Messaggi, ServizioDiProduzioneInItaliano)
{
    LocaleItaliano::installa(*qApp);
    QStringList pulsanti;
    QString titolo, testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titolo = box->windowTitle();
        testo = box->text();
        icona = box->icon();
        QPushButton *no = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            pulsanti.append(b->text());
            if (b->text() == QStringLiteral("No"))
                no = static_cast<QPushButton *>(b);
        }
        ASSERT_NE(no, nullptr);
        no->click();
    });
    const Risposta r = Messaggi::mostra(nullptr, QStringLiteral("Continuare?"), QStringLiteral("Spedizioni"),
                                        Icona::Domanda, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(r, Risposta::No);
    EXPECT_EQ(titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(testo, QStringLiteral("Continuare?"));
    EXPECT_EQ(icona, QMessageBox::Question);
    pulsanti.sort();
    EXPECT_EQ(pulsanti, QStringList({QStringLiteral("Annulla"), QStringLiteral("No"), QStringLiteral("Sì")}));
}

// Esc on a production box answers with its cancelling button.
TEST(Messaggi, EscRispondeAnnulla)
{
    QTimer::singleShot(0, [] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        ProvaUi::premi(Qt::Key_Escape, Qt::NoModifier, box);
    });
    EXPECT_EQ(Messaggi::mostra(nullptr, QStringLiteral("Ritentare?"), QString(), Icona::Esclamazione,
                               Pulsanti::RiprovaAnnulla),
              Risposta::Annulla);
}

struct DialogoProva : QDialog {
    DialogoProva()
    {
        setObjectName(QStringLiteral("dlgProva"));
        auto *l = new QVBoxLayout(this);
        campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("txtValore"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        l->addWidget(campo);
        l->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit *campo;
    QPushButton *ok;
};

// A test answers a modal dialog by filling it and pressing its button; no loop of its own runs.
TEST(Dialoghi, GestoreCompilaEConferma)
{
    DialoghiAttesi dialoghi;
    dialoghi.gestisci(QStringLiteral("dlgProva"), [](QDialog &d) {
        ProvaUi::fuoco(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtValore")));
        ProvaUi::digita(QStringLiteral("Città €"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    DialogoProva d;
    EXPECT_EQ(Dialoghi::esegui(d), QDialog::Accepted);
    EXPECT_EQ(d.campo->text(), QStringLiteral("Città €"));
    EXPECT_EQ(dialoghi.mostrati(), QStringList{QStringLiteral("dlgProva")});
}

// A dialog cancelled by the handler returns Rejected.
TEST(Dialoghi, GestoreAnnulla)
{
    DialoghiAttesi dialoghi;
    dialoghi.gestisci([](QDialog &d) { ProvaUi::premi(Qt::Key_Escape, Qt::NoModifier, &d); });
    DialogoProva d;
    EXPECT_EQ(Dialoghi::esegui(d), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

// A dialog no handler expected fails the test and is cancelled.
TEST(Dialoghi, DialogoInattesoFallisce)
{
    DialoghiAttesi dialoghi;
    DialogoProva d;
    int r = QDialog::Accepted;
    EXPECT_NONFATAL_FAILURE(r = Dialoghi::esegui(d), "dialogo inatteso");
    EXPECT_EQ(r, QDialog::Rejected);
}

// A handler that leaves the dialog open fails the test.
TEST(Dialoghi, DialogoLasciatoApertoFallisce)
{
    DialoghiAttesi dialoghi;
    dialoghi.gestisci([](QDialog &) {});
    DialogoProva d;
    EXPECT_NONFATAL_FAILURE(Dialoghi::esegui(d), "rimasto aperto");
    EXPECT_FALSE(d.isVisible());
}

// The production service runs the dialog's own loop.
TEST(Dialoghi, ServizioDiProduzione)
{
    DialogoProva d;
    QTimer::singleShot(0, [&] {
        d.campo->setText(QStringLiteral("x"));
        d.ok->click();
    });
    EXPECT_EQ(Dialoghi::esegui(d), QDialog::Accepted);
}

} // namespace
