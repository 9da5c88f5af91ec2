// The total run's window "Fatturazione Totale" driven as the clerk drives it:
// the client's checks, the run counted or issued, its print and the window's end.

#include "aiuto_finestra_fatturazione.h"

#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "importo/TabellaFattura.h"
#include "ui/CampoData.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

namespace fatturazione {
namespace {

using FinestraFatturazione = FinestraFatturazioneDb;

// Two calls show one window, with the month so far, count only and no preview;
// the members that do nothing open nothing; releasing the class leaves it open.
TEST_F(FinestraFatturazione, UnaFinestraConIValoriIniziali)
{
    classe->MostraFrmFatturazioneInteri();
    FinestraCorsa *f = apri();
    ASSERT_TRUE(f);
    int aperte = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        aperte += qobject_cast<frmPricipale *>(w) && w->isVisible();
    EXPECT_EQ(aperte, 1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatturazione Totale"));
    EXPECT_EQ(c<CampoData>("dataPar")->data(), QDate(2024, 3, 1));
    EXPECT_EQ(c<CampoData>("dataFine")->data(), Oggi);
    EXPECT_TRUE(c<QRadioButton>("optSimulazione0")->isChecked());
    EXPECT_EQ(c<QRadioButton>("optSimulazione1")->text(), QStringLiteral("Emissione fattura"));
    EXPECT_FALSE(c<QCheckBox>("chkAnteprima")->isChecked());
    EXPECT_TRUE(c<QLineEdit>("txtCodiceCli")->text().isEmpty());

    const int finestre = int(libreriaFatturazione().finestreAperte().size());
    classe->MostraFrmFatturazione();
    classe->VisualizzaFattura();
    EXPECT_EQ(libreriaFatturazione().finestreAperte().size(), finestre);
    classe.reset();
    ProvaUi::attendi();
    ASSERT_TRUE(finestra());
    EXPECT_TRUE(finestra()->isVisible());
}

// A work table that cannot be made (a view stands in its name): the member
// raises the server's error and no window opens.
TEST_F(FinestraFatturazione, SenzaTabellaNessunaFinestra)
{
    conn->esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(TabellaFat));
    conn->esegui(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS NumeroLdv").arg(TabellaFat));
    EXPECT_NE(numeroErrore([&] { classe->MostraFrmFatturazioneInteri(); }), 0);
    EXPECT_FALSE(finestra());
    conn->esegui(QStringLiteral("DROP VIEW %1").arg(TabellaFat));
    apri();
    EXPECT_TRUE(finestra());
}

// Avvia without a client says so; a code that is no number is refused and the
// client chosen before stays the run's; an unknown number says so.
TEST_F(FinestraFatturazione, ControlliDelCliente)
{
    apri();
    messaggi.attendi(QStringLiteral("Selezionare il cliente"));
    clicca("cmdAvvia");
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Fatturazione"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);

    messaggi.attendi(QStringLiteral("Codice cliente errato o mancante."));
    codice(QStringLiteral("12a"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Fatturazione"));
    EXPECT_TRUE(barra().isEmpty());

    codice(QString::number(Cliente));
    EXPECT_EQ(barra(), QStringLiteral("CLIENTE 50"));
    messaggi.attendi(QStringLiteral("Codice cliente errato o mancante."));
    codice(QStringLiteral("12a"));
    EXPECT_EQ(barra(), QStringLiteral("CLIENTE 50"));

    messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    codice(QStringLiteral("999"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(barra(), QStringLiteral("CLIENTE 50"));

    // Nothing of client 999 in the period: the window stays, nothing changed.
    nota(1, "244", "0", "3", "800");
    messaggi.attendi(CorsaFattura::NessunMovimento);
    clicca("cmdAvvia");
    EXPECT_TRUE(finestra() && finestra()->isVisible());
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
}

// Counted: one simulated invoice whatever the copies, marked "XX - " and the
// day, with the lines and totals in decimal comma; then nothing of the run is
// left and the window is gone.
TEST_F(FinestraFatturazione, ConteggioStampatoUnaVolta)
{
    nota(1, "244", "0", "3", "800");
    nota(2, "80", "9.25", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    impostaStampa(QString(), QStringLiteral("2"));
    CatturaStampe cattura;
    apri();
    avvia(false);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    EXPECT_EQ(l.documento.titolo, QStringLiteral("Fattura"));
    EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    const QString testo = l.testo();
    for (const char *atteso : {"XX - 15/03/2024", "CLIENTE 50", "01/03/2024", "21,50", "18,00", "39,50", "25,75",
                               "46,00", "10,12", "111,25", "17,87", "129,12"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("DDT 7 - G"))) << testo.toStdString();

    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
    EXPECT_EQ(marcaGiacenza(7), 0);
}

// Issued on the CUPS queue named in StampanteFatture, two copies: two PDFs with
// the number, the client, the lines and the totals; the counter moved on, the
// notes and the record carry the invoice, the table is empty, the window gone.
TEST_F(FinestraFatturazione, EmissioneSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    const QString cliente = QStringLiteral("KOLVEXFT%1").arg(QRandomGenerator::global()->bounded(100000000));
    conn->esegui(QStringLiteral("UPDATE clien SET RagioneSociale = ? WHERE Codice = ?"), {cliente, Cliente});
    nota(1, "244", "0", "3", "800");
    nota(2, "80", "9.25", "0", "0");
    giacenza(7, 1, 150, "40", "6");
    impostaStampa(QStringLiteral("PDF"), QStringLiteral("2"));
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-1);
    apri();
    avvia(true);
    for (int copia = 1; copia <= 2; ++copia) {
        SCOPED_TRACE(copia);
        const QString testo = attendiTestoPdf(cliente, dal);
        ASSERT_FALSE(testo.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
        for (const char *atteso : {"58", "15/03/2024", "39,50", "25,75", "46,00", "111,25", "17,87", "129,12"})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("XX - "))) << testo.toStdString();
    }
    EXPECT_TRUE(attendiTestoPdf(cliente, dal, 3000).isEmpty());

    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
    const Recordset n = notaLetta(1);
    EXPECT_EQ(n.campo(QStringLiteral("LENRFT")).intero(), 58);
    EXPECT_EQ(n.campo(QStringLiteral("LETOIM")).decimale(), D("20"));
    EXPECT_EQ(marcaGiacenza(7), 58);
}

// "Anteprima stampa": the issued invoice is shown once, whatever the copies,
// and not sent to the printer.
TEST_F(FinestraFatturazione, AnteprimaUnaCopia)
{
    nota(1, "244", "0", "3", "800");
    impostaStampa(QString(), QStringLiteral("3"));
    CatturaStampe cattura;
    apri();
    avvia(true, true);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    EXPECT_TRUE(cattura.lavori()[0].testo().contains(QStringLiteral("58")));
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// Settings that could not print stop the issue before its commit: a printer
// that is not installed (482) or copies that are no whole number from 1 up;
// nothing is issued and the window stays.
TEST_F(FinestraFatturazione, StampaImpossibileNonEmette)
{
    nota(1, "244", "0", "3", "800");
    CatturaStampe cattura;
    const struct {
        const char *stampante;
        const char *copie;
        const char *inizio;
        Messaggi::Icona icona;
    } casi[] = {
        {"NessunaStampanteKolvex", "1", "482 - ", Messaggi::Icona::Nessuna},
        {"", "due", "Il numero di copie della fattura \"due\" non è valido", Messaggi::Icona::Informazione},
        {"", "0", "Il numero di copie della fattura \"0\" non è valido", Messaggi::Icona::Informazione},
    };
    apri();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.copie);
        impostaStampa(QString::fromLatin1(c.stampante), QString::fromLatin1(c.copie));
        messaggi.rispondi();
        avvia(true);
        EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QString::fromUtf8(c.inizio)))
            << messaggi.ultimo().testo.toStdString();
        EXPECT_EQ(messaggi.ultimo().icona, c.icona);
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Fatturazione"));
        ASSERT_TRUE(finestra());
        EXPECT_TRUE(finestra()->isVisible());
        EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
        EXPECT_EQ(notaLetta(1).campo(QStringLiteral("LENRFT")).intero(), 0);
        EXPECT_EQ(righeLavoro(), 0);
    }
    EXPECT_TRUE(cattura.lavori().empty());
}

// A print that fails after the commit leaves the invoice issued and offers to
// print it again from its lines, kept until printed.
TEST_F(FinestraFatturazione, RistampaDopoUnErrore)
{
    RICHIEDE_CODA_PDF();
    nota(1, "244", "0", "3", "800");
    impostaStampa(QStringLiteral("PDF"), QStringLiteral("1"));
    CatturaStampe buona;
    auto guasta = std::make_unique<CatturaStampe>();
    guasta->togliStampante(QStringLiteral("PDF"));
    apri();
    messaggi.rispondi();
    messaggi.attendi(QStringLiteral("La fattura n. 58 è stata emessa ma non stampata. Riprovare la stampa?"),
                     Messaggi::Risposta::Si, [&] {
                         EXPECT_EQ(righeLavoro(), 1);
                         guasta.reset();
                     });
    avvia(true);
    EXPECT_TRUE(messaggi.ricevuti()[0].testo.startsWith(QStringLiteral("482"))) << messaggi.ricevuti()[0].testo.toStdString();
    ASSERT_EQ(buona.lavori().size(), 1u);
    EXPECT_TRUE(buona.lavori()[0].testo().contains(QStringLiteral("58")));
    EXPECT_TRUE(chiusa());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 58);
}

// Annulla once the run has started hides the window; the run rolls back, says
// so, and the window goes, leaving nothing of the run.
TEST_F(FinestraFatturazione, AnnullaDuranteLaCorsa)
{
    nota(1, "244", "0", "3", "800");
    giacenza(7, 1, 150, "40", "6");
    CatturaStampe cattura;
    apri();
    bool nascosta = false;
    messaggi.attendi(CorsaFattura::Annullato, Messaggi::Risposta::OK, [&] { nascosta = !finestra()->isVisible(); });
    codice(QString::number(Cliente));
    clicca("optSimulazione1");
    QTimer::singleShot(0, finestra(), [this] { ProvaUi::clicca(c("cmdAnnulla")); });
    clicca("cmdAvvia");
    EXPECT_TRUE(nascosta);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Fatturazione"));
    EXPECT_TRUE(chiusa());
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(righeLavoro(), 0);
    EXPECT_EQ(marcaGiacenza(7), 0);
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
}

// While a run holds the workstation's table, another run is refused at once
// with its message and changes nothing.
TEST_F(FinestraFatturazione, UnaCorsaAllaVolta)
{
    nota(1, "244", "0", "3", "800");
    auto altra = contesto.connessioni().apriDaTenere();
    const QString blocco = TabellaFattura::Uso::nome(*altra);
    ASSERT_EQ(altra->scalare(QStringLiteral("SELECT GET_LOCK(?, 0)"), {blocco}).intero(), 1);
    apri();
    messaggi.rispondi();
    avvia(true);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("già in corso su questa postazione")))
        << messaggi.ultimo().testo.toStdString();
    EXPECT_TRUE(finestra() && finestra()->isVisible());
    EXPECT_EQ(Contatori::leggi(*conn, Contatori::Contatore::Fattura), 57);
    altra->scalare(QStringLiteral("SELECT RELEASE_LOCK(?)"), {blocco});
}

} // namespace
} // namespace fatturazione
