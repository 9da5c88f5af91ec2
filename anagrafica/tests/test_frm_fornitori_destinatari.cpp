/*
 * Runs the supplier and consignee windows through entering, saving, searching and deleting, and
 * checks the messages and the stored rows. Both suites use the plain ProvaAnagrafica fixture, so a
 * test inserts the rows it needs before it opens its window. Expected messages are queued before
 * the click or the tab that raises them. The two windows differ in where a code comes from: a
 * supplier's is proposed from a counter, a consignee's is given by the database during the insert.
 */
#include "aiuto_anagrafica.h"
#include "Contatori.h"
#include "frmContatti.h"
#include "frm_destinatari.h"
#include "frm_fornitori.h"

#include <QCheckBox>
#include <QTableView>

using namespace anagrafica;
using namespace ProvaUi;
using Messaggi::Icona;
using Messaggi::Risposta;

namespace {

const QString Inserita = QStringLiteral("Anagrafica inserita correttamente.");
const QString Modificata = QStringLiteral("Anagrafica modificata correttamente.");
const QString Impossibile = QStringLiteral("Impossibile eliminare il record, operazione annullata");

using Fornitori = ProvaAnagrafica;
using Destinatari = ProvaAnagrafica;

// Automatic coding moves the suppliers' counter; a stored telex survives a save; a carrier
// named by a note is not deleted, another supplier goes with its contacts.
TEST_F(Fornitori, CodificaTelexEliminazione)
{
    // Suppliers have a coding flag and a counter of their own, so saving one must move 20 to 21
    // and leave the clients' counter at 0.
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET CodificaAutomaticaVettore = 1"));
    Contatori::imposta(conn, Contatori::Contatore::CodiceVettore, 20);
    conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale, Telex) VALUES (5, 'VETTORE UNO', 'TLX-77'), "
                               "(6, 'VETTORE DUE', '')"));
    conn.esegui(QStringLiteral("INSERT INTO contattiforni (Focodi, contatto) VALUES (5, 'A'), (6, 'B')"));
    // Through LECDVE the note names supplier 5; supplier 6 has a contact but no note.
    conn.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECDVE) VALUES ('01', 1, 2024, 5)"));
    auto *f = apriFinestra<frm_fornitori>(&IAnagrafica::ApriAnagraficaFornitori);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Anagrafica fornitori"));
    EXPECT_EQ(c<QRadioButton>(f, "optFornitore")->text(), QStringLiteral("cod.fornitore"));
    EXPECT_EQ(c<QCheckBox>(f, "chkFofloc")->text(), QStringLiteral("Corrispondente"));

    clicca(c<QPushButton>(f, "cmdInserisci"));
    // The contacts stay at hand while a new supplier is typed.
    EXPECT_TRUE(c<QPushButton>(f, "cmdContact")->isEnabled());
    c(f, "forags")->setText(QStringLiteral("NUOVO VETTORE SRL"));
    clicca(c<QCheckBox>(f, "chkFofloc"));
    messaggi.attendi(Inserita);
    clicca(c<QPushButton>(f, "cmdSalvaRec"));
    EXPECT_EQ(c(f, "focodi")->text(), QStringLiteral("21"));
    // The box is captioned Corrispondente but its value goes to the column FlagOccasionale.
    EXPECT_EQ(conta(QStringLiteral("SELECT FlagOccasionale FROM forni WHERE Codice = 21")), 1);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceVettore), 21);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 0);
    // The same button now leaves the entry, which opens the search again.
    clicca(c<QPushButton>(f, "cmdInserisci"));

    cerca(f, "optFornitore", QStringLiteral("5"));
    // Just the telephone is changed, so the telex read back must still be the stored TLX-77: an
    // update that wrote it as empty would lose it.
    c(f, "fotlf")->setText(QStringLiteral("045 123456"));
    messaggi.attendi(Modificata);
    clicca(c<QPushButton>(f, "cmdSalvaRec"));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Telex FROM forni WHERE Codice = 5")).testo(), QStringLiteral("TLX-77"));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Telefono FROM forni WHERE Codice = 5")).testo(),
              QStringLiteral("045 123456"));

    messaggi.attendi(QStringLiteral("Sei sicuro di voler eliminare il fornitore visualizzato"), Risposta::Si);
    // The question is answered first, then the refusal arrives, so the two are queued in that
    // order.
    messaggi.attendi(Impossibile);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM forni WHERE Codice = 5")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contattiforni WHERE Focodi = 5")), 1);

    cerca(f, "optFornitore", QStringLiteral("6"));
    messaggi.attendi(QStringLiteral("Sei sicuro di voler eliminare il fornitore visualizzato"), Risposta::Si);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM forni WHERE Codice = 6")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contattiforni WHERE Focodi = 6")), 0);
}

// The supplier's IBAN messages: one for coordinates that do not give it, one for missing coordinates.
TEST_F(Fornitori, MessaggiIban)
{
    auto *f = apriFinestra<frm_fornitori>(&IAnagrafica::ApriAnagraficaFornitori);
    clicca(c<QPushButton>(f, "cmdInserisci"));
    // Nothing is typed: the tab out of the last IBAN box with empty coordinates is enough to raise
    // the message.
    c(f, "txtIban6")->setFocus(Qt::TabFocusReason);
    messaggi.attendi(QStringLiteral("Codice Iban inesatto, Controllare il codice Iban."));
    tab();
    c(f, "foabi")->setText(QStringLiteral("02008"));
    c(f, "focab")->setText(QStringLiteral("01600"));
    c(f, "txtC_C")->setText(QStringLiteral("654321"));
    c(f, "txtCin")->setText(QStringLiteral("T"));
    // The coordinates give IT73, so IT00 cannot match. The two messages differ just in
    // punctuation, spacing and a capital, so their texts must be kept exactly as they are to tell
    // the cases apart.
    c(f, "txtIban0")->setText(QStringLiteral("IT00"));
    c(f, "txtIban6")->setFocus(Qt::TabFocusReason);
    messaggi.attendi(QStringLiteral("Codice Iban inesatto,controllare il codice Iban."));
    tab();
}

// A new consignee shows the code the database gave it; saving twice updates that consignee;
// deleting it takes its contacts.
TEST_F(Destinatari, NuovoModificaElimina)
{
    conn.esegui(QStringLiteral("INSERT INTO destinatari (RagioneSociale, Localita, DETLX) VALUES "
                               "('BETA SRL', 'PADOVA', 'TX1'), ('GAMMA SRL', 'PADOVA', '')"));
    auto *f = apriFinestra<frm_destinatari>(&IAnagrafica::ApriAnagraficaDestinatari);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Anagrafica Destinatari"));
    clicca(c<QPushButton>(f, "cmdInserisci"));
    // The code box is closed because the database assigns the code; the test reads it back by name
    // below.
    EXPECT_FALSE(c(f, "focodi")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(f, "cmdContact")->isEnabled());
    c(f, "forags")->setText(QStringLiteral("DELTA SNC"));
    c(f, "foindi")->setText(QStringLiteral("VIA PO 3"));
    messaggi.attendi(Inserita);
    clicca(c<QPushButton>(f, "cmdSalvaRec"));
    // conta reads a single value as a number, so here it yields the code itself and not a count.
    const qint64 codice = conta(QStringLiteral("SELECT Codice FROM destinatari WHERE RagioneSociale = 'DELTA SNC'"));
    EXPECT_EQ(c(f, "focodi")->text(), QString::number(codice));
    EXPECT_TRUE(c<QPushButton>(f, "cmdAltro")->isVisible());
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT DEINDI FROM destinatari WHERE Codice = ?"), {codice}).testo(),
              QStringLiteral("VIA PO 3"));

    // The second of a town search, saved twice.
    clicca(c<QPushButton>(f, "cmdInserisci"));
    cerca(f, "optLocalita", QStringLiteral("PAD"));
    // Row 1 is chosen next, so the list must hold both; PAD matches the town of the two rows from
    // the start of the test.
    ASSERT_EQ(voci(f).size(), 2);
    c<QListWidget>(f, "lstCerca")->setCurrentRow(1);
    EXPECT_EQ(c(f, "forags")->text(), QStringLiteral("GAMMA SRL"));
    // The second save must find the same consignee as the first. BETA SRL heads the list, so its
    // telephone, still empty below, shows that the update went by the chosen row and not by the
    // first.
    for (const char *telefono : {"049 1", "049 2"}) {
        c(f, "fotlf")->setText(QString::fromLatin1(telefono));
        messaggi.attendi(Modificata);
        clicca(c<QPushButton>(f, "cmdSalvaRec"));
        EXPECT_EQ(conn.scalare(QStringLiteral("SELECT DETLF FROM destinatari WHERE RagioneSociale = 'GAMMA SRL'")).testo(),
                  QString::fromLatin1(telefono));
    }
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT DETLF FROM destinatari WHERE RagioneSociale = 'BETA SRL'")).testo(),
              QString());

    // The code was chosen by the database, so it is looked up for the contacts and for the checks
    // after the delete.
    const qint64 gamma = conta(QStringLiteral("SELECT Codice FROM destinatari WHERE RagioneSociale = 'GAMMA SRL'"));
    conn.esegui(QStringLiteral("INSERT INTO contattidestinatari (IdDestinatari, contatto) VALUES (?, 'X'), (?, 'Y')"),
                {gamma, gamma});
    messaggi.attendi(QStringLiteral("Sei sicuro di voler eliminare il destinatario visualizzato"), Risposta::Si);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM destinatari WHERE Codice = ?"), {gamma}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contattidestinatari WHERE IdDestinatari = ?"), {gamma}), 0);
    // The deleted entry is gone from the search list, while the other remains.
    EXPECT_EQ(voci(f), QStringList{QStringLiteral("BETA SRL ---PADOVA")});
}

} // namespace
