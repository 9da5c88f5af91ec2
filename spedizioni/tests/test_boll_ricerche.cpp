#include "aiuto_boll_finestra.h"

#include "IniSettings.h"
#include "ui/Pellinor.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

namespace spedizioni {

using aiuto_boll::Bollettazione;

namespace {

// Client 1 confirmed and a consignee typed, so that the focus is free to move.
struct NotaAperta : Bollettazione {
    NotaAperta()
    {
        confermaCliente();
        scrivi("txtDestinatario", QStringLiteral("ESPOSITO"));
        esci("txtNote");
    }
};

} // namespace

// F12 in the locality lists at most 200 localities from the typed text on, in name order.
TEST(BollRicerche, Localita)
{
    NotaAperta b;
    b.scrivi("txtLocalitaDest", QStringLiteral("M"));
    b.cercaConF12("txtLocalitaDest", 1, [](Pellinor &p, const QStringList &codici) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca Località"));
        EXPECT_EQ(codici, QStringList({"MILANO", "MONZA", "ROMA", "SESTO SAN GIOVANNI", "TORINO"}));
    });
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("MONZA"));
    // Its check runs when the box is left: Monza is a capital, its line is the province.
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtProvDest"), QStringLiteral("MB"));
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("MB"));
    EXPECT_EQ(b.barra("barLineaCli"), QStringLiteral("MONZA"));
}

// A typed text with quotes stays a value: the list starts at the first name after it.
TEST(BollRicerche, LocalitaConApici)
{
    NotaAperta b;
    b.scrivi("txtLocalitaDest", QStringLiteral("L'A"));
    b.cercaConF12("txtLocalitaDest", -1, [](Pellinor &, const QStringList &codici) {
        ASSERT_FALSE(codici.isEmpty());
        EXPECT_EQ(codici.first(), QStringLiteral("L'AQUILA"));
    });
    EXPECT_EQ(b.testo("txtLocalitaDest"), QStringLiteral("L'A"));
}

// F12 in the region line empties its caption at once, even when the lookup is left without a choice.
TEST(BollRicerche, LineaRegione)
{
    NotaAperta b;
    b.scrivi("txtLineaReg", QStringLiteral("003"));
    b.esci("txtNote");
    EXPECT_EQ(b.barra("barLineaReg"), QStringLiteral("LOMBARDIA"));
    b.cercaConF12("txtLineaReg", -1, [](Pellinor &p, const QStringList &) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca il codice Regione"));
    });
    EXPECT_TRUE(b.barra("barLineaReg").isEmpty());
    b.cercaConF12("txtLineaReg", 3, [](Pellinor &, const QStringList &codici) {
        EXPECT_EQ(codici, QStringList({"001", "003", "008", "012", "013"}));
    });
    EXPECT_EQ(b.testo("txtLineaReg"), QStringLiteral("012"));
    EXPECT_EQ(b.barra("barLineaReg"), QStringLiteral("LAZIO"));
}

// F12 in the tariff code lists only the client's non-standard codes; the choice fills code and description.
TEST(BollRicerche, CodiceTariffa)
{
    NotaAperta b;
    b.cercaConF12("txtCodTar", 0, [](Pellinor &p, const QStringList &codici) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca il codice di fatturazione"));
        EXPECT_EQ(codici, QStringList({"SP"}));
    });
    EXPECT_EQ(b.testo("txtCodTar"), QStringLiteral("SP"));
    EXPECT_EQ(b.barra("barCodTar"), QStringLiteral("TARIFFA SPECIALE"));
}

// Choosing an extra service prices the note through the freight engine and shows the services' sum.
TEST(BollRicerche, ServizioAggiuntivoPrezzato)
{
    NotaAperta b;
    b.scrivi("txtLocalitaDest", QStringLiteral("ROMA"));
    b.scrivi("txtColli", QStringLiteral("2"));
    b.scrivi("txtPesoKg", QStringLiteral("80"));
    b.esci("txtNote");
    b.cercaConF12("txtSer1", 1, [](Pellinor &p, const QStringList &codici) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Ricerca Spese Aggiuntive"));
        EXPECT_EQ(codici, QStringList({"ASS", "CON", "SCA"}));
        // The amounts show two decimals, right-aligned as numbers.
        const QAbstractItemModel *righe = ProvaUi::controllo<QTableView>(&p, QStringLiteral("grdElenco"))->model();
        QStringList importi;
        for (int r = 0; r < righe->rowCount(); ++r)
            importi << righe->index(r, 2).data().toString();
        EXPECT_EQ(importi, QStringList({"1,50", "5,00", "2,00"}));
        EXPECT_TRUE(righe->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    });
    EXPECT_EQ(b.testo("txtSer1"), QStringLiteral("CON"));
    EXPECT_EQ(b.barra("barServ1"), QStringLiteral("CONSEGNA AL PIANO"));
    // Client 1 has its own price for CON.
    EXPECT_EQ(b.testo("txtValServ1"), QStringLiteral("3,5"));
}

// F12 in the carrier opens the supplier search; the chosen carrier fills code and name, focus to the region line.
TEST(BollRicerche, Vettore)
{
    NotaAperta b;
    b.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        ProvaUi::clicca(ProvaUi::controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
        ProvaUi::fuoco(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCerca")));
        ProvaUi::sostituisci(QStringLiteral("100"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
    });
    ProvaUi::fuoco(b.e("txtVettore"));
    ProvaUi::premi(Qt::Key_F12);
    ProvaUi::attendi();
    EXPECT_EQ(b.testo("txtVettore"), QStringLiteral("100"));
    EXPECT_EQ(b.barra("barVettore"), QStringLiteral("TRASPORTI ROSSI SRL"));
    b.attiva();
    EXPECT_EQ(QApplication::focusWidget(), b.e("txtLineaReg"));
}

// F12 in the volume opens the calculator with the packages; a computed volume comes back formatted.
TEST(BollRicerche, Volume)
{
    NotaAperta b;
    b.scrivi("txtColli", QStringLiteral("4"));
    b.esci("txtNote");
    b.dialoghi.gestisci(QStringLiteral("frmVolume"), [](QDialog &d) {
        EXPECT_EQ(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVolume_3"))->text(), QStringLiteral("4"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVolume_0"))->setText(QStringLiteral("0,5"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVolume_1"))->setText(QStringLiteral("0,5"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVolume_2"))->setText(QStringLiteral("1,5"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdCalcolo")));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdUtilizzo")));
    });
    ProvaUi::fuoco(b.e("txtVolume"));
    ProvaUi::premi(Qt::Key_F12);
    ProvaUi::attendi();
    b.esci("txtNote");
    EXPECT_EQ(b.testo("txtVolume"), QStringLiteral("1,50"));
}

} // namespace spedizioni
