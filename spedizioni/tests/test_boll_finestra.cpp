#include "aiuto_boll_finestra.h"

#include "Errore.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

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
    const char *ordine[] = {"txtCodiceCli", "cmdCercaCliente", "txtDestinatario", "txtIndDestinatario", "txtCapDestinatario", "txtLocalitaDest",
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

// The members of later parts of the library say they are not available.
TEST(BollFinestra, MembriNonDisponibili)
{
    Bollettazione b;
    EXPECT_THROW(b.spedizioni->MostraRitiri(), Errore);
    EXPECT_THROW(b.spedizioni->MostraFrmRicVarBoll(), Errore);
    EXPECT_THROW(b.spedizioni->VariazioneLDV(QStringLiteral("1"), QStringLiteral("57"), QStringLiteral("10/03/2026"),
                                             QStringLiteral("01")),
                 Errore);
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
