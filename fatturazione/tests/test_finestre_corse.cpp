// The redelivery, storage and storage-and-redelivery windows: the total run's
// design under their own names and captions, each running its own kind of run.

#include "aiuto_finestra_fatturazione.h"

#include "CatturaStampe.h"
#include "ui/CampoData.h"

#include <QRadioButton>

namespace fatturazione {
namespace {

// The acceptance terms: no step or fixed fee, a flat band to 100 kg at 15,00
// and an open band at 33,00, the tariff type converting by 1000.
class FinestreCorse : public FinestraFatturazioneDb
{
protected:
    static inline const Scelta Riconsegne{&IFatturazione::MostraFatRiconsegne, QStringLiteral("frmFattRiconsegne")};
    static inline const Scelta Soste{&IFatturazione::MostraFatSoste, QStringLiteral("frmFattSoste")};
    static inline const Scelta SosteRiconsegne{&IFatturazione::MostraFatSosteRiconsegne,
                                               QStringLiteral("frmSosteRiconsegne")};

    void SetUp() override
    {
        FinestraFatturazioneDb::SetUp();
        tariffaConConversione({.iva = "22"});
    }
};

// Each member shows its one window, captioned and laid out as the total run's,
// beside the others.
TEST_F(FinestreCorse, UnaFinestraPerTipo)
{
    const std::pair<const Scelta *, const char *> finestre[] = {
        {&Totale, "Fatturazione Totale"},
        {&Riconsegne, "Fatturazione Riconsegne"},
        {&Soste, "Fatturazione Soste"},
        {&SosteRiconsegne, "Fatturazione Soste e Riconsegne"},
    };
    for (const auto &[tipo, titolo] : finestre) {
        scelta = *tipo;
        FinestraCorsa *f = apri();
        ASSERT_TRUE(f) << titolo;
        EXPECT_EQ(apri(), f) << titolo;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(titolo));
        EXPECT_EQ(c<CampoData>("dataPar")->data(), QDate(2024, 3, 1)) << titolo;
        EXPECT_EQ(c<CampoData>("dataFine")->data(), Oggi) << titolo;
        EXPECT_TRUE(c<QRadioButton>("optSimulazione0")->isChecked()) << titolo;
        EXPECT_EQ(c<QWidget>("cmdAvvia")->property("text").toString(), QStringLiteral("&Avvia"));
    }
    EXPECT_EQ(libreriaFatturazione().finestreAperte().size(), 4);
}

// The redelivery run counted: only the redelivery notes, priced on the
// conversion tariff, on the simulated invoice with its totals; the window goes.
TEST_F(FinestreCorse, RiconsegneContate)
{
    riconsegna(1, "80");
    riconsegna(2, "2115");
    nota(3, "500", "0", "0", "0");
    CatturaStampe cattura;
    scelta = Riconsegne;
    apri();
    avvia(false);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    for (const char *atteso : {"XX - 15/03/2024", "15,00", "69,80", "84,80", "18,65", "103,45", "DDT 7 - R"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("165,00"))) << testo.toStdString();
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
}

// A conversion value of 0: the redelivery run says so and writes nothing; the
// window stays with its inputs.
TEST_F(FinestreCorse, RiconsegneSenzaConversione)
{
    riconsegna(2, "2115");
    conversione("0");
    CatturaStampe cattura;
    scelta = Riconsegne;
    apri();
    messaggi.rispondi();
    avvia(true);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("tipo di fatturazione \"P\"")))
        << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Fatturazione"));
    ASSERT_TRUE(finestra());
    EXPECT_TRUE(finestra()->isVisible());
    EXPECT_TRUE(c<QRadioButton>("optSimulazione1")->isChecked());
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LENRFT")).intero(), 0);
}

// The storage run issued from its window: the held-goods line printed with
// the number, the record invoiced, no note changed; the same period again has
// nothing to invoice and the new window stays.
TEST_F(FinestreCorse, SosteEmesse)
{
    nota(1, "80", "0", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    CatturaStampe cattura;
    scelta = Soste;
    apri();
    avvia(true);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    for (const char *atteso : {"58", "46,00", "10,12", "56,12", "DDT 7 - G"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);

    apri();
    messaggi.attendi(CorsaFattura::NessunMovimento);
    avvia(true);
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_TRUE(finestra() && finestra()->isVisible());
    EXPECT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// The storage-and-redelivery run issued: the redelivery line and the held-goods
// line on one invoice, both written where they belong.
TEST_F(FinestreCorse, SosteERiconsegneEmesse)
{
    nota(1, "80", "0", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    riconsegna(2, "2115");
    CatturaStampe cattura;
    scelta = SosteRiconsegne;
    apri();
    avvia(true);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    // 69,80 + 46,00 taxable; VAT 15,35 + 10,12.
    for (const char *atteso : {"58", "69,80", "46,00", "115,80", "25,47", "141,27", "DDT 7 - R", "DDT 7 - G"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(marcaGiacenza(7), 58);
    EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(notaLetta(2).campo(QStringLiteral("LETOIM")).decimale(), D("69.80"));
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
}

} // namespace
} // namespace fatturazione
