#include "aiuto_boll_finestra.h"

#include "ldv/SalvataggioLdv.h"
#include "ui/CampoData.h"
#include "ui/frmRicerca.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

namespace {

// Note 57 of client 1 stored before the window opens: to Rome on line RM, freight terms as given.
void notaSalvata(Bollettazione &b, int porto = 1, const QString &codiceTariffa = {})
{
    NuovaLdv n = aiuto_boll::notaPerRoma(b.ditta);
    n.lineaCli = n.lineaVett = QStringLiteral("RM");
    n.porto = porto;
    n.codTar = codiceTariffa;
    n.note = QStringLiteral("FRAGILE");
    SalvataggioLdv(b.ditta.contesto).AssegnaCampiDatabase(n);
    b.ditta.conn->esegui(QStringLiteral("DELETE FROM PROVABOLLLDV"));
}

// The code search of frmRicerca: the row comes back at once.
void cercaPerCodice(QDialog &d, const QString &codice)
{
    ProvaUi::clicca(ProvaUi::controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
    ProvaUi::fuoco(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCerca")));
    ProvaUi::sostituisci(codice);
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
}

// Opens "&Ricerca Sped." and chooses the first listed note, or leaves with Esci.
void ricercaSpedizione(Bollettazione &b, bool scegli = true)
{
    b.dialoghi.gestisci(QStringLiteral("frmRicercaSpedizioni"), [scegli](QDialog &d) {
        if (scegli)
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
        else
            ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    ProvaUi::clicca(b.c<QPushButton>("cmdRicercaSped"));
    ProvaUi::attendi();
}

struct NotaCaricata : Bollettazione {
    explicit NotaCaricata(int porto = 1)
        : Bollettazione(3, [porto](Bollettazione &b) { notaSalvata(b, porto); })
    {
        confermaCliente();
        ricercaSpedizione(*this);
    }
};

} // namespace

// A client chosen in the search dialog is confirmed like a typed code.
TEST(BollCarica, ClienteDallaRicerca)
{
    Bollettazione b;
    // The empty client box is checked when "&Cerca" takes the focus.
    b.messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    b.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { cercaPerCodice(d, QStringLiteral("2")); });
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    ProvaUi::attendi();
    EXPECT_EQ(b.testo("txtCodiceCli"), QStringLiteral("2"));
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(b.finestra->CodiceClienteCorrente(), QStringLiteral("2"));
    EXPECT_EQ(b.finestra->ModoStampa(), 1);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_FALSE(b.c<QPushButton>("cmdData")->isEnabled());
}

// After typing a code, the first click on "&Cerca" is absorbed; a cancelled search changes nothing.
TEST(BollCarica, PrimoClicDopoLaDigitazioneAssorbito)
{
    Bollettazione b;
    b.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    b.scrivi("txtCodiceCli", QStringLiteral("999"));
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    EXPECT_TRUE(b.dialoghi.mostrati().isEmpty());
    b.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { d.reject(); });
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaCliente"));
    EXPECT_EQ(b.dialoghi.mostrati(), QStringList({QStringLiteral("frmRicerca")}));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
}

// A consignee from the register fills the consignee and, through its locality, lines and carrier.
TEST(BollCarica, DestinatarioDallAnagrafica)
{
    Bollettazione b;
    b.confermaCliente();
    b.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { cercaPerCodice(d, QStringLiteral("1")); });
    ProvaUi::clicca(b.c<QPushButton>("cmdCercaDest"));
    ProvaUi::attendi();
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("SUPERMERCATI ESPOSITO SRL"));
    EXPECT_EQ(b.testo("txtIndDestinatario"), QStringLiteral("VIA TIBURTINA 500"));
    EXPECT_EQ(b.testo("txtPivaDest"), QStringLiteral("05556660586"));
    // The locality's rule rewrote the postal code from the locality table.
    EXPECT_EQ(b.testo("txtCapDestinatario"), QStringLiteral("00184"));
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));
    EXPECT_EQ(b.testo("txtVettore"), QStringLiteral("100"));
    EXPECT_FALSE(b.c<QPushButton>("cmdSalvaAnagraf")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdCercaDest")->isEnabled());
}

// A consignee name typed by hand disables the consignee search; emptied, both buttons come back.
TEST(BollCarica, DestinatarioDigitato)
{
    Bollettazione b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    EXPECT_FALSE(b.c<QPushButton>("cmdCercaDest")->isEnabled());
    b.scrivi("txtDestinatario", QString());
    EXPECT_TRUE(b.c<QPushButton>("cmdCercaDest")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdSalvaAnagraf")->isEnabled());
}

// "Salva Anagrafica" hands the six consignee details to the consignee form.
TEST(BollCarica, SalvaAnagrafica)
{
    Bollettazione b;
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("ROSSI SRL"));
    b.scrivi("txtLocalitaDest", QStringLiteral("ROMA"));
    b.scrivi("txtPivaDest", QStringLiteral("12345670157"));
    b.esci("txtNote");
    ProvaUi::clicca(b.c<QPushButton>("cmdSalvaAnagraf"));
    QWidget *modulo = nullptr;
    for (QWidget *f : libreriaSpedizioni().finestreAperte())
        if (f->objectName() == QStringLiteral("frmDestinatari") || f->inherits("frmDestinatari"))
            modulo = f;
    ASSERT_NE(modulo, nullptr);
    QStringList testi;
    for (QLineEdit *e : modulo->findChildren<QLineEdit *>())
        testi << e->text();
    EXPECT_TRUE(testi.contains(QStringLiteral("ROSSI SRL")));
    EXPECT_TRUE(testi.contains(QStringLiteral("ROMA")));
    EXPECT_TRUE(testi.contains(QStringLiteral("RM")));
    EXPECT_TRUE(testi.contains(QStringLiteral("12345670157")));
    modulo->close();
}

// A saved note chosen with "&Ricerca Sped." is copied onto the screen; its freight terms are locked.
TEST(BollCarica, NotaCaricata)
{
    NotaCaricata b;
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::VariazioneLdv);
    EXPECT_EQ(b.finestra->NumeroLdvScelta(), QStringLiteral("57"));
    EXPECT_EQ(b.finestra->AnnoLdvScelta(), QStringLiteral("2026"));
    EXPECT_EQ(b.finestra->FilialeLdvScelta(), QStringLiteral("01"));
    const std::pair<const char *, const char *> campi[] = {
        {"txtDestinatario", "SUPERMERCATI ESPOSITO SRL"}, {"txtLocalitaDest", "ROMA"}, {"txtCapDestinatario", "00159"},
        {"txtVettore", "100"}, {"txtLineaReg", "12"}, {"txtLineaCli", "RM"}, {"txtLineaVett", "RM"}, {"txtRifMitt", "DDT 45"},
        {"txtColli", "10"}, {"txtPesoKg", "250"}, {"txtPallett", "2"}, {"txtCosto", "150,50"},
        {"txtVolume", "0,00"}, {"txtMittente", "BIANCHI LOGISTICA SPA"},
    };
    for (const auto &[nome, atteso] : campi)
        EXPECT_EQ(b.testo(nome), QString::fromUtf8(atteso)) << nome;
    EXPECT_EQ(b.c<CampoData>("txtDataRifMitt")->testo(), QStringLiteral("09/03/2026"));
    EXPECT_EQ(b.c<CampoData>("txtDataCons")->testo(), QStringLiteral("12/03/2026"));
    EXPECT_EQ(b.c<QPlainTextEdit>("txtNote")->toPlainText(), QStringLiteral("FRAGILE"));
    EXPECT_EQ(b.barra("barSegnacolloDa"), QStringLiteral("101"));
    EXPECT_EQ(b.barra("barSegnacolloAl"), QStringLiteral("102"));
    EXPECT_EQ(b.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(b.barra("barCodTar"), QStringLiteral("TARIFFA NORMALE"));
    EXPECT_EQ(b.barra("barLineaCli"), QStringLiteral("ROMA CITTA"));
    EXPECT_TRUE(b.barra("barServ1").isEmpty());
    // The load leaves the region line's caption bar alone: only checking the code describes it.
    EXPECT_TRUE(b.barra("barLineaReg").isEmpty());
    EXPECT_EQ(b.c<QComboBox>("cmbPorto")->currentIndex(), 0);
    EXPECT_FALSE(b.c<QComboBox>("cmbPorto")->isEnabled());
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
    // The client stays as it was.
    EXPECT_EQ(b.barra("barCliente"), QStringLiteral("BIANCHI LOGISTICA SPA"));
}

// A freight-collect note shows the second freight-terms item.
TEST(BollCarica, PortoAssegnatoCaricato)
{
    NotaCaricata b(2);
    EXPECT_EQ(b.c<QComboBox>("cmbPorto")->currentIndex(), 1);
    EXPECT_FALSE(b.c<QComboBox>("cmbPorto")->isEnabled());
}

// Issuing a loaded note saves its changes in place and goes back to a new note for the same client code.
TEST(BollCarica, VariazioneEmessa)
{
    NotaCaricata b;
    b.scrivi("txtColli", QStringLiteral("12"));
    b.scrivi("txtPallett", QStringLiteral("3"));
    b.scrivi("txtDestinatario", QStringLiteral("Esposito & figli"));
    b.esci("txtNote");
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    EXPECT_EQ(b.note(), 1);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LECOLL")).intero(), 12);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEDEST")).testo(), QStringLiteral("ESPOSITO & FIGLI"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LESEGD")).intero(), 103);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LESEGA")).intero(), 105);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtCodiceCli"), QStringLiteral("1"));
    EXPECT_TRUE(b.barra("barCliente").isEmpty());
    EXPECT_TRUE(b.testo("txtDestinatario").isEmpty());
    EXPECT_FALSE(b.c<QPushButton>("cmdCercaCliente")->isEnabled());
    EXPECT_FALSE(b.c<QPushButton>("cmdData")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());
    EXPECT_TRUE(b.c<QPushButton>("cmdRicercaSped")->isEnabled());
    EXPECT_TRUE(b.c<QComboBox>("cmbPorto")->isEnabled());
}

// "&Ricerca Sped." left without a choice changes nothing but the working date, which goes back to today.
TEST(BollCarica, RicercaSenzaScelta)
{
    Bollettazione b(3, [](Bollettazione &p) { notaSalvata(p); });
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    ricercaSpedizione(b, false);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("ROSSI"));
    EXPECT_EQ(b.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026"));
    EXPECT_TRUE(b.c<QComboBox>("cmbPorto")->isEnabled());
}

// A chosen note that the client's invoicing terms do not cover is not loaded: the screen stays a new note.
TEST(BollCarica, NotaNonCopertaDalleCondizioni)
{
    Bollettazione b(3, [](Bollettazione &p) {
        notaSalvata(p);
        p.ditta.conn->esegui(QStringLiteral("UPDATE letve00f SET LECMPE = 'ZZ'"));
    });
    b.confermaCliente();
    b.scrivi("txtDestinatario", QStringLiteral("ROSSI"));
    ricercaSpedizione(b);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_EQ(b.testo("txtDestinatario"), QStringLiteral("ROSSI"));
    EXPECT_TRUE(b.c<QComboBox>("cmbPorto")->isEnabled());
}

// "Rese&tta" after a loaded note frees the freight terms and forgets the loaded packages.
TEST(BollCarica, ResettaDopoCaricamento)
{
    NotaCaricata b;
    ProvaUi::clicca(b.c<QPushButton>("cmdResetta"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::AttesaCliente);
    // Its own switch is on again; the locked frame holds it until a client is chosen.
    EXPECT_TRUE(b.c<QComboBox>("cmbPorto")->isEnabledTo(b.c<QGroupBox>("fraBollettazione")));
    EXPECT_EQ(b.c<QComboBox>("cmbPorto")->currentIndex(), 0);
    EXPECT_TRUE(b.testo("txtColli").isEmpty());
    EXPECT_TRUE(b.testo("txtCarico").isEmpty());
}

} // namespace spedizioni
