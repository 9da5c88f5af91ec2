/*
 * Drives the general-data window through its widgets, then reads the table with fresh queries, so
 * that a value shown on screen and a value stored are checked apart. The fixture seeds three
 * suppliers and a known carrier and branch before a test opens the window. Expected messages and
 * dialog handlers are registered before the click that raises them. The last test needs no window:
 * it calls the party search directly and checks how wrong input is refused.
 */
#include "aiuto_anagrafica.h"
#include "Contatori.h"
#include "DialoghiAttesi.h"
#include "frmRicercaVettore.h"
#include "frm_generale.h"
#include "ui/frmRicerca.h"

#include <QCheckBox>
#include <QLabel>

using namespace anagrafica;
using namespace ProvaUi;

namespace {

const QString Effettuato = QStringLiteral("Aggiornamento effettuato");
const QString Fallito = QStringLiteral("Impossibile aggiornare la tabella, controllare i valori immessi");

struct Generale : ProvaAnagrafica {
    DialoghiAttesi dialoghi;

    void SetUp() override
    {
        // Codes 7 and 9 share one name and differ by town, so a lookup by name could land on the
        // wrong supplier.
        conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale, Localita) VALUES "
                                   "(3, 'PRIMO VETTORE', 'BARI'), (7, 'TRASPORTI ROSSI SRL', 'ANCONA'), "
                                   "(9, 'TRASPORTI ROSSI SRL', 'BERGAMO')"));
        // Without a WHERE this sets whatever rows the table has; carrier 3 and branch 01 are the
        // values the tests start from.
        conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET CodVettore = 3, CodFiliale = '01'"));
    }
    // This member hides the base template of the same name, hence the qualified call inside.
    frm_generale *apriFinestra()
    {
        return ProvaAnagrafica::apriFinestra<frm_generale>(&IAnagrafica::ApriAnagraficaGenerale);
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; pass literals
    // from the tests.
    Valore riga(const char *colonna)
    {
        return conn.scalare(QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f WHERE idTabella = 8").arg(QLatin1String(colonna)));
    }
};

// "Cambia" takes the entry chosen, the second of two suppliers with one name included;
// "AGGIORNA" stores its code.
TEST_F(Generale, CambiaVettore)
{
    frm_generale *f = apriFinestra();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella dati Generali"));
    EXPECT_EQ(c<QLabel>(f, "lblCodVettore")->text(), QStringLiteral("3"));
    EXPECT_EQ(c<QLabel>(f, "lblNomeVettore")->text(), QStringLiteral("PRIMO VETTORE"));
    EXPECT_FALSE(c<QCheckBox>(f, "chkIntestazioneDistinte")->isEnabled());

    // The handler must be in place before cmdCambia is clicked. A failing ASSERT_EQ in it leaves
    // the lambda, not the test.
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ricerca Fornitore"));
        clicca(c<QRadioButton>(&d, "optLocalita"));
        fuoco(c(&d, "txtCerca"));
        // B finds BARI and BERGAMO but not ANCONA: row 1 is therefore code 9, while its namesake,
        // code 7, is not listed.
        sostituisci(QStringLiteral("B"));
        premi(Qt::Key_Return);
        auto *lista = c<QListWidget>(&d, "lstCerca");
        ASSERT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->item(1)->text(), QStringLiteral("TRASPORTI ROSSI SRL ---BERGAMO"));
        doppioClicRiga(lista, 1);
    });
    clicca(c<QPushButton>(f, "cmdCambia"));
    // The labels change at once; the row is checked after cmdAggiorna.
    EXPECT_EQ(c<QLabel>(f, "lblCodVettore")->text(), QStringLiteral("9"));
    EXPECT_EQ(c<QLabel>(f, "lblNomeVettore")->text(), QStringLiteral("TRASPORTI ROSSI SRL"));
    messaggi.attendi(Effettuato);
    clicca(c<QPushButton>(f, "cmdAggiorna"));
    EXPECT_EQ(riga("CodVettore").intero(), 9);
}

// Only the fields changed are written: a counter another workstation moved on stays; letters
// in a counter write nothing; ESCI writes nothing.
TEST_F(Generale, AggiornaSoloIlCambiato)
{
    frm_generale *f = apriFinestra();
    // The counter moves after the window has read its values, as if another workstation had issued
    // notes meanwhile. Set before opening, it would prove nothing.
    Contatori::imposta(conn, Contatori::Contatore::Ldv, 500);
    c(f, "txtCodFiliale")->setText(QStringLiteral("02"));
    messaggi.attendi(Effettuato);
    clicca(c<QPushButton>(f, "cmdAggiorna"));
    EXPECT_EQ(riga("CodFiliale").testo(), QStringLiteral("02"));
    // Saving the unedited box as well would have put the older number back over 500.
    EXPECT_EQ(riga("UltimoNumLDV").intero(), 500);

    // The box still shows the counter as it was read: edited, it is refused, nothing written.
    c(f, "txtUltimoNumLDV")->setText(QStringLiteral("600"));
    c(f, "txtCodFiliale")->setText(QStringLiteral("03"));
    messaggi.attendi(Fallito);
    clicca(c<QPushButton>(f, "cmdAggiorna"));
    EXPECT_EQ(riga("UltimoNumLDV").intero(), 500);
    // The save is all or nothing: branch 03 was valid, yet it is held back together with the
    // refused counter.
    EXPECT_EQ(riga("CodFiliale").testo(), QStringLiteral("02"));

    // Taking 600 back out leaves 12x as the cause of the next refusal; branch 03 is still pending
    // in its box.
    c(f, "txtUltimoNumLDV")->setText(QStringLiteral("0"));
    c(f, "txtUltimoNumGiacenza")->setText(QStringLiteral("12x"));
    messaggi.attendi(Fallito);
    clicca(c<QPushButton>(f, "cmdAggiorna"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(riga("CodFiliale").testo(), QStringLiteral("02"));
    EXPECT_EQ(riga("UltimoNumGiacenza").intero(), 0);
    // The refused text stays in the box, where it can be corrected.
    EXPECT_EQ(c(f, "txtUltimoNumGiacenza")->text(), QStringLiteral("12x"));

    // Branch 03 and 12x are still in the boxes here, so closing has edits to drop.
    clicca(c<QPushButton>(f, "cmdEsci"));
    attendi();
    EXPECT_EQ(riga("CodFiliale").testo(), QStringLiteral("02"));
    EXPECT_EQ(fini, 1);
}

// The automatic-coding switches show their counter boxes.
TEST_F(Generale, CaselleDellaCodifica)
{
    frm_generale *f = apriFinestra();
    EXPECT_FALSE(c(f, "txtUltimoCodVettore")->isVisible());
    clicca(c<QCheckBox>(f, "chkCodificaAutomaticaVettore"));
    EXPECT_TRUE(c(f, "txtUltimoCodVettore")->isVisible());
    // Unticked again, the carrier switch is back where it began before the client switch is tried
    // and saved.
    clicca(c<QCheckBox>(f, "chkCodificaAutomaticaVettore"));
    EXPECT_FALSE(c(f, "txtUltimoCodVettore")->isVisible());
    clicca(c<QCheckBox>(f, "chkCodificaAutomaticaCliente"));
    EXPECT_TRUE(c(f, "txtUltimoCodCliente")->isVisible());
    c(f, "txtUltimoCodCliente")->setText(QStringLiteral("40"));
    messaggi.attendi(Effettuato);
    clicca(c<QPushButton>(f, "cmdAggiorna"));
    EXPECT_EQ(riga("CodificaAutomaticaCliente").intero(), 1);
    EXPECT_EQ(riga("UltimoCodCliente").intero(), 40);
}

} // namespace

namespace {

// The library's party search checks the text as the shared dialog does, under this library's title.
TEST_F(Generale, RicercaVettoreControlli)
{
    struct Caso {
        const char *opzione, *testo;
        const char *inizio;  // the message begins so
    };
    // Letters in a code, ten digits where an Italian VAT number has eleven, and digits in a town.
    const Caso casi[] = {
        {"optCodice", "7x", "Bisogna inserire un valore numerico"},
        {"optIva", "0123456789", "Selezionando la ricerca per 'partita iva'"},
        {"optLocalita", "20100", "Selezionando la ricerca per 'Ragione Sociale'"},
    };
    for (const Caso &caso : casi) {
        messaggi.rispondi();
        dialoghi.gestisci(QStringLiteral("frmRicerca"), [&](QDialog &d) {
            clicca(c<QRadioButton>(&d, caso.opzione));
            fuoco(c(&d, "txtCerca"));
            sostituisci(QString::fromLatin1(caso.testo));
            premi(Qt::Key_Return);
            // Rejecting the dialog ends the search without a choice, hence the false expected
            // below.
            d.reject();
        });
        EXPECT_FALSE(frmRicercaVettore(ditta.contesto, 2));
        EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QString::fromUtf8(caso.inizio)))
            << messaggi.ultimo().testo.toStdString();
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Anagrafica"));
    }
}

} // namespace
