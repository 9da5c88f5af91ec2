// The carrier and line picker driven offscreen: preset, the checks on leaving
// its fields, and its answers (confirm, cancel, close box).

#include "aiuto_carichi.h"

#include "IniSettings.h"
#include "LibreriaCarichi.h"
#include "frmElencoVettori.h"

#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "ui/AdvancedBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

struct ElencoVettoriProva : ::testing::Test {
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    QPointer<frmElencoVettori> picker;
    std::unique_ptr<QSignalSpy> uscita;

    void SetUp() override { seminaAnagrafiche(*ditta.conn); }
    void TearDown() override { delete picker.data(); }

    void apri(const QVariant &preset = {})
    {
        picker = new frmElencoVettori(ditta.contesto);
        picker->setVettoreLinea(preset);
        picker->apri();
        uscita = std::make_unique<QSignalSpy>(picker.data(), &frmElencoVettori::Uscita);
        ProvaUi::apri(picker);
    }
    QLineEdit *e(const char *nome) const { return ProvaUi::controllo<QLineEdit>(picker, QString::fromLatin1(nome)); }
    QString barra(const char *nome) const { return ProvaUi::controllo<AdvancedBar>(picker, QString::fromLatin1(nome))->Caption(); }
    void scrivi(const char *nome, const QString &testo)
    {
        ProvaUi::fuoco(e(nome));
        ProvaUi::sostituisci(testo, e(nome));
    }
    void clicca(const char *nome) { ProvaUi::clicca(ProvaUi::controllo<QPushButton>(picker, QString::fromLatin1(nome))); }
    QString testoVettore() const
    {
        return IniSettings::leggi(ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"),
                                  QStringLiteral("VETTORE"));
    }
};

} // namespace

// Opened for a change: the listed code and name as given, the line's
// description read afresh.
TEST_F(ElencoVettoriProva, PresetELineaRiletta)
{
    apri(QStringList{QStringLiteral("44"), QStringLiteral("NOME IN ELENCO"), QStringLiteral("TOP")});
    EXPECT_EQ(e("txtCodVett")->text(), QStringLiteral("44"));
    EXPECT_EQ(barra("barVettore"), QStringLiteral("NOME IN ELENCO"));
    EXPECT_EQ(e("txtLineaCli")->text(), QStringLiteral("TOP"));
    EXPECT_EQ(barra("barLineaCli"), QStringLiteral("PROVINCIA DI TORINO"));
}

// Leaving the carrier field: a known code shows its name, an unknown one
// keeps the caption, letters empty the field and keep the caption.
TEST_F(ElencoVettoriProva, UscitaDalCodice)
{
    apri();
    struct Caso {
        QString testo;
        QString campo;
        QString barra;
    };
    const Caso casi[] = {
        {QStringLiteral("52"), QStringLiteral("52"), QStringLiteral("PADRONCINO BRESCIA")},
        {QStringLiteral("999"), QStringLiteral("999"), QStringLiteral("PADRONCINO BRESCIA")},
        {QStringLiteral("a1"), QString(), QStringLiteral("PADRONCINO BRESCIA")},
    };
    for (const Caso &c : casi) {
        scrivi("txtCodVett", c.testo);
        ProvaUi::fuoco(e("txtLineaCli"));
        EXPECT_EQ(e("txtCodVett")->text(), c.campo) << c.testo.toStdString();
        EXPECT_EQ(barra("barVettore"), c.barra) << c.testo.toStdString();
    }
}

// OK with a code that is no number, or none, says so and keeps the picker
// open without answering; a good one answers the four texts and closes.
TEST_F(ElencoVettoriProva, ConfermaControllaIlCodice)
{
    apri();
    scrivi("txtLineaCli", QStringLiteral("BGP"));
    for (const QString &codice : {QStringLiteral("ab"), QString()}) {
        scrivi("txtCodVett", codice);
        messaggi.attendi(testoVettore());
        clicca("cmdOk");
        EXPECT_EQ(uscita->count(), 0);
        EXPECT_TRUE(picker->isVisible());
    }
    scrivi("txtCodVett", QStringLiteral("52"));
    clicca("cmdOk");
    ASSERT_EQ(uscita->count(), 1);
    EXPECT_EQ(uscita->at(0).at(0).toStringList(),
              (QStringList{QStringLiteral("52"), QStringLiteral("PADRONCINO BRESCIA"), QStringLiteral("BGP"),
                           QStringLiteral("PROVINCIA DI BERGAMO")}));
    ProvaUi::attendi();
    EXPECT_TRUE(!picker || !picker->isVisible());
}

// Annulla answers no value; the close box answers nothing at all.
TEST_F(ElencoVettoriProva, AnnullaEChiusura)
{
    apri();
    clicca("cmdAnnulla");
    ASSERT_EQ(uscita->count(), 1);
    EXPECT_FALSE(uscita->at(0).at(0).isValid());

    apri();
    picker->close();
    EXPECT_EQ(uscita->count(), 0);
}
