// The full-load run's window "Fatturazione Carichi": the total run's design
// under its own name, invoicing the travel sheets' movements on its own template.

#include "aiuto_carichi_interi.h"
#include "aiuto_finestra_fatturazione.h"

#include "CatturaStampe.h"
#include "CodaPdf.h"

#include <QRadioButton>
#include <QRandomGenerator>

namespace fatturazione {
namespace {

class FinestraCarichi : public ConFogli<FinestraFatturazioneDb>
{
protected:
    void SetUp() override
    {
        ConFogli<FinestraFatturazioneDb>::SetUp();
        scelta = {&IFatturazione::MostraFatVandrel, QStringLiteral("frmCarichiInt")};
    }
};

// One window however often it is asked for, with its caption.
TEST_F(FinestraCarichi, UnaFinestra)
{
    FinestraCorsa *f = apri();
    ASSERT_TRUE(f);
    EXPECT_EQ(apri(), f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatturazione Carichi"));
    EXPECT_EQ(libreriaFatturazione().finestreAperte().size(), 1);
}

// Counted: the simulated invoice on the full-load template, each line with its
// sheet's number and date, a sheet's price once, the totals; nothing written
// back, the window gone.
TEST_F(FinestraCarichi, ConteggioSulModello)
{
    fogliDelleProve();
    CatturaStampe cattura;
    apri();
    avvia(false);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    for (const char *atteso : {"XX - 15/03/2024", "Foglio", "31", "32", "33", "05/03/2024", "300,00", "53,00", "653,00",
                               "143,66", "796,66"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(movimento(11).campo(QStringLiteral("LENRFT")).intero(), 0);
}

// No movement of the client in the period: the message, and the window stays
// with its inputs.
TEST_F(FinestraCarichi, NessunMovimento)
{
    foglio(60, "300", {{1, "80", "0", "2", QDate(2024, 4, 2)}});
    apri();
    messaggi.attendi(CorsaFattura::NessunMovimento);
    avvia(true);
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    ASSERT_TRUE(finestra());
    EXPECT_TRUE(finestra()->isVisible());
    EXPECT_TRUE(c<QRadioButton>("optSimulazione1")->isChecked());
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
}

// Issued on the CUPS queue: the PDF with the number and the totals, the held
// goods of "20" counted in the taxable total; the movements and the record
// carry the invoice.
TEST_F(FinestraCarichi, EmissioneSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    const QString cliente = QStringLiteral("KOLVEXFC%1").arg(QRandomGenerator::global()->bounded(100000000));
    conn->esegui(QStringLiteral("UPDATE clien SET RagioneSociale = ? WHERE Codice = ?"), {cliente, Cliente});
    fogliDelleProve();
    giacenzaMovimento(7, 20, "25", "5");
    impostaStampa(QStringLiteral("PDF"), QStringLiteral("1"));
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-1);
    apri();
    avvia(true);
    const QString testo = attendiTestoPdf(cliente, dal);
    ASSERT_FALSE(testo.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    // 653,00 + 30,00 taxable; VAT 143,66 + 6,60.
    for (const char *atteso : {"58", "300,00", "30,00", "683,00", "150,26", "833,26"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("XX - "))) << testo.toStdString();

    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(movimento(14).campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(movimento(14).campo(QStringLiteral("LETOIV")).decimale(), D("66"));
    EXPECT_EQ(marcaGiacenza(7), 58);
}

} // namespace
} // namespace fatturazione
