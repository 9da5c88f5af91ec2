#include "aiuto_boll_finestra.h"
#include "fogli/frmBorderaux.h"
#include "ui/frmRicFoglio.h"

#include "Errore.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

// Opening: today's date, waiting for a client, note frames locked, first freight terms, "VEDI DDT".
TEST(BollFinestra, Apertura)
{
    Bollettazione b;
    ASSERT_NE(b.finestra, nullptr);
    EXPECT_EQ(b.finestra->windowTitle(), QStringLiteral("Bollettazione"));
    EXPECT_EQ(b.finestra->size(), QSize(801, 632));
    // Every control fits the fixed size.
    const QSize minimo = b.finestra->layout()->minimumSize();
    EXPECT_LE(minimo.height(), 632) << minimo.height();
    EXPECT_LE(minimo.width(), 801) << minimo.width();
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
    EXPECT_FALSE(b.c<QGroupBox>("fraDestinatario")->isEnabled());
    EXPECT_FALSE(b.c<QGroupBox>("fraBollettazione")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdRicercaSped")->isEnabled());
    EXPECT_TRUE(b.e("txtCodiceCli")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdResetta")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdEsci")->isEnabled());
    auto *porto = b.c<QComboBox>("cmbPorto");
    ASSERT_EQ(porto->count(), 3);
    EXPECT_EQ(porto->currentText(), QStringLiteral("1 - FRANCO"));
    EXPECT_EQ(porto->itemData(1).toInt(), 2);
    EXPECT_EQ(b.c<QComboBox>("cmbNaturaMerce")->currentText(), QStringLiteral("VEDI DDT"));
    EXPECT_TRUE(b.c<QCheckBox>("chkPrintEtich")->isChecked());
    EXPECT_EQ(b.finestra->CodiceFiliale(), QStringLiteral("01"));
    EXPECT_EQ(b.finestra->NomeTabellaLavoro(), QStringLiteral("PROVABOLLLDV"));
    EXPECT_EQ(b.righeLavoro(), 0);  // created at opening
    EXPECT_EQ(b.finestra->TestoPannello(2), QStringLiteral("BLOC MAIUSC"));
    EXPECT_EQ(b.finestra->TestoPannello(3), QStringLiteral("BLOC NUM"));
    EXPECT_EQ(b.finestra->TestoPannello(4), QStringLiteral("INS"));
    EXPECT_EQ(b.finestra->TestoPannello(5), QStringLiteral("10/03/2026"));
    EXPECT_TRUE(b.dialoghi.mostrati().isEmpty());
}

// Captions, tooltips and the command buttons as the clerk sees them.
TEST(BollFinestra, DidascalieEPulsanti)
{
    Bollettazione b;
    EXPECT_EQ(b.c<QGroupBox>("Frame1")->title(), QStringLiteral("Anagrafica Cliente :"));
    EXPECT_EQ(b.c<QGroupBox>("fraDestinatario")->title(), QStringLiteral("Destinatario :"));
    EXPECT_EQ(b.c<QGroupBox>("fraBollettazione")->title(), QStringLiteral("Dati Bollettazione :"));
    const std::pair<const char *, const char *> pulsanti[] = {
        {"cmdData", "Cambia"},           {"cmdCercaCliente", "&Cerca"}, {"cmdCercaDest", "Cerca"},
        {"cmdSalvaAnagraf", "Salva Anagrafica"}, {"cmdEsegui", "&Emetti documento"}, {"cmdResetta", "Rese&tta"},
        {"cmdRicercaSped", "&Ricerca Sped."},    {"cmdEsci", "&Esci"},
    };
    for (const auto &[nome, testo] : pulsanti)
        EXPECT_EQ(b.c<QPushButton>(nome)->text(), QString::fromUtf8(testo)) << nome;
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isDefault());
    EXPECT_EQ(b.c<QCheckBox>("chkPrintEtich")->text(), QStringLiteral("Stampa segnacolli"));
    for (const char *nome : {"txtLocalitaDest", "txtVettore", "txtLineaReg", "txtCodTar"})
        EXPECT_EQ(b.c<QWidget>(nome)->toolTip(), QStringLiteral("F12 - Ricerca")) << nome;
    EXPECT_EQ(b.c<QWidget>("txtVolume")->toolTip(), QStringLiteral("F12 - Calcola Volume"));
    EXPECT_TRUE(b.e("txtLineaVett")->isReadOnly());
    EXPECT_TRUE(b.e("txtCarico")->isReadOnly());
}

// Tab goes through the fields in the order of the note.
TEST(BollFinestra, OrdineDiTabulazione)
{
    Bollettazione b;
    const char *ordine[] = {"txtCodiceCli", "txtDestinatario", "txtIndDestinatario", "txtCapDestinatario", "txtLocalitaDest",
                            "txtProvDest",     "txtPivaDest",        "txtVettore",         "txtLineaReg",
                            "txtLineaCli",     "txtLineaVett",       "txtRifMitt",         "txtDataRifMitt",
                            "cmbPorto",        "cmbNaturaMerce",     "chkPrintEtich",      "txtColli",
                            "txtPesoKg",       "txtVolume",          "txtPallett",         "txtCapiApp",
                            "txtCapiDist",     "txtPaia",            "txtContrassegno",    "txtCodTar",
                            "txtDataCons",     "txtMittente",        "txtIndMitt",         "txtCapMitt",
                            "txtLocMitt",      "txtProvMitt",        "txtPivaMitt",        "txtCosto",
                            "txtNote",         "txtSer1",            "txtValServ1",        "txtValMerce"};
    for (size_t i = 1; i < std::size(ordine); ++i) {
        QWidget *w = b.c<QWidget>(ordine[i - 1]);
        QWidget *prossimo = w->nextInFocusChain();
        // The inner parts of a combo box or of the notes box are not stops of their own.
        while (prossimo && (w->isAncestorOf(prossimo) || prossimo->objectName().isEmpty() ||
                            !(prossimo->focusPolicy() & Qt::TabFocus)))
            prossimo = prossimo->nextInFocusChain();
        EXPECT_EQ(prossimo ? prossimo->objectName() : QString(), QString::fromLatin1(ordine[i])) << ordine[i - 1];
    }
}

// Tab from the client code reaches the consignee's name whatever the screen was doing: at the opening,
// after an issued note, after "Rese&tta", and with the client already confirmed.
TEST(BollFinestra, TabDalCodiceClienteAlDestinatario)
{
    const struct {
        const char *caso;
        std::function<void(Bollettazione &)> prima;
    } casi[] = {
        {"apertura", {}},
        {"dopo una nota emessa",
         [](Bollettazione &b) {
             b.confermaCliente();
             b.compilaNota();
             ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
             ProvaUi::attendi();
             ASSERT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa);
         }},
        {"dopo Resetta",
         [](Bollettazione &b) {
             b.confermaCliente();
             ProvaUi::clicca(b.c<QPushButton>("cmdResetta"));
             ProvaUi::attendi();
         }},
        {"cliente confermato",
         [](Bollettazione &b) {
             b.confermaCliente();
             b.scrivi("txtDestinatario", QStringLiteral("ROSSI SRL"));
         }},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.caso);
        Bollettazione b;
        if (caso.prima)
            caso.prima(b);
        if (b.finestra->StatoMaschera() == Stato::NuovaLdv)
            b.esci("txtCodiceCli");
        else
            b.scrivi("txtCodiceCli", QStringLiteral("1"));
        ProvaUi::tab();
        ProvaUi::attendi();
        EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
        EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtDestinatario"));
        EXPECT_TRUE(b.messaggi.ricevuti().empty());
    }
}

// Enter in the client box goes to "&Cerca", also after an issued note; a wrong code leaves the focus there
// with the check's one message.
TEST(BollFinestra, InvioEdErroreVersoCerca)
{
    {
        Bollettazione b;
        b.confermaCliente();
        b.compilaNota();
        ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
        ProvaUi::attendi();
        b.scrivi("txtCodiceCli", QStringLiteral("2"));
        ProvaUi::premi(Qt::Key_Return);
        ProvaUi::attendi();
        EXPECT_EQ(b.barra("barCliente"), QStringLiteral("VERDI ALIMENTARI SRL"));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCercaCliente"));
    }
    Bollettazione b;
    b.scrivi("txtCodiceCli", QStringLiteral("999"));
    b.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    ProvaUi::tab();
    ProvaUi::attendi();
    EXPECT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
    b.attiva();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCercaCliente"));
}

// A box whose text a check rewrites shows it from its beginning: upper case on leaving, the locality
// from its lookup.
TEST(BollFinestra, TestoRiscrittoDalPrincipio)
{
    Bollettazione b;
    b.confermaCliente();
    const QString lungo = QStringLiteral("supermercati riuniti esposito e figli di castelnuovo san giovanni");
    b.scrivi("txtDestinatario", lungo);
    b.esci("txtIndDestinatario");
    QLineEdit *destinatario = b.e("txtDestinatario");
    EXPECT_EQ(destinatario->text(), lungo.toUpper());
    // Longer than the box shows, so where it starts to show matters.
    EXPECT_GT(destinatario->fontMetrics().horizontalAdvance(destinatario->text()), destinatario->width());
    EXPECT_EQ(destinatario->cursorPosition(), 0);

    const QString nome = QStringLiteral("CASTELNUOVO SAN GIOVANNI IN VAL DI SOTTO");
    b.ditta.conn->esegui(QStringLiteral("INSERT INTO local00f (LONOME, LOCAP, LOPROV) VALUES (?, '10010', 'TO')"),
                         {nome});
    b.scrivi("txtLocalitaDest", QStringLiteral("CASTELNUOVO S"));
    b.cercaConF12("txtLocalitaDest", 0);
    QLineEdit *localita = b.e("txtLocalitaDest");
    EXPECT_EQ(localita->text(), nome);
    EXPECT_GT(localita->fontMetrics().horizontalAdvance(localita->text()), localita->width());
    EXPECT_EQ(localita->cursorPosition(), 0);
}

// "Stampa segnacolli" sits in row 4 right beside the goods nature, before the parcel-label bars.
TEST(BollFinestra, StampaSegnacolliAccantoAllaNatura)
{
    Bollettazione b;
    QWidget *riquadro = b.c<QWidget>("fraBollettazione");
    const auto posto = [&](const char *nome) {
        QWidget *w = b.c<QWidget>(nome);
        return QRect(w->mapTo(riquadro, QPoint()), w->size());
    };
    const QRect natura = posto("cmbNaturaMerce"), stampa = posto("chkPrintEtich"), da = posto("barSegnacolloDa");
    EXPECT_NEAR(stampa.center().y(), natura.center().y(), 2);
    EXPECT_NEAR(da.center().y(), natura.center().y(), 2);
    EXPECT_GT(stampa.left(), natura.right());
    EXPECT_LT(stampa.right(), da.left());
    // Nothing else between the goods nature and the check box.
    EXPECT_LT(stampa.left() - natura.right(), 12);
}

// A typed client code is confirmed when the box is left: name, print mode, note frames open.
TEST(BollFinestra, ClienteConfermatoPerCodice)
{
    Bollettazione b;
    b.confermaCliente();
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.finestra->ModoStampa(), 3);
    EXPECT_EQ(b.finestra->TestoPannello(1), QStringLiteral("Modo stampa: non Stampare"));
    EXPECT_TRUE(b.e("txtCodiceCli")->isReadOnly());
    EXPECT_TRUE(b.c<QGroupBox>("fraDestinatario")->isEnabled());
    EXPECT_TRUE(b.c<QGroupBox>("fraBollettazione")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdRicercaSped")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdCercaCliente")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdData")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), b.e("txtDestinatario"));
}

// Wrong client codes: a message, and the window keeps waiting for a client.
TEST(BollFinestra, CodiceClienteErrato)
{
    Bollettazione b;
    struct {
        const char *codice, *messaggio;
        Messaggi::Icona icona;
    } casi[] = {
        {"12A", "Codice cliente assente o errato", Messaggi::Icona::Esclamazione},
        {"999", "Codice Cliente Inesistente", Messaggi::Icona::Informazione},
    };
    for (const auto &c : casi) {
        b.messaggi.attendi(QString::fromUtf8(c.messaggio));
        b.confermaCliente(QString::fromUtf8(c.codice));
        EXPECT_EQ(b.messaggi.ultimo().icona, c.icona) << c.codice;
        EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
        EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente) << c.codice;
        EXPECT_FALSE(b.e("txtCodiceCli")->isReadOnly());
    }
}

// "&Cerca" clicked with the mouse beside an empty or wrong client code: the code's
// message in a real box (whose event loop takes the click's release), then the
// focus moves on and the click acts: with an empty box the client search opens;
// after a typed code the first click is absorbed and the next one opens it.
TEST(BollFinestra, CercaClienteColMouseDopoIlMessaggio)
{
    struct {
        const char *codice, *messaggio;
        int clicPrimaDellaRicerca;
    } casi[] = {
        {"", "Codice cliente assente o errato", 1},
        {"12A", "Codice cliente assente o errato", 2},
        {"999", "Codice Cliente Inesistente", 2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        Bollettazione b;
        // Real message boxes, closed with their button as soon as they show.
        Messaggi::Servizio *scriptati = Messaggi::installa(nullptr);
        QStringList scatole;
        QTimer chiudi;
        QObject::connect(&chiudi, &QTimer::timeout, [&scatole] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                scatole << box->text();
                box->buttons().first()->click();
            }
        });
        chiudi.start(10);
        b.scrivi("txtCodiceCli", QString::fromUtf8(c.codice));
        auto *cerca = b.c<QPushButton>("cmdCercaCliente");
        for (int i = 1; i <= c.clicPrimaDellaRicerca; ++i) {
            if (i == c.clicPrimaDellaRicerca)
                b.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { d.reject(); });
            b.attiva();
            ProvaUi::cliccaDallaFinestra(cerca);
            ProvaUi::attendi(50);
            EXPECT_EQ(b.dialoghi.mostrati().size(), i == c.clicPrimaDellaRicerca ? 1 : 0) << "clic " << i;
        }
        EXPECT_EQ(scatole, QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(b.finestra->focusWidget(), cerca);
        EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
        Messaggi::installa(scriptati);
    }
}

// At the window's size every caption, name bar, button, date box and status panel
// shows its whole text, with the longest texts of a note to Sesto San Giovanni.
TEST(BollFinestra, TestiInteri)
{
    Bollettazione b(0, [](Bollettazione &p) { p.ditta.lineaConTariffa(QStringLiteral("MIP"), 1); });
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("Supermercati Esposito"));
    b.scrivi("txtLocalitaDest", QStringLiteral("SESTO SAN GIOVANNI"));
    b.scrivi("txtDataRifMitt", QStringLiteral("24122026"));
    b.scrivi("txtDataCons", QStringLiteral("24122026"));
    b.esci("txtNote");
    b.cercaConF12("txtSer1", QStringLiteral("ASS"));
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
    EXPECT_EQ(b.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(b.barra("barLineaCli"), QStringLiteral("PROVINCIA DI MILANO"));
    EXPECT_EQ(b.barra("BarLineaVett"), QStringLiteral("PROVINCIA DI MILANO"));
    EXPECT_EQ(b.barra("barServ1"), QStringLiteral("ASSICURAZIONE MERCE"));
    EXPECT_EQ(b.finestra->TestoPannello(1), QStringLiteral("Modo stampa: Stampa Lettera di Vettura + Etichetta"));

    const QString nome = QStringLiteral("%1 \"%2\"");
    for (QWidget *w : b.finestra->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(b.finestra))
            continue;
        const auto *etichetta = qobject_cast<QLabel *>(w);
        const auto *pulsante = qobject_cast<QAbstractButton *>(w);
        const QString chi = nome.arg(w->objectName(), etichetta ? etichetta->text()
                                                      : pulsante ? pulsante->text()
                                                                 : w->property("Caption").toString());
        // Nothing is squeezed below what it needs...
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << chi.toStdString();
        // ...and texts get all they ask for.
        if (etichetta || pulsante || qobject_cast<AdvancedBar *>(w) || qobject_cast<CampoData *>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << chi.toStdString();
        }
    }
    // The print-mode panel takes every mode's text.
    const QLabel *pannello = b.c<QLabel>("Pannello1");
    for (int modo = 0; modo <= 3; ++modo) {
        const QString testo = ModelloBollettazione::testoModoStampa(modo);
        EXPECT_GE(pannello->contentsRect().width(), pannello->fontMetrics().horizontalAdvance(testo)) << modo;
    }
}

// Typing and pasting stop at the box's limit: its own where it has one, else its
// column's width as the server holds it; a text set from code is shown whole.
TEST(BollFinestra, LimitiDiDigitazione)
{
    Bollettazione b;
    b.confermaCliente();
    struct {
        const char *campo, *colonna;
        int limite;  // the box's own, where it has one
    } casi[] = {
        {"txtDestinatario", "LEDEST", 0}, {"txtIndDestinatario", "LEINDD", 0}, {"txtCapDestinatario", "LECAPD", 0},
        {"txtLocalitaDest", "LELOCD", 0}, {"txtProvDest", "LEPROD", 0},        {"txtLineaReg", "LEREGI", 0},
        {"txtLineaCli", "LELIN1", 0},     {"txtRifMitt", "LERIFE", 0},         {"cmbNaturaMerce", "LENATU", 0},
        {"txtMittente", "LEDESO", 0},     {"txtIndMitt", "LEINDO", 0},         {"txtLocMitt", "LELOCO", 0},
        {"txtNote", "LENOTE", 0},         {"txtPivaDest", nullptr, 11},        {"txtPivaMitt", nullptr, 11},
        {"txtCodTar", nullptr, 2},        {"txtCapMitt", nullptr, 5},          {"txtProvMitt", nullptr, 2},
        {"txtVolume", nullptr, 8},        {"txtCapiApp", nullptr, 10},         {"txtPaia", nullptr, 8},
        {"txtCosto", nullptr, 9},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.campo);
        const int limite =
            c.colonna ? int(b.ditta.conn
                                ->scalare(QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                                         "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'letve00f' "
                                                         "AND COLUMN_NAME = ?"),
                                          {QString::fromLatin1(c.colonna)})
                                .intero())
                      : c.limite;
        ASSERT_GT(limite, 0);
        QWidget *w = b.c<QWidget>(c.campo);
        auto *casella = qobject_cast<QLineEdit *>(w);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            casella = combo->lineEdit();
        auto *note = qobject_cast<QPlainTextEdit *>(w);
        const auto testo = [&] { return casella ? casella->text() : note->toPlainText(); };
        const auto imposta = [&](const QString &t) { casella ? casella->setText(t) : note->setPlainText(t); };
        // The client line is checked as it changes: its message for every length from 2 on
        // while typed (the keys over the limit change nothing), after the paste and from code.
        const bool linea = QByteArray(c.campo) == "txtLineaCli";
        if (linea) {
            for (int i = 0; i < limite + 1; ++i)
                b.messaggi.rispondi();
        }

        imposta(QString());
        QTest::keyClicks(w, QString(limite + 5, u'7'));
        EXPECT_EQ(testo(), QString(limite, u'7'));

        imposta(QString());
        QApplication::clipboard()->setText(QString(limite + 40, u'8'));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(testo(), QString(limite, u'8'));

        const QString daCodice(limite + 40, u'9');
        imposta(daCodice);
        EXPECT_EQ(testo(), daCodice);
        if (linea) {
            EXPECT_EQ(b.messaggi.inAttesa(), 0);
        }
    }
}

// Search dialogs and forms open centred over the entry window, wherever it stands.
TEST(BollFinestra, DialoghiCentratiSullaFinestra)
{
    Bollettazione b;
    b.finestra->move(20, 30);
    const auto centrato = [&b](const QWidget &d) {
        const QPoint scarto = d.frameGeometry().center() - b.finestra->frameGeometry().center();
        EXPECT_LE(scarto.manhattanLength(), 4) << d.objectName().toStdString() << " " << scarto.x() << "," << scarto.y();
    };
    const auto chiudiCentrato = [&centrato](QDialog &d) {
        centrato(d);
        d.reject();
    };
    b.messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    b.dialoghi.gestisci(QStringLiteral("frmRicerca"), chiudiCentrato);
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    b.dialoghi.gestisci(QStringLiteral("frmCalendario"), chiudiCentrato);
    b.attiva();
    ProvaUi::clicca(b.c<QPushButton>("cmdData"));

    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("ROSSI SRL"));
    b.scrivi("txtLocalitaDest", QStringLiteral("ROMA"));
    b.esci("txtNote");
    b.cercaConF12("txtLineaReg", -1, [&centrato](Pellinor &p, QStringList) { centrato(p); });
    b.dialoghi.gestisci(QStringLiteral("frmVolume"), chiudiCentrato);
    b.attiva();
    ProvaUi::fuoco(b.e("txtVolume"));
    ProvaUi::premi(Qt::Key_F12);
    b.dialoghi.gestisci(QStringLiteral("frmRicercaSpedizioni"), [&centrato](QDialog &d) {
        centrato(d);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    b.attiva();
    ProvaUi::clicca(b.c<QPushButton>("cmdRicercaSped"));

    // The consignee form, modeless.
    b.attiva();
    ProvaUi::clicca(b.c<QPushButton>("cmdSalvaAnagraf"));
    QWidget *modulo = nullptr;
    for (QWidget *f : libreriaSpedizioni().finestreAperte())
        if (f->objectName() == QStringLiteral("frmDestinatari"))
            modulo = f;
    ASSERT_NE(modulo, nullptr);
    centrato(*modulo);
    modulo->close();
}

// Enter in the client box while no note is open moves to "&Cerca", which confirms the typed code.
TEST(BollFinestra, InvioNelCodiceCliente)
{
    Bollettazione b;
    b.scrivi("txtCodiceCli", QStringLiteral("2"));
    ProvaUi::premi(Qt::Key_Return);
    ProvaUi::attendi();
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(b.finestra->ModoStampa(), 1);
    EXPECT_EQ(b.finestra->TestoPannello(1), QStringLiteral("Modo stampa: Stampa solo Lettera di vettura"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
}

// "Rese&tta" clears the screen, waits for a client and puts the focus in the client box.
TEST(BollFinestra, Resetta)
{
    Bollettazione b;
    b.confermaCliente();
    b.compilaNota();
    b.scrivi("txtDataCons", QStringLiteral("12032026"));
    ProvaUi::clicca(b.c<QPushButton>("cmdResetta"));
    ProvaUi::attendi();
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
    for (const char *nome : {"txtCodiceCli", "txtDestinatario", "txtLocalitaDest", "txtLineaCli", "txtColli",
                             "txtPesoKg", "txtVettore", "txtMittente", "txtCosto"})
        EXPECT_TRUE(b.testo(nome).isEmpty()) << nome;
    EXPECT_TRUE(b.c<CampoData>("txtDataCons")->vuoto());
    // The sender's reference date carries over to the next note.
    EXPECT_EQ(b.c<CampoData>("txtDataRifMitt")->testo(), QStringLiteral("09/03/2026"));
    EXPECT_FALSE(b.e("txtCodiceCli")->isReadOnly());
    EXPECT_TRUE(b.barra("barCliente").isEmpty());
    EXPECT_EQ(b.barra("barCodTar"), QStringLiteral("Tariffa Normale"));
    EXPECT_TRUE(b.barra("barLineaCli").isEmpty());
    EXPECT_TRUE(b.barra("barVettore").isEmpty());
    EXPECT_EQ(b.c<QComboBox>("cmbNaturaMerce")->currentText(), QStringLiteral("VEDI DDT"));
    EXPECT_TRUE(b.finestra->TestoPannello(1).isEmpty());
    EXPECT_TRUE(b.c<QPushButton>("cmdCercaCliente")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdData")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdEsegui")->isEnabled());
    EXPECT_FALSE(b.c<QGroupBox>("fraBollettazione")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), b.e("txtCodiceCli"));
    EXPECT_EQ(b.note(), 0);
}

// Closing the window raises Uscita and the class raises fine once; opening twice shows one window.
TEST(BollFinestra, UnaFinestraEFineUnaVolta)
{
    Bollettazione b;
    QSignalSpy uscita(b.finestra, &frmBollCarichi::Uscita);
    b.spedizioni->MostraFrmBollettazione();
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichi>(), b.finestra);
    EXPECT_EQ(libreriaSpedizioni().finestreAperte().size(), 1);
    ProvaUi::clicca(b.c<QPushButton>("cmdEsci"));
    ProvaUi::attendi();
    EXPECT_EQ(uscita.count(), 1);
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichi>(), nullptr);
}

// Escape closes the window as "&Esci", even from a field whose check would fail.
TEST(BollFinestra, EscChiude)
{
    Bollettazione b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QString());
    ProvaUi::premi(Qt::Key_Escape);
    ProvaUi::attendi();
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichi>(), nullptr);
}

// Releasing the class object closes the entry window.
TEST(BollFinestra, RilascioChiudeLaFinestra)
{
    Bollettazione b;
    QPointer<frmBollCarichi> finestra = b.finestra;
    b.spedizioni.reset();
    EXPECT_TRUE(finestra.isNull());
}

// The travel-sheet members open their windows, each the library's single
// instance, beside the entry window.
TEST(BollFinestra, FinestreDeiFogliViaggio)
{
    Bollettazione b;
    b.spedizioni->RistampaFoglioViaggio();
    b.spedizioni->MostraRicercaFoglioViaggio();
    b.spedizioni->RistampaFoglioViaggio();
    EXPECT_TRUE(libreriaSpedizioni().finestra<frmBorderaux>()->isVisible());
    EXPECT_TRUE(libreriaSpedizioni().finestra<frmRicFoglio>()->isVisible());
    EXPECT_EQ(libreriaSpedizioni().finestreAperte().size(), 3);
    EXPECT_EQ(b.fine->count(), 0);
}

// Setting a value on one object changes what every object of the class and the windows read.
TEST(BollFinestra, ValoriCondivisi)
{
    Bollettazione b;
    cSpedizioni altro;
    EXPECT_EQ(altro.PercorsoDatabase(), b.ditta.contesto.PercorsoDatabase);
    altro.setNomeSessione(QStringLiteral("LUCIA"));
    EXPECT_EQ(b.spedizioni->NomeSessione(), QStringLiteral("LUCIA"));
    altro.setEmissioneStampaLDV(true);
    altro.setNoteLDV(QStringLiteral("RESO"));
    altro.setRiconsegna(true);
    EXPECT_TRUE(b.spedizioni->EmissioneStampaLDV());
    EXPECT_EQ(b.spedizioni->NoteLDV(), QStringLiteral("RESO"));
    EXPECT_TRUE(b.spedizioni->Riconsegna());
    altro.setEmissioneStampaLDV(false);
    altro.setNoteLDV(QString());
    altro.setRiconsegna(false);
    b.spedizioni->setNomeSessione(QStringLiteral("MARIO"));
}

} // namespace spedizioni
