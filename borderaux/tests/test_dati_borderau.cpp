// The bordereau header dialog: its checks of the carrier and the cost, what
// OK and Annulla return, and the change-mode opening.

#include "aiuto_borderaux.h"

#include "LibreriaBordero.h"
#include "frmDatiBorderau.h"

#include "DialoghiAttesi.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

struct Dati : ::testing::Test {
    DittaDiProva ditta{opzioni()};
    MessaggiAttesi messaggi;
    std::unique_ptr<frmDatiBorderau> d;

    void SetUp() override { vettore(*ditta.conn, 31, QStringLiteral("TRASPORTI BIANCHI")); }

    frmDatiBorderau *apri(frmDatiBorderau::Utilizzo utilizzo = frmDatiBorderau::Nuovo, const ValoriTestata &v = {})
    {
        d = std::make_unique<frmDatiBorderau>(ditta.contesto, utilizzo, v);
        ProvaUi::apri(d.get());
        return d.get();
    }
    template<class T = QWidget> T *c(const char *nome) const
    {
        return ProvaUi::controllo<T>(d.get(), QString::fromLatin1(nome));
    }
    QString barra() const { return c<QWidget>("barVettore")->property("Caption").toString(); }
    void scrivi(const char *nome, const QString &testo)
    {
        ProvaUi::fuoco(c<QLineEdit>(nome));
        ProvaUi::sostituisci(testo, c<QLineEdit>(nome));
    }
};

} // namespace

// The opening: "Mattina", distribution, OK disabled, the value button on.
TEST_F(Dati, Apertura)
{
    apri();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Richiesta parametri Borderò distribuzione"));
    EXPECT_EQ(c<QComboBox>("cmbConsegna")->currentText(), QStringLiteral("Mattina"));
    EXPECT_TRUE(c<QRadioButton>("optDistribuzione")->isChecked());
    EXPECT_FALSE(c("cmdOK")->isEnabled());
    EXPECT_TRUE(c("cmdValore")->isEnabled());
}

// A known code left with Tab names the carrier and enables OK; an unknown
// one is told, emptied and disables OK; a plate enables OK, which still
// refuses an empty code.
TEST_F(Dati, ControlloVettore)
{
    apri();
    scrivi("txtVettore", QStringLiteral("31"));
    ProvaUi::tab();
    ProvaUi::attendi();
    EXPECT_EQ(barra(), QStringLiteral("TRASPORTI BIANCHI"));
    EXPECT_TRUE(c("cmdOK")->isEnabled());

    messaggi.attendi(QStringLiteral("Vettore inesistente."));
    scrivi("txtVettore", QStringLiteral("77"));
    ProvaUi::tab();
    ProvaUi::attendi();
    EXPECT_EQ(messaggi.inAttesa(), 0);
    EXPECT_TRUE(c<QLineEdit>("txtVettore")->text().isEmpty());
    EXPECT_FALSE(c("cmdOK")->isEnabled());

    scrivi("txtTarga", QStringLiteral("AB123CD"));
    EXPECT_TRUE(c("cmdOK")->isEnabled());
    messaggi.attendi(QStringLiteral("Manca il cod. vettore."));
    ProvaUi::clicca(c<QPushButton>("cmdOK"));
    EXPECT_EQ(messaggi.inAttesa(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->ValoriDiRitorno().confermato);
}

// A code never looked up (typed over a searched one, or set without leaving
// the box) that names no supplier: OK refuses it and the dialog stays open.
TEST_F(Dati, OKRifiutaVettoreInesistente)
{
    apri();
    c<QLineEdit>("txtVettore")->setText(QStringLiteral("88"));
    c<QLineEdit>("txtTarga")->setText(QStringLiteral("AB123CD"));
    messaggi.attendi(QStringLiteral("Vettore inesistente."));
    ProvaUi::clicca(c<QPushButton>("cmdOK"));
    EXPECT_EQ(messaggi.inAttesa(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->ValoriDiRitorno().confermato);
}

// A cost that is no number is refused on leaving, its text selected; OK
// returns the nine values trimmed, "TRAZIONE" when chosen, confirmed.
TEST_F(Dati, CostoEValori)
{
    apri();
    messaggi.attendi(QStringLiteral("Immettere un valore valido nel campo costo del borderau"));
    scrivi("txtCosto", QStringLiteral("80,5x"));
    ProvaUi::tab();
    ProvaUi::attendi();
    EXPECT_EQ(messaggi.inAttesa(), 0);
    EXPECT_EQ(QApplication::focusWidget(), c<QLineEdit>("txtCosto"));
    EXPECT_EQ(c<QLineEdit>("txtCosto")->selectedText(), QStringLiteral("80,5x"));

    c<QLineEdit>("txtCosto")->setText(QStringLiteral(" 80,5 "));
    c<QLineEdit>("txtVettore")->setText(QStringLiteral("31"));
    c<QComboBox>("cmbConsegna")->setEditText(QStringLiteral("Sera"));
    c<QLineEdit>("txtAutista")->setText(QStringLiteral(" VERDI "));
    c<QLineEdit>("txtFilialeDest")->setText(QStringLiteral("02"));
    c<QRadioButton>("optTrazione")->setChecked(true);
    ProvaUi::clicca(c<QPushButton>("cmdOK"));
    const ValoriTestata &v = d->ValoriDiRitorno();
    EXPECT_TRUE(v.confermato);
    EXPECT_EQ(v.vettore, QStringLiteral("31"));
    EXPECT_EQ(v.tipo, QStringLiteral("TRAZIONE"));
    EXPECT_EQ(v.consegna, QStringLiteral("Sera"));
    EXPECT_EQ(v.autista, QStringLiteral("VERDI"));
    EXPECT_EQ(v.costo, QStringLiteral("80,5"));
    EXPECT_EQ(v.filialeDestinazione, QStringLiteral("02"));
    const TestataBorderau t = testataDa(v);
    EXPECT_EQ(t.vettore, 31);
    EXPECT_EQ(t.costo, D("80.5"));
}

// In change mode the boxes show what came in ("DISTRIBUZIONE" exactly keeps
// distribution chosen, anything else clears it); Annulla and the close box
// return it unconfirmed.
TEST_F(Dati, ModificaEAnnulla)
{
    ValoriTestata v;
    v.vettore = QStringLiteral("31");
    v.tipo = QStringLiteral("distribuzione");
    v.consegna = QStringLiteral("POMERIGGIO");
    v.targa = QStringLiteral("AB123CD");
    v.costo = QStringLiteral("0");
    v.note = QStringLiteral("FRAGILE");
    v.confermato = true;
    apri(frmDatiBorderau::Modifica, v);
    EXPECT_EQ(c<QLineEdit>("txtVettore")->text(), QStringLiteral("31"));
    EXPECT_FALSE(c<QRadioButton>("optDistribuzione")->isChecked());
    EXPECT_EQ(c<QComboBox>("cmbConsegna")->currentText(), QStringLiteral("POMERIGGIO"));
    EXPECT_TRUE(c("cmdOK")->isEnabled());
    EXPECT_TRUE(barra().isEmpty());
    ProvaUi::clicca(c<QPushButton>("cmdAnnulla"));
    EXPECT_FALSE(d->ValoriDiRitorno().confermato);
    EXPECT_EQ(d->ValoriDiRitorno().note, QStringLiteral("FRAGILE"));

    v.tipo = QStringLiteral("DISTRIBUZIONE");
    apri(frmDatiBorderau::Modifica, v);
    EXPECT_TRUE(c<QRadioButton>("optDistribuzione")->isChecked());
    d->close();
    EXPECT_FALSE(d->ValoriDiRitorno().confermato);
    EXPECT_EQ(d->ValoriDiRitorno().targa, QStringLiteral("AB123CD"));
}
