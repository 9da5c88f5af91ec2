// The management window "Consultazione Giacenza": the search and its
// messages, the refusal with its dialog and notice, the release order with its
// charges, the reprint.

#include "aiuto_finestra_giacenza.h"

#include "CatturaStampe.h"
#include "RegistraTarvix000.h"
#include "Sistema.h"
#include "frmRifiuto.h"
#include "ui/CampoData.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

// Note 1234 of 01/03/2025 held as record 7 of 01/03/2025 with its notice.
ChiaveGiacenza giacenzaDiProva(Connessione &conn, Giacenza g = {})
{
    const ChiaveLdv n = nota(conn, {.numero = 1234, .data = QDate(2025, 3, 1)});
    g.numero = 7;
    g.data = QDate(2025, 3, 1);
    g.nota = n;
    return inserisciGiacenza(conn, g);
}

// Types the number and the date and runs the search.
void cerca(FinestraGestione &f, const QString &numero, const QString &data)
{
    f.scrivi("txtNGiace", numero);
    f.scrivi("txtDataGiace", data);
    f.esci("txtFilialeGia");
    f.clicca("cmdRicGiac");
}

// The refusal dialog's answer: its date and reason, confirmed with OK.
DialoghiAttesi::Gestore rifiuto(const QString &data, const QString &motivo)
{
    return [data, motivo](QDialog &d) {
        ProvaUi::controllo<CampoData>(&d, QStringLiteral("txtDataRifiuto"))->impostaTesto(data);
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtMotivazione"))->setText(motivo);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOk")));
    };
}

} // namespace

// A search that finds nothing names number and date; a date typed before the
// number is emptied by leaving the number, and the search asks for it; a
// found record enables the actions, which emptying the window disables.
TEST(FinestraGestione, Ricerca)
{
    FinestraGestione f(QDate(2025, 3, 12));
    giacenzaDiProva(*f.ditta.conn, {.avvisi = "1", .dataAvviso = QDate(2025, 3, 11)});
    f.apri();
    EXPECT_EQ(f.finestra()->windowTitle(), QStringLiteral("Consultazione Giacenza"));
    EXPECT_FALSE(f.c<QPushButton>("cmdRicGiac")->isEnabled());
    f.messaggi.attendi(QStringLiteral("Giacenza: 17 del 03/03/2025 non trovata."));
    cerca(f, QStringLiteral("17"), QStringLiteral("03032025"));
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_FALSE(f.c<QPushButton>("cmdAvvisoGia")->isEnabled());

    f.scrivi("txtDataGiace", QStringLiteral("01032025"));
    f.esci("txtFilialeGia");
    EXPECT_TRUE(f.c<QPushButton>("cmdRicGiac")->hasFocus());
    f.scrivi("txtNGiace", QStringLiteral("7"));
    f.esci("txtFilialeGia");
    EXPECT_TRUE(f.c<CampoData>("txtDataGiace")->vuoto());
    f.messaggi.attendi(QStringLiteral("Manca la data della giacenza."));
    f.clicca("cmdRicGiac");

    cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
    EXPECT_EQ(f.messaggi.conteggio(), 2);
    EXPECT_EQ(f.c<QLabel>("lblNrGia")->text(), QStringLiteral("7"));
    EXPECT_EQ(f.e("txtFilSped")->text(), QStringLiteral("01"));
    EXPECT_EQ(f.barra("barFilSped"), QStringLiteral("SEDE DI MILANO"));
    EXPECT_EQ(f.e("txtDestinatario")->text(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(f.c<QComboBox>("cmbPorto")->currentText(), QStringLiteral("2 - ASSEGNATO"));
    EXPECT_EQ(f.c<QLabel>("lblDataAvviso")->text(), QStringLiteral("11/03/2025"));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("11"));
    EXPECT_EQ(f.finestra()->GiacenzaMostrata(), (ChiaveGiacenza{7, 2025}));
    for (const char *b : {"cmdAvvisoGia", "cmdBuonFine", "cmdRistampa"})
        EXPECT_TRUE(f.c<QPushButton>(b)->isEnabled()) << b;

    f.scrivi("txtNGiace", QStringLiteral("8"));
    f.esci("txtFilialeGia");
    EXPECT_TRUE(f.c<QLabel>("lblNrGia")->text().isEmpty());
    EXPECT_TRUE(f.e("txtDestinatario")->text().isEmpty());
    EXPECT_EQ(f.c<CampoData>("txtDataGia")->data(), QDate(2025, 3, 12));
    for (const char *b : {"cmdAvvisoGia", "cmdBuonFine", "cmdRistampa"})
        EXPECT_FALSE(f.c<QPushButton>(b)->isEnabled()) << b;
    EXPECT_FALSE(f.finestra()->GiacenzaMostrata());
    f.clicca("cmdEsci");
    EXPECT_EQ(f.fine->count(), 1);
}

// A refusal on the day after the last notice: the description gets the new
// line after CR LF, the count 2 and today's date, shown as yyyy-mm-dd, and the
// notice prints; on the notice's own day only the description is stored; a
// released record is refused before the dialog.
TEST(FinestraGestione, Rifiuto)
{
    const QString attesa = QStringLiteral("10/03/2025 - CHIUSO\r\n12/03/2025 - DESTINATARIO ASSENTE");
    struct Caso {
        QDate oggi;
        const char *avvisi;
        QDate data;
        const char *etichetta;
    };
    for (const Caso &c : {Caso{QDate(2025, 3, 12), "2", QDate(2025, 3, 12), "2025-03-12"},
                          Caso{QDate(2025, 3, 11), "1", QDate(2025, 3, 11), "11/03/2025"}}) {
        SCOPED_TRACE(c.etichetta);
        FinestraGestione f(c.oggi);
        const ChiaveGiacenza k =
            giacenzaDiProva(*f.ditta.conn, {.avvisi = "1", .dataAvviso = QDate(2025, 3, 11),
                                            .descrizione = QStringLiteral("10/03/2025 - CHIUSO")});
        f.apri();
        cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
        f.dialoghi.gestisci(QStringLiteral("frmRifiuto"),
                            rifiuto(QStringLiteral("12/03/2025"), QStringLiteral("DESTINATARIO ASSENTE")));
        f.clicca("cmdAvvisoGia");
        EXPECT_EQ(f.dialoghi.inAttesa(), 0);
        EXPECT_EQ(f.messaggi.conteggio(), 0);
        const Recordset r = leggiGiacenza(*f.ditta.conn, k);
        EXPECT_EQ(r["GIDES1"].testo(), attesa);
        EXPECT_EQ(r["GINRAV"].testo(), QString::fromLatin1(c.avvisi));
        EXPECT_EQ(r["GIDTAV"].data(), c.data);
        EXPECT_EQ(f.c<QLabel>("lblDataAvviso")->text(), QString::fromLatin1(c.etichetta));
        EXPECT_EQ(f.c<QPlainTextEdit>("txtDescGia")->toPlainText(),
                  QStringLiteral("10/03/2025 - CHIUSO\n12/03/2025 - DESTINATARIO ASSENTE"));
        ASSERT_EQ(stampeRegistrate().size(), 1u);
        EXPECT_EQ(stampeRegistrate().front().codice, IModuliStampa::AvvisoGiacenza);
        EXPECT_EQ(stampeRegistrate().front().documento, QStringLiteral("7_2025"));

        // The reprint prints again and stores nothing.
        f.clicca("cmdRistampa");
        EXPECT_EQ(stampeRegistrate().size(), 2u);
        EXPECT_EQ(leggiGiacenza(*f.ditta.conn, k)["GINRAV"].testo(), QString::fromLatin1(c.avvisi));
    }

    FinestraGestione f(QDate(2025, 3, 12));
    const ChiaveGiacenza k = giacenzaDiProva(
        *f.ditta.conn, {.avvisi = "1", .dataAvviso = QDate(2025, 3, 2), .buonFine = QDate(2025, 3, 5)});
    f.apri();
    cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
    EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("4"));
    f.messaggi.attendi(QStringLiteral("La giacenza risulta chiusa,in data: 05/03/2025."));
    f.clicca("cmdAvvisoGia");
    EXPECT_EQ(f.messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(f.messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_EQ(leggiGiacenza(*f.ditta.conn, k)["GINRAV"].testo(), QStringLiteral("1"));
    // A released record's notice is still reprinted.
    f.clicca("cmdRistampa");
    EXPECT_EQ(stampeRegistrate().size(), 1u);
}

// The refusal dialog keeps itself open on a bad date (its text selected) or an
// empty reason, each with its message; closed from its title bar with both
// given it confirms; "&Annulla" never does.
TEST(FinestraGestione, DialogoRifiuto)
{
    MessaggiAttesi messaggi;
    Sistema::impostaOggi(QDate(2025, 3, 12));
    {
        frmRifiuto r;
        r.show();
        auto *data = ProvaUi::controllo<CampoData>(&r, QStringLiteral("txtDataRifiuto"));
        auto *motivo = ProvaUi::controllo<QLineEdit>(&r, QStringLiteral("txtMotivazione"));
        EXPECT_EQ(data->data(), QDate(2025, 3, 12));
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Rifiuto Merce..."));
        data->impostaTesto(QStringLiteral("31/02/2025"));
        motivo->setText(QStringLiteral("ASSENTE"));
        messaggi.attendi(QStringLiteral("Data rifiuto non corretta."));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&r, QStringLiteral("cmdOk")));
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
        EXPECT_EQ(data->selectedText(), data->text());
        EXPECT_FALSE(r.Rifiuto);

        data->impostaTesto(QStringLiteral("10/03/2025"));
        motivo->clear();
        messaggi.attendi(QStringLiteral("Campo Motivazione Rifiuto non valorizzato."));
        r.close();
        EXPECT_TRUE(r.isVisible());
        EXPECT_FALSE(r.Rifiuto);

        motivo->setText(QStringLiteral("RIFIUTA IL PORTO"));
        r.close();
        EXPECT_FALSE(r.isVisible());
        EXPECT_TRUE(r.Rifiuto);
        EXPECT_EQ(r.DataRifiuto, QDate(2025, 3, 10));
        EXPECT_EQ(r.MotivoRifiuto, QStringLiteral("RIFIUTA IL PORTO"));
    }
    {
        frmRifiuto r;
        r.show();
        ProvaUi::controllo<QLineEdit>(&r, QStringLiteral("txtMotivazione"))->setText(QStringLiteral("ASSENTE"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&r, QStringLiteral("cmdAnnulla")));
        EXPECT_FALSE(r.isVisible());
        EXPECT_FALSE(r.Rifiuto);
    }
    EXPECT_EQ(messaggi.conteggio(), 2);
    Sistema::impostaOggi(std::nullopt);
}

// The release: refused without a notice; a record released on 06/03 and
// searched on 20/03 stores 5 days, keeps its date and gets the charge of its
// client's terms (30 + 2 days × 4,00), which the order prints with its total;
// "Dettaglio costi" "No" prints none of it; terms without a daily rate store
// nothing and say so once.
TEST(FinestraGestione, BuonFine)
{
    {
        FinestraGestione f(QDate(2025, 3, 20));
        giacenzaDiProva(*f.ditta.conn);
        f.apri();
        cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
        f.messaggi.attendi(QStringLiteral("Non è stato ancora emesso un avviso di giacenza."));
        f.clicca("cmdBuonFine");
        EXPECT_TRUE(stampeRegistrate().empty());
    }
    for (const bool costi : {true, false}) {
        SCOPED_TRACE(costi);
        FinestraGestione f(QDate(2025, 3, 20));
        stampe::RegistraTarvix000();
        Connessione &conn = *f.ditta.conn;
        const ChiaveGiacenza k = giacenzaDiProva(
            conn, {.avvisi = "1", .dataAvviso = QDate(2025, 3, 2), .buonFine = QDate(2025, 3, 6)});
        condizioni(conn, 100, "30", 3, "4");
        CatturaStampe cattura;
        f.apri();
        cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
        EXPECT_EQ(f.barra("barGiorniSosta"), QStringLiteral("5"));
        if (!costi)
            f.clicca("optCosti1");
        f.clicca("cmdBuonFine");
        EXPECT_EQ(f.messaggi.conteggio(), 0);
        const Recordset r = leggiGiacenza(conn, k);
        EXPECT_EQ(r["GIDTBF"].data(), QDate(2025, 3, 6));
        EXPECT_EQ(r["GIGGSO"].intero(), 5);
        EXPECT_EQ(r["GIIMGI"].decimale(), *Decimale::daTesto(u"8.00"));
        EXPECT_EQ(r["FissoGiacenza"].decimale(), *Decimale::daTesto(u"30.00"));
        EXPECT_EQ(f.c<QLabel>("lblDataBuonFine")->text(), QStringLiteral("06/03/2025"));
        ASSERT_EQ(cattura.lavori().size(), 1u);
        const QString testo = cattura.lavori()[0].testo();
        EXPECT_EQ(testo.contains(QStringLiteral("€ 38,00")), costi) << testo.toStdString();
        EXPECT_EQ(testo.contains(QStringLiteral("TOTALE")), costi);
        EXPECT_TRUE(testo.contains(QStringLiteral("06/03/2025"))) << testo.toStdString();
    }

    FinestraGestione f(QDate(2025, 3, 20));
    Connessione &conn = *f.ditta.conn;
    const ChiaveGiacenza k = giacenzaDiProva(conn, {.avvisi = "1", .dataAvviso = QDate(2025, 3, 2)});
    condizioni(conn, 100, "30", 3, "0");
    f.apri();
    cerca(f, QStringLiteral("7"), QStringLiteral("01032025"));
    f.messaggi.rispondi();
    f.clicca("cmdBuonFine");
    ASSERT_EQ(f.messaggi.conteggio(), 1);
    EXPECT_TRUE(f.messaggi.ultimo().testo.startsWith(QStringLiteral("513 - "))) << f.messaggi.ultimo().testo.toStdString();
    const Recordset r = leggiGiacenza(conn, k);
    EXPECT_TRUE(r["GIDTBF"].nullo());
    EXPECT_EQ(r["GIGGSO"].intero(), 0);
    EXPECT_EQ(r["FissoGiacenza"].decimale(), Decimale());
    EXPECT_TRUE(f.c<QLabel>("lblDataBuonFine")->text().isEmpty());
    EXPECT_TRUE(stampeRegistrate().empty());

    // With a daily rate the same record is released today.
    CondizioniFatturazione::aggiorna(conn, {QStringLiteral("C"), 100, QString()}, {"FATGIG"},
                                     {*Decimale::daTesto(u"4")});
    f.clicca("cmdBuonFine");
    EXPECT_EQ(f.c<QLabel>("lblDataBuonFine")->text(), QStringLiteral("20/03/2025"));
    EXPECT_EQ(leggiGiacenza(conn, k)["GIIMGI"].decimale(), *Decimale::daTesto(u"64.00"));
    EXPECT_EQ(stampeRegistrate().size(), 1u);
}
