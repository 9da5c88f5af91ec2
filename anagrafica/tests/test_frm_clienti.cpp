/*
 * Drives the client window and its contacts window as a user would, by clicks, keys and focus
 * changes, and checks the widgets, the database rows and the messages shown. Tests open the window
 * through the fixture, find widgets by object name and queue the expected message, with the answer
 * to give, before the action that raises it. The button states are compared as one value, which
 * traces the window between searching, entering a new client and showing a stored one. The rows
 * written by SetUp are common ground: codes, list orders and counts in the tests depend on them.
 */
#include "aiuto_anagrafica.h"
#include "Contatori.h"
#include "frmContattiClienti.h"
#include "frm_clienti.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace anagrafica;
using namespace ProvaUi;
using Messaggi::Icona;
using Messaggi::Risposta;

namespace {

const QString Inserita = QStringLiteral("Anagrafica inserita correttamente.");
const QString Modificata = QStringLiteral("Anagrafica modificata correttamente.");
const QString DomandaElimina = QStringLiteral("Sei sicuro di voler eliminare il cliente visualizzato");
const QString EliminaImpossibile =
    QStringLiteral("Impossibile eliminare il cliente vi sono spedizioni assegnate a questo cliente.");

struct FinestraClienti : ProvaAnagrafica {
    void SetUp() override
    {
        // Codes 9 to 19 are free, so a counter at 7 gives 9. The towns VERONA, ROVERETO and
        // VERCELLI hold ver, and MILANO does not; adding a row changes the lists and counts the
        // tests expect.
        cliente(8, QStringLiteral("MARIO ROSSI SRL"), QStringLiteral("VERONA"), QStringLiteral("VR"));
        cliente(20, QStringLiteral("ALFA SNC"), QStringLiteral("ROVERETO"), QStringLiteral("TN"));
        cliente(21, QStringLiteral("ZETA SPA"), QStringLiteral("VERCELLI"), QStringLiteral("VC"));
        cliente(22, QStringLiteral("NERI & C."), QStringLiteral("MILANO"), QStringLiteral("MI"));
        // Client 8 alone gets these values, so moving from it to another client shows whether the
        // boxes are really emptied.
        conn.esegui(QStringLiteral("UPDATE clien SET Email = 'info@rossi.it', IBAN = 'IT73T0200801600000000654321', "
                                   "clFlOc = 1, CLSTAM = 2 WHERE Codice = 8"));
    }

    void cliente(qint64 codice, const QString &nome, const QString &localita, const QString &provincia)
    {
        conn.esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale, Localita, Provincia) VALUES (?, ?, ?, ?)"),
                    {codice, nome, localita, provincia});
    }
    // Hides the base template of the same name, hence the qualified call: unqualified, the name
    // would find this very function.
    frm_clienti *apriFinestra() { return ProvaAnagrafica::apriFinestra<frm_clienti>(&IAnagrafica::ApriAnagraficaClienti); }

    // Save, Delete, Contacts enabled; "Altro Record" shown; the caption of cmdInserisci.
    struct Pulsanti {
        // Filled by position, both in pulsanti() and in the values the tests write out, so
        // swapping two flags here changes what those values mean without a compile error.
        bool salva, elimina, contatti, altro;
        QString inserisci;
        bool operator==(const Pulsanti &) const = default;
    };
    Pulsanti pulsanti(QWidget *f)
    {
        // isVisible() is also false for a child of a window that is not shown, so the window must
        // be open when this is called.
        return {c<QPushButton>(f, "cmdSalvaRec")->isEnabled(), c<QPushButton>(f, "cmdElimina")->isEnabled(),
                c<QPushButton>(f, "cmdContact")->isEnabled(), c<QPushButton>(f, "cmdAltro")->isVisible(),
                c<QPushButton>(f, "cmdInserisci")->text()};
    }
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in the same
// namespace as the fixture; without it a failed comparison would print raw bytes.
void PrintTo(const FinestraClienti::Pulsanti &p, std::ostream *os)
{
    *os << "{salva " << p.salva << ", elimina " << p.elimina << ", contatti " << p.contatti << ", altro " << p.altro
        << ", " << p.inserisci.toStdString() << "}";
}

// The caption tells what a click on cmdInserisci will do: start a new client from the search, or
// go back to the search from an entry.
const QString NuovoRecord = QStringLiteral("&Nuovo Record");
const QString Ricerca = QStringLiteral("&Ricerca");

// One window however often it is asked for, its state kept; each close raises Fine once.
TEST_F(FinestraClienti, UnaFinestraEFineAllaChiusura)
{
    frm_clienti *f = apriFinestra();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Anagrafica clienti"));
    c(f, "txtCerca")->setText(QStringLiteral("ROS"));
    anagrafica->ApriAnagraficaClienti();
    EXPECT_EQ(libreriaAnagrafica().finestra<frm_clienti>(), f);
    EXPECT_EQ(c(f, "txtCerca")->text(), QStringLiteral("ROS"));
    EXPECT_EQ(QApplication::topLevelWidgets().count(f), 1);
    EXPECT_EQ(pulsanti(f), (Pulsanti{false, false, false, false, NuovoRecord}));
    EXPECT_FALSE(c(f, "focodi")->isEnabled());
    EXPECT_FALSE(c(f, "fotelex")->isVisible());

    clicca(c<QPushButton>(f, "cmd_uscita"));
    attendi();
    EXPECT_EQ(fini, 1);
    EXPECT_EQ(libreriaAnagrafica().finestra<frm_clienti>(), nullptr);

    // Releasing the class closes its windows.
    apriFinestra();
    anagrafica.reset();
    attendi();
    EXPECT_EQ(libreriaAnagrafica().finestra<frm_clienti>(), nullptr);
}

// Each activation puts the window on top and, while the search is open to
// typing, gives the focus to its box.
TEST_F(FinestraClienti, AttivazioneInPrimoPianoSullaRicerca)
{
    frm_clienti *f = apriFinestra();
    // A second window takes the activation, the focus goes to the exit button and the on-top flag
    // is dropped, so what is found after activateWindow() must come from the activation itself.
    QWidget altra;
    apri(&altra);
    fuoco(c<QPushButton>(f, "cmd_uscita"));
    ModuloPrincipale::FinestraInPrimoPiano(f, false);

    f->activateWindow();
    attendi();
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f->focusWidget(), c(f, "txtCerca"));
}

// Searches list their entries in their order; choosing one shows the client.
TEST_F(FinestraClienti, RicercheEMostraRecord)
{
    frm_clienti *f = apriFinestra();
    // Without the last argument the list runs from the text onwards by name, so M leaves out ALFA
    // SNC and takes in ZETA SPA.
    cerca(f, "optRagSoc", QStringLiteral("M"));
    EXPECT_EQ(voci(f), (QStringList{QStringLiteral("MARIO ROSSI SRL"), QStringLiteral("NERI & C."),
                                    QStringLiteral("ZETA SPA")}));
    EXPECT_EQ(c<QListWidget>(f, "lstCerca")->item(0)->data(Qt::UserRole).toLongLong(), 8);

    // With true the text may stand anywhere, so ROVERETO counts too. The order is by town, not by
    // the name that begins the entry.
    cerca(f, "optLocalita", QStringLiteral("ver"), true);
    EXPECT_EQ(voci(f), (QStringList{QStringLiteral("ALFA SNC ---ROVERETO"), QStringLiteral("ZETA SPA ---VERCELLI"),
                                    QStringLiteral("MARIO ROSSI SRL ---VERONA")}));
    c<QListWidget>(f, "lstCerca")->setCurrentRow(2);
    EXPECT_EQ(c(f, "forags")->text(), QStringLiteral("MARIO ROSSI SRL"));
    EXPECT_EQ(c(f, "focodi")->text(), QStringLiteral("8"));
    EXPECT_EQ(c(f, "txtEmail")->text(), QStringLiteral("info@rossi.it"));
    EXPECT_EQ(c(f, "txtIban0")->text(), QStringLiteral("IT73"));
    EXPECT_EQ(c(f, "txtIban6")->text(), QStringLiteral("321"));
    EXPECT_TRUE(c<QCheckBox>(f, "chkFofloc")->isChecked());
    EXPECT_TRUE(c<QRadioButton>(f, "optBollettino2")->isChecked());
    EXPECT_EQ(pulsanti(f), (Pulsanti{true, true, true, false, NuovoRecord}));

    // A client with null e-mail and IBAN, shown next, empties those boxes.
    c<QListWidget>(f, "lstCerca")->setCurrentRow(0);
    EXPECT_EQ(c(f, "txtEmail")->text(), QString());
    EXPECT_EQ(c(f, "txtIban0")->text(), QString());
    // CLSTAM picks the button by number, 2 for client 8; for client 20, whose insert left it out,
    // button 0 is chosen.
    EXPECT_TRUE(c<QRadioButton>(f, "optBollettino0")->isChecked());

    // A code search shows the client at once; a code with letters is refused.
    cerca(f, "optCliente", QStringLiteral("21"));
    EXPECT_EQ(c(f, "forags")->text(), QStringLiteral("ZETA SPA"));
    EXPECT_FALSE(c<QRadioButton>(f, "optInterna")->isEnabled());
    messaggi.attendi(QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si seleziona la "
                                    "ricerca per 'COD. CLIENTE' o per 'P.IVA'"));
    cerca(f, "optCliente", QStringLiteral("12a"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Informazione);
    EXPECT_EQ(c(f, "txtCerca")->text(), QString());
    messaggi.attendi(QStringLiteral("Nessuna occorrenza 'XYZ' trovata nel database"));
    // true matters here: a search from XYZ onwards would still list ZETA SPA and no message would
    // come.
    cerca(f, "optRagSoc", QStringLiteral("XYZ"), true);
}

// A new client with automatic coding, then "Altro Record" and back to search, the buttons
// as the state table says after each step; a shown client's save changes only its row.
TEST_F(FinestraClienti, NuovoClienteAutomatico)
{
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET CodificaAutomaticaCliente = 1"));
    Contatori::imposta(conn, Contatori::Contatore::CodiceCliente, 7);
    frm_clienti *f = apriFinestra();

    // Contacts stay off, as there is no stored client yet, and the code box is closed because the
    // code is assigned at the save.
    clicca(c<QPushButton>(f, "cmdInserisci"));
    EXPECT_EQ(pulsanti(f), (Pulsanti{true, true, false, false, Ricerca}));
    EXPECT_FALSE(c(f, "focodi")->isEnabled());
    EXPECT_FALSE(c(f, "txtCerca")->isEnabled());
    c(f, "forags")->setText(QStringLiteral("NUOVO TRASPORTI SRL"));
    c(f, "foprov")->setText(QStringLiteral("BO"));
    clicca(c<QCheckBox>(f, "chkFoFtCo"));
    clicca(c<QRadioButton>(f, "optBollettino3"));
    messaggi.attendi(Inserita);
    clicca(c<QPushButton>(f, "cmdSalvaRec"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Anagrafica"));
    // 8 is taken: the first free code above the counter.
    EXPECT_EQ(c(f, "focodi")->text(), QStringLiteral("9"));
    const Recordset salvato = conn.interroga(
        QStringLiteral("SELECT RagioneSociale, Provincia, clftco, CLSTAM, IBAN, Cin FROM clien WHERE Codice = 9"));
    ASSERT_EQ(salvato.conteggio(), 1);
    EXPECT_EQ(salvato[QStringLiteral("RagioneSociale")].testo(), QStringLiteral("NUOVO TRASPORTI SRL"));
    EXPECT_EQ(salvato[QStringLiteral("clftco")].intero(), 1);
    EXPECT_EQ(salvato[QStringLiteral("CLSTAM")].intero(), 3);
    EXPECT_EQ(salvato[QStringLiteral("IBAN")].testo(), QString());
    // The empty IBAN boxes must be stored as empty text, which this tells apart from null.
    EXPECT_FALSE(salvato[QStringLiteral("IBAN")].nullo());
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 9);
    // Save goes off after an insert, so a second click cannot store the client again, and Altro
    // Record appears for the next one.
    EXPECT_EQ(pulsanti(f), (Pulsanti{false, true, true, true, Ricerca}));

    clicca(c<QPushButton>(f, "cmdAltro"));
    EXPECT_EQ(pulsanti(f), (Pulsanti{true, true, true, false, Ricerca}));
    EXPECT_EQ(c(f, "forags")->text(), QString());

    clicca(c<QPushButton>(f, "cmdInserisci"));
    EXPECT_EQ(pulsanti(f), (Pulsanti{false, false, true, false, NuovoRecord}));
    EXPECT_TRUE(c<QRadioButton>(f, "optRagSoc")->isChecked());
    EXPECT_TRUE(c(f, "txtCerca")->isEnabled());

    cerca(f, "optCliente", QStringLiteral("20"));
    c(f, "foindi")->setText(QStringLiteral("VIA ROMA 1"));
    messaggi.attendi(Modificata);
    clicca(c<QPushButton>(f, "cmdSalvaRec"));
    // The count rules out other rows being changed; the next query tells that the one row is
    // client 20.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Indirizzo = 'VIA ROMA 1'")), 1);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Indirizzo FROM clien WHERE Codice = 20")).testo(),
              QStringLiteral("VIA ROMA 1"));
    // Save stays on after an update, unlike after an insert, so the shown client can be saved
    // again.
    EXPECT_EQ(pulsanti(f), (Pulsanti{true, true, true, false, NuovoRecord}));
}

// Manual coding: a taken code gives 601, a code with decimals the save's message, no code 602;
// nothing is stored.
TEST_F(FinestraClienti, CodiciRifiutati)
{
    frm_clienti *f = apriFinestra();
    clicca(c<QPushButton>(f, "cmdInserisci"));
    EXPECT_TRUE(c(f, "focodi")->isEnabled());
    c(f, "forags")->setText(QStringLiteral("DOPPIO SRL"));
    struct Caso {
        const char *codice;
        QString messaggio;
        Icona icona;
    };
    // 8 belongs to a client from SetUp. 12,5 fails as a whole number, and that error reaches the
    // user with its number 13 and the critical icon, while the other two have their own texts and
    // the information icon.
    const Caso casi[] = {
        {"8", QStringLiteral("Codice Cliente esistente; controllare il codice inserito."), Icona::Informazione},
        {"12,5", QStringLiteral("13 Tipo non corrispondente"), Icona::Critica},
        {"", QStringLiteral("Manca il codice cliente, controllare il codice inserito."), Icona::Informazione},
    };
    for (const Caso &caso : casi) {
        c(f, "focodi")->setText(QString::fromLatin1(caso.codice));
        messaggi.attendi(caso.messaggio);
        clicca(c<QPushButton>(f, "cmdSalvaRec"));
        EXPECT_EQ(messaggi.ultimo().icona, caso.icona) << caso.codice;
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien")), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE RagioneSociale = 'DOPPIO SRL'")), 0);
}

// The tax-code question: No keeps the cursor with the text selected. A wrong IBAN only warns.
TEST_F(FinestraClienti, ControlliDeiCampi)
{
    frm_clienti *f = apriFinestra();
    cerca(f, "optCliente", QStringLiteral("8"));
    QLineEdit *fisc = c(f, "fofisc");
    // QLineEdit selects its text when focus arrives by Tab, and the check runs when the cursor
    // leaves, so the test enters, types and tabs out.
    fuoco(fisc, Qt::TabFocusReason);
    sostituisci(QStringLiteral("RSSMRA80A01H501X"));
    messaggi.attendi(QStringLiteral("il codice fiscale risulta inesatto utilizzare il valore anche se non corretto?"),
                     Risposta::No);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), fisc);
    EXPECT_EQ(fisc->selectedText(), fisc->text());
    messaggi.attendi(QStringLiteral("il codice fiscale risulta inesatto utilizzare il valore anche se non corretto?"),
                     Risposta::Si);
    tab();
    EXPECT_NE(QApplication::focusWidget(), fisc);

    // Coordinates that match the IBAN shown pass; one digit changed warns, and the cursor moves on.
    c(f, "foabi")->setText(QStringLiteral("02008"));
    c(f, "focab")->setText(QStringLiteral("01600"));
    c(f, "txtC_C")->setText(QStringLiteral("654321"));
    c(f, "txtCin")->setText(QStringLiteral("T"));
    // The IBAN is tested on leaving its last box, and the account, though typed as 654321 without
    // its zeros, still agrees with the IBAN of client 8.
    QLineEdit *ultima = c(f, "txtIban6");
    fuoco(ultima, Qt::TabFocusReason);
    tab();
    EXPECT_NE(QApplication::focusWidget(), ultima);
    // Still the two tax-code questions, so the matching IBAN raised no message.
    EXPECT_EQ(messaggi.conteggio(), 2);
    fuoco(ultima, Qt::TabFocusReason);
    sostituisci(QStringLiteral("322"));
    messaggi.attendi(QStringLiteral("Codice Iban inesatto.Controllare il codice Iban"));
    tab();
    EXPECT_NE(QApplication::focusWidget(), ultima);

    // A wrong CIN warns on leaving the account box.
    c(f, "txtCin")->setText(QStringLiteral("X"));
    // The coordinates give T, as typed above, so X is wrong; here it is leaving the account box,
    // not the CIN box, that brings the warning.
    fuoco(c(f, "txtC_C"), Qt::TabFocusReason);
    messaggi.attendi(QStringLiteral("Codice Cin errato. Controllare l'inserimento del codice Cin"));
    tab();
}

// Delete with Yes takes the client and its contacts; a client a note names stays.
TEST_F(FinestraClienti, Elimina)
{
    conn.esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto) VALUES (20, 'A'), (21, 'B')"));
    // Client 21 has both a contact and a note, client 20 just a contact: the delete of 20 must
    // succeed and that of 21 be refused.
    conn.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI) VALUES ('01', 1, 2024, 21)"));
    frm_clienti *f = apriFinestra();
    cerca(f, "optRagSoc", QStringLiteral("A"));
    c<QListWidget>(f, "lstCerca")->setCurrentRow(0);  // ALFA SNC, 20
    messaggi.attendi(DomandaElimina, Risposta::No);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Codice = 20")), 1);

    messaggi.attendi(DomandaElimina, Risposta::Si);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Codice = 20")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 20")), 0);
    EXPECT_FALSE(voci(f).contains(QStringLiteral("ALFA SNC")));
    EXPECT_EQ(pulsanti(f), (Pulsanti{false, false, false, false, NuovoRecord}));

    cerca(f, "optCliente", QStringLiteral("21"));
    // One click raises two messages, the question and then the refusal, so both are queued in that
    // order beforehand.
    messaggi.attendi(DomandaElimina, Risposta::Si);
    messaggi.attendi(EliminaImpossibile);
    clicca(c<QPushButton>(f, "cmdElimina"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Codice = 21")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 21")), 1);
    EXPECT_EQ(c(f, "forags")->text(), QStringLiteral("ZETA SPA"));
}

// Contacts: a row is stored for the client at once, a typed cell after leaving its row; the
// window shown for another client lists that client's rows.
TEST_F(FinestraClienti, Contatti)
{
    // This row of client 21 must not appear when the window opens for client 8; it is listed
    // further down.
    conn.esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto) VALUES (21, 'BIANCHI')"));
    frm_clienti *f = apriFinestra();
    cerca(f, "optCliente", QStringLiteral("8"));
    clicca(c<QPushButton>(f, "cmdContact"));
    auto *contatti = libreriaAnagrafica().finestra<frmContattiClienti>();
    ASSERT_TRUE(contatti);
    apri(contatti);
    auto *griglia = c<QTableView>(contatti, "GrigliaDati");
    EXPECT_EQ(griglia->model()->rowCount(), 0);
    EXPECT_EQ(griglia->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Codice Cliente"));

    clicca(c<QPushButton>(contatti, "cmdInserisci"));
    clicca(c<QPushButton>(contatti, "cmdInserisci"));
    // Both rows are stored before anything is typed, with contatto still null; the cursor then
    // waits in the second row at column 2, the contatto column.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 8 AND contatto IS NULL")), 2);
    EXPECT_EQ(griglia->currentIndex().row(), 1);
    EXPECT_EQ(griglia->currentIndex().column(), 2);

    griglia->setCurrentIndex(griglia->model()->index(0, 3));
    griglia->edit(griglia->currentIndex());
    sostituisci(QStringLiteral("AUTISTA"));
    premi(Qt::Key_Down);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 8 AND mansione = 'AUTISTA'")),
              1);

    // No question is queued, as this window deletes at once: the message count further down is
    // still 0.
    clicca(c<QPushButton>(contatti, "cmdElimina"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 8")), 1);

    // Shown again for client 21 it lists 21's rows, and new rows go to 21.
    apri(f);
    cerca(f, "optCliente", QStringLiteral("21"));
    clicca(c<QPushButton>(f, "cmdContact"));
    // The same window is used again, so contatti and griglia stay valid; the model is asked for
    // anew through griglia instead of being kept.
    EXPECT_EQ(libreriaAnagrafica().finestra<frmContattiClienti>(), contatti);
    ASSERT_EQ(griglia->model()->rowCount(), 1);
    EXPECT_EQ(griglia->model()->data(griglia->model()->index(0, 2)).toString(), QStringLiteral("BIANCHI"));
    clicca(c<QPushButton>(contatti, "cmdInserisci"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 21")), 2);
    EXPECT_EQ(messaggi.conteggio(), 0);

    // A delete that fails (here the table is gone for a moment) is told; the row stays.
    conn.esegui(QStringLiteral("RENAME TABLE contatticlienti TO contatti_altrove"));
    griglia->setCurrentIndex(griglia->model()->index(0, 2));
    // Accepts the message without giving its text, which is then checked by its beginning, the
    // error number.
    messaggi.rispondi();
    clicca(c<QPushButton>(contatti, "cmdElimina"));
    // With the table renamed away the server answers with error 1146, table does not exist. The
    // name is put back before the checks, which read the table again.
    conn.esegui(QStringLiteral("RENAME TABLE contatti_altrove TO contatticlienti"));
    EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("1146 "))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Anagrafica"));
    EXPECT_EQ(griglia->model()->rowCount(), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 21")), 2);
}

} // namespace
