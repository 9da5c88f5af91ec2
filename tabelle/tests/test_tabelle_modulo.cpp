#include "CTabelleRedizovov.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "ModuloTabelle.h"
#include "ProvaFinestre.h"
#include "frmTabFatt.h"

#include <QDialog>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

class Modulo : public ::testing::Test
{
protected:
    void SetUp() override { libreriaTabelle().contesto().PercorsoDatabase = ditta.contesto.PercorsoDatabase; }

    DittaDiProva ditta;
    DialoghiAttesi dialoghi;
};

// The existence test answers whether a statement yields a row and releases the data-access object
// after each call; a statement that cannot run raises its error, with nothing left open.
TEST_F(Modulo, EsistonoRecord)
{
    EXPECT_TRUE(ModuloTabelle::EsistonoRecord(QStringLiteral("SELECT Codice FROM regioni WHERE Codice = ?"),
                                              {QStringLiteral("003")}));
    EXPECT_FALSE(libreriaTabelle().oggettoDati().has_value());
    EXPECT_FALSE(ModuloTabelle::EsistonoRecord(QStringLiteral("SELECT Codice FROM regioni WHERE Codice = ?"),
                                               {QStringLiteral("L'AQUILA")}));
    EXPECT_FALSE(libreriaTabelle().oggettoDati().has_value());
    EXPECT_THROW(ModuloTabelle::EsistonoRecord(QStringLiteral("SELECT Nessuna FROM regioni"), {}), Errore);
    EXPECT_FALSE(libreriaTabelle().oggettoDati().has_value());
}

// Opening answers false on a failing statement with nothing left open; closing twice does nothing
// the second time, through the object or not.
TEST_F(Modulo, ApriEChiudi)
{
    Recordset rs;
    std::unique_ptr<Connessione> conn;
    ASSERT_TRUE(ModuloTabelle::ApriRecordsetOggettoDati(rs, conn, QStringLiteral("SELECT Codice FROM regioni ORDER BY Codice"),
                                                        {}, TableAccessProvider::SolaLettura));
    EXPECT_TRUE(conn);
    EXPECT_FALSE(rs.eof());
    EXPECT_TRUE(libreriaTabelle().oggettoDati().has_value());
    for (bool tramite : {true, true, false}) {
        ModuloTabelle::ChiudiAccessoDati(rs, conn, tramite);
        EXPECT_FALSE(conn);
        EXPECT_TRUE(rs.eof() && rs.bof());
        EXPECT_FALSE(libreriaTabelle().oggettoDati().has_value());
    }
    EXPECT_FALSE(ModuloTabelle::ApriRecordsetOggettoDati(rs, conn, QStringLiteral("SELECT Nessuna FROM regioni"), {},
                                                         TableAccessProvider::SolaLettura));
    EXPECT_FALSE(conn);
}

// The party search returns the chosen row's identifier; cancelled, an empty text.
TEST_F(Modulo, CercaCodiceAnagrafica)
{
    ditta.conn->esegui(QStringLiteral("UPDATE forni SET IdForni = 12 WHERE Codice = 100"));
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla")));
    });
    EXPECT_EQ(ModuloTabelle::CercaCodiceAnagrafica(2, QStringLiteral("Forni")), QString());
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        auto *testo = controllo<QLineEdit>(&d, QStringLiteral("txtCerca"));
        clicca(controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
        fuoco(testo);
        sostituisci(QStringLiteral("100"), testo);
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
    });
    EXPECT_EQ(ModuloTabelle::CercaCodiceAnagrafica(2, QStringLiteral("Forni")), QStringLiteral("12"));
}

// One window per member however often it is called; each window that closes raises Fine once,
// also while others are open; releasing the class closes every window still open.
TEST_F(Modulo, FinestreDellaClasse)
{
    auto classe = std::make_unique<CTabelleRedizovov>();
    classe->setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
    int fine = 0;
    classe->suFine([&fine] { ++fine; });
    classe->MostraTabFattClienti();
    classe->MostraTabFattClienti();
    classe->MostraTabFatFornitori();
    EXPECT_EQ(libreriaTabelle().finestreAperte().size(), 2);
    QPointer<frmTabFatt> clienti = libreriaTabelle().finestra<frmTabFatt>();
    QPointer<frmTabFattFornitori> fornitori = libreriaTabelle().finestra<frmTabFattFornitori>();
    ASSERT_TRUE(clienti && fornitori);
    clienti->close();
    attendi();
    EXPECT_EQ(fine, 1);
    classe->MostraTabFattClienti();
    EXPECT_EQ(libreriaTabelle().finestreAperte().size(), 2);
    classe.reset();
    attendi();
    EXPECT_FALSE(fornitori);
    EXPECT_TRUE(libreriaTabelle().finestreAperte().isEmpty());
}

} // namespace

} // namespace tabelle
