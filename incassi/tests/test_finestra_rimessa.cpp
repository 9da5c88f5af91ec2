// The remittance and cancellation windows driven as the clerk drives them,
// the list printed by the report library the settings name (Tarvix000) as a
// preview captured to PDF.

#include "aiuto_finestre_incassi.h"

#include "frmAnnullaRimessa.h"
#include "frmRimessa.h"

#include "CatturaStampe.h"
#include "RegistraTarvix000.h"
#include "TabellaLavoro.h"
#include "ui/CampoData.h"

#include <QGroupBox>
#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

namespace {

const QDate Oggi(2025, 3, 20);
const QString Definitiva = QStringLiteral("Effettuare la stampa definitiva della rimessa?");

struct FinestraRimessa : ::testing::Test, FinestreIncassi {
    Connessione &conn = *ditta.conn;
    CatturaStampe cattura;

    FinestraRimessa() : FinestreIncassi(Oggi)
    {
        stampe::RegistraTarvix000();
        Contatori::imposta(conn, Contatori::Contatore::DistintaVersamento, 9);
    }

    frmRimessa *apri()
    {
        classe->RimessaContrassegni();
        ProvaUi::apri(finestra<frmRimessa>());
        return finestra<frmRimessa>();
    }
    // Client 100, the kind, the period typed; the client checked.
    void compila(const QString &tipo, const QString &dal, const QString &al)
    {
        scrivi<frmRimessa>("txtCodiceCli", QStringLiteral("100"));
        esci<frmRimessa>("cmbCodInc");
        scegli<frmRimessa>("cmbCodInc", tipo);
        c<frmRimessa, CampoData>("txtDataDa")->impostaTesto(dal);
        c<frmRimessa, CampoData>("txtDataAl")->impostaTesto(al);
    }
    QString testoStampato(size_t i) const { return cattura.lavori().at(i).testo(); }
    bool tabellaLavoro() { return TabellaLavoro::rimessa(ditta.contesto.PercorsoFileIni).esiste(conn); }
    Recordset stato(qint64 numero) { return leggi(conn, {QStringLiteral("01"), numero, 2025}, {"LENDVC", "LEDTVC", "LEFLSC"}); }
};

} // namespace

// Counter 9, two "In Cassa" notes of client 100 in the period. "No" prints the
// list and writes nothing; "Sì" numbers it 10 on both notes, dated today and
// sent on, the counter 10, no payment rows, no work table left, and prints the
// letter of the enclosed cheques; the window is emptied.
TEST_F(FinestraRimessa, InCassaAnteprimaPoiDefinitiva)
{
    nota(conn, {.numero = 1});
    nota(conn, {.numero = 2});
    apri();
    EXPECT_EQ(finestra<frmRimessa>()->windowTitle(), QStringLiteral("Rimessa contrassegni"));
    compila(QStringLiteral("In Cassa"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
    EXPECT_FALSE(c<frmRimessa>("fraDatiAssegno")->isEnabled());
    messaggi.attendi(Definitiva, Messaggi::Risposta::No);
    clicca<frmRimessa>("cmdRimessa");
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(stato(1)["LENDVC"].intero(), 0);
    EXPECT_EQ(contatore(conn), 9);
    EXPECT_FALSE(tabellaLavoro());
    EXPECT_TRUE(testoStampato(0).contains(QStringLiteral("ROSSI SPA"))) << testoStampato(0).toStdString();

    compila(QStringLiteral("In Cassa"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
    messaggi.attendi(Definitiva, Messaggi::Risposta::Si);
    clicca<frmRimessa>("cmdRimessa");
    EXPECT_EQ(messaggi.conteggio(), 2) << messaggi.testi().join(u'|').toStdString();
    for (qint64 n : {1, 2}) {
        const Recordset s = stato(n);
        EXPECT_EQ(s["LENDVC"].intero(), 10);
        EXPECT_EQ(s["LEDTVC"].data(), Oggi);
        EXPECT_EQ(s["LEFLSC"].intero(), 1);
    }
    EXPECT_EQ(contatore(conn), 10);
    EXPECT_EQ(righeContrassegni(conn), 0);
    EXPECT_FALSE(tabellaLavoro());
    ASSERT_EQ(cattura.lavori().size(), 2u);
    const QString testo = testoStampato(1);
    EXPECT_TRUE(testo.contains(
        QStringLiteral("In allegato vi trasmettiamo i sottoelencati assegni incassati per Vs. conto.")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("20/03/2025"))) << testo.toStdString();
    EXPECT_TRUE((c<frmRimessa, QLineEdit>("txtCodiceCli")->text().isEmpty()));
}

// Kind 3 with the firm's cheque "A123" on "BANCA ROSSA" for 1500,5: one payment
// row per note and the letter naming the cheque; cancelled from its window
// after a question, the notes are free again, the rows gone, and the next run
// takes number 11. An unknown remittance is reported not found.
TEST_F(FinestraRimessa, AssegnoDellaDittaPoiAnnullata)
{
    nota(conn, {.numero = 1, .codice = 3});
    nota(conn, {.numero = 2, .codice = 3});
    apri();
    compila(QStringLiteral("Invio ns assegno"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
    EXPECT_TRUE(c<frmRimessa>("fraDatiAssegno")->isEnabled());
    scrivi<frmRimessa>("txtRiferimento", QStringLiteral("A123"));
    scrivi<frmRimessa>("txtBanca", QStringLiteral("BANCA ROSSA"));
    scrivi<frmRimessa>("txtImportoAss", QStringLiteral("1500,5"));
    messaggi.attendi(Definitiva, Messaggi::Risposta::Si);
    clicca<frmRimessa>("cmdRimessa");
    EXPECT_EQ(ArchivioContrassegni::conta(conn, 10, Oggi), 2);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = testoStampato(0);
    for (const QString &atteso : {QStringLiteral("tratto su: BANCA ROSSA per l'importo di € 1.500,50"),
                                  QStringLiteral("Allegato n.1 assegno bancario"),
                                  QStringLiteral("In allegato vi trasmettiamo assegno/bonifico nr. A123")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    finestra<frmRimessa>()->close();
    ProvaUi::attendi();

    classe->AnnullaRimessaContrassegno();
    ProvaUi::apri(finestra<frmAnnullaRimessa>());
    EXPECT_EQ(finestra<frmAnnullaRimessa>()->windowTitle(), QStringLiteral("Annulla Rimessa contrassegni"));
    scrivi<frmAnnullaRimessa>("txtNum", QStringLiteral("10"));
    c<frmAnnullaRimessa, CampoData>("txtData")->impostaTesto(QStringLiteral("20/03/2025"));
    messaggi.attendi(QStringLiteral("Annullare la rimessa 10 del 20/03/2025?"), Messaggi::Risposta::No);
    clicca<frmAnnullaRimessa>("cmdAnnullaRimessa");
    EXPECT_EQ(stato(1)["LENDVC"].intero(), 10);
    messaggi.attendi(QStringLiteral("Annullare la rimessa 10 del 20/03/2025?"), Messaggi::Risposta::Si);
    messaggi.attendi(QStringLiteral("Rimessa contrassegni: 10 del 20/03/2025 annullata."));
    clicca<frmAnnullaRimessa>("cmdAnnullaRimessa");
    for (qint64 n : {1, 2}) {
        const Recordset s = stato(n);
        EXPECT_EQ(s["LENDVC"].intero(), 0);
        EXPECT_TRUE(s["LEDTVC"].nullo());
        EXPECT_EQ(s["LEFLSC"].intero(), 0);
    }
    EXPECT_EQ(righeContrassegni(conn), 0);
    EXPECT_TRUE((c<frmAnnullaRimessa, QLineEdit>("txtNum")->text().isEmpty()));

    scrivi<frmAnnullaRimessa>("txtNum", QStringLiteral("77"));
    c<frmAnnullaRimessa, CampoData>("txtData")->impostaTesto(QStringLiteral("20/03/2025"));
    messaggi.attendi(QStringLiteral("Annullare la rimessa 77 del 20/03/2025?"), Messaggi::Risposta::Si);
    messaggi.attendi(QStringLiteral("Rimessa contrassegni: 77 del 20/03/2025 non trovata."));
    clicca<frmAnnullaRimessa>("cmdAnnullaRimessa");
    EXPECT_EQ(messaggi.inAttesa(), 0);

    apri();
    compila(QStringLiteral("Invio ns assegno"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
    scrivi<frmRimessa>("txtImportoAss", QStringLiteral("10"));
    messaggi.attendi(Definitiva, Messaggi::Risposta::Si);
    clicca<frmRimessa>("cmdRimessa");
    EXPECT_EQ(stato(1)["LENDVC"].intero(), 11);
    EXPECT_EQ(contatore(conn), 11);
}

// February holds no collection: the message names the kind and the period,
// nothing is printed or written; kind 3 without an amount is refused before
// anything is selected.
TEST_F(FinestraRimessa, NessunIncassoEImportoMancante)
{
    nota(conn, {.numero = 1, .codice = 3});
    apri();
    compila(QStringLiteral("In Cassa"), QStringLiteral("01/02/2025"), QStringLiteral("28/02/2025"));
    messaggi.attendi(
        QStringLiteral("Non ci sono incassi di tipo: 'In Cassa' nel periodo dal 01/02/2025 al 28/02/2025."));
    clicca<frmRimessa>("cmdRimessa");
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Gestione incassi contrassegni"));
    compila(QStringLiteral("Invio ns assegno"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
    messaggi.attendi(QStringLiteral("Indicare l'importo dell'assegno o del bonifico."));
    clicca<frmRimessa>("cmdRimessa");
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(contatore(conn), 9);
    EXPECT_EQ(stato(1)["LENDVC"].intero(), 0);
}

// Typed values that cannot be used: a start date that is no date is refused
// as the box is left; a client code that is no number; a cancellation without
// a number or a date asks for them and touches nothing.
TEST_F(FinestraRimessa, ValoriNonUtilizzabili)
{
    nota(conn, {.numero = 1});
    ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 1, 2025}, {"LENDVC", "LEDTVC", "LEFLSC"}, {5, Oggi, 1});
    apri();
    scrivi<frmRimessa>("txtCodiceCli", QStringLiteral("1x"));
    messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    esci<frmRimessa>("cmbCodInc");
    EXPECT_EQ(messaggi.conteggio(), 1);
    compila(QStringLiteral("In Cassa"), {}, {});
    ProvaUi::fuoco(c<frmRimessa>("txtDataDa"));
    ProvaUi::attendi();
    ProvaUi::sostituisci(QStringLiteral("31022025"), c<frmRimessa>("txtDataDa"));
    messaggi.attendi(QStringLiteral("Controllare l'inserimento della data iniziale."));
    esci<frmRimessa>("txtDataAl");
    EXPECT_EQ(messaggi.conteggio(), 2) << messaggi.testi().join(u'|').toStdString();
    finestra<frmRimessa>()->close();
    ProvaUi::attendi();

    classe->AnnullaRimessaContrassegno();
    ProvaUi::apri(finestra<frmAnnullaRimessa>());
    for (const auto &[numero, data] : {std::pair{QStringLiteral("abc"), QStringLiteral("20/03/2025")},
                                       std::pair{QStringLiteral("5"), QString()}}) {
        scrivi<frmAnnullaRimessa>("txtNum", numero);
        c<frmAnnullaRimessa, CampoData>("txtData")->impostaTesto(data);
        messaggi.attendi(QStringLiteral("Indicare il numero e la data della rimessa da annullare."));
        clicca<frmAnnullaRimessa>("cmdAnnullaRimessa");
    }
    EXPECT_EQ(messaggi.inAttesa(), 0);
    EXPECT_EQ(stato(1)["LENDVC"].intero(), 5);
    EXPECT_EQ(stato(1)["LEFLSC"].intero(), 1);
}
