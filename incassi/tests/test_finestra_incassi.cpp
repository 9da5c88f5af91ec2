// The collection window: a preset note shown and its collections saved to the
// note shown, the entry checks in order, the amounts due and the kinds that
// open, the searches limited to the client.

#include "aiuto_finestre_incassi.h"

#include "frmIncassi.h"
#include "frmRicercaIncassi.h"

#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"

#include <QTableView>
#include <gtest/gtest.h>

using namespace incassi;
using namespace aiuto_incassi;

namespace {

using F = frmIncassi;

// Joins the googletest fixture to the shared helper, so each test starts with its own company,
// client 100 and branch 01. The short functions below look a control of frmIncassi up by name at
// each call, so they follow whichever window is open at that moment.
struct FinestraIncassi : ::testing::Test, FinestreIncassi {
    // Valid from the start: FinestreIncassi is a base class, so its company and connection exist
    // before this member is set.
    Connessione &conn = *ditta.conn;

    // Opens the window on a note of branch 01 and client 100, the way a caller of the class does.
    // The pointer is null if no window came up, which is why the tests assert on it before using
    // it.
    frmIncassi *preset(const QString &numero, const QString &data)
    {
        classe->MostraIncassiEXT(numero, data, QStringLiteral("01"), QStringLiteral("100"));
        ProvaUi::apri(finestra<F>());
        return finestra<F>();
    }
    frmIncassi *vuota()
    {
        classe->MostraIncassi();
        ProvaUi::apri(finestra<F>());
        return finestra<F>();
    }
    QLineEdit *e(const char *nome) const { return c<F, QLineEdit>(nome); }
    QComboBox *lista(const char *nome) const { return c<F, QComboBox>(nome); }
    QCheckBox *spunta(const char *nome) const { return c<F, QCheckBox>(nome); }
    CampoData *casellaData(const char *nome) const { return c<F, CampoData>(nome); }
    // Read as a Qt property by name: a control without that property also gives an empty string,
    // so a comparison with an empty caption cannot tell the two apart.
    QString barra(const char *nome) const { return c<F>(nome)->property("Caption").toString(); }
    QString etichetta(const char *nome) const { return c<F, QLabel>(nome)->text(); }
    // Sets the text without giving the box the focus, so nothing is checked or looked up yet; a
    // test that needs that must enter the box and leave it afterwards.
    void data(const char *nome, const QString &testo) { casellaData(nome)->impostaTesto(testo); }
    bool aperto(const char *importo) const { return c<F>(importo)->isEnabled(); }
};

// Note 501 of 01/03/2025, cash on delivery 75,30 due and nothing collected;
// advance and freight collect collected earlier.
ChiaveLdv notaDaIncassare(Connessione &conn)
{
    // What is not named here keeps the defaults of Nota: branch 01, client 100, 75.30 due. The key
    // is therefore 01 / 501 / 2025.
    const ChiaveLdv k = nota(conn, {.numero = 501, .incassato = QStringLiteral("0"), .codice = 0, .incasso = {}});
    // Starting values that the save test can tell from its own: collecting branch 01 becomes 02,
    // payment type 1 becomes 3 and the accounting flag 1 becomes 0, while the advance of 30 and
    // the freight of 15 must come through unchanged.
    ArchivioLdv().aggiorna(conn, k, {"LEIMAP", "LEFLIA", "LEINPA", "LEFLIP", "LEFLCO", "LEFINC", "LETPIN"},
                           {Decimale(30), QStringLiteral("1"), Decimale(15), QStringLiteral("2"), 1,
                            QStringLiteral("01"), QStringLiteral("1")});
    return k;
}

} // namespace

// MostraIncassiEXT shows note 501 with the client locked and the cash on
// delivery open. Branch "02", "Contanti", 75,30 by bank transfer and sent,
// 04/03/2025, accounting unticked, the note number retyped meanwhile: the
// shown note gets exactly those columns; the window keeps the keys and empties
// the collection.
TEST_F(FinestraIncassi, PresetESalvataggio)
{
    const ChiaveLdv k = notaDaIncassare(conn);
    // A real note under the number typed later; if Save went by the box instead of the note shown,
    // the amount would land here.
    const ChiaveLdv altra = nota(conn, {.numero = 999, .incassato = QStringLiteral("0"), .codice = 0, .incasso = {}});
    frmIncassi *f = preset(QStringLiteral("501"), QStringLiteral("01/03/2025"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Incasso contrassegni"));
    EXPECT_EQ(e("txtCodiceCli")->text(), QStringLiteral("100"));
    EXPECT_TRUE(e("txtCodiceCli")->isReadOnly());
    EXPECT_EQ(barra("barCliente"), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(e("txtLDV")->text(), QStringLiteral("501"));
    EXPECT_EQ(f->NotaMostrata(), k);
    EXPECT_EQ(etichetta("lblImpContr"), QStringLiteral("€ 75,30"));
    EXPECT_TRUE(aperto("txtIncContrassegno"));
    EXPECT_FALSE(aperto("txtIncAnticipata"));
    // The list shows the payment type stored on the note, LETPIN 1.
    EXPECT_EQ(lista("cmbIncassoCon")->currentText(), QStringLiteral("Conto Corrente"));

    scrivi<F>("txtFilInc", QStringLiteral("02"));
    scegli<F>("cmbIncassoCon", QStringLiteral("Contanti"));
    scrivi<F>("txtIncContrassegno", QStringLiteral("75,30"));
    scegli<F>("cmbCodIncContr", QStringLiteral("Bonifico Bancario"));
    spunta("chkInvioContr")->setChecked(true);
    spunta("chkPassCont")->setChecked(false);
    data("txtDataInc", QStringLiteral("04/03/2025"));
    // Overwrites the number in the box without loading that note, so box and shown note now
    // disagree.
    scrivi<F>("txtLDV", QStringLiteral("999"));
    // Scripted before the click, because the message appears while the click is being handled.
    messaggi.attendi(QStringLiteral("Salvataggio effettuato correttamente."));
    clicca<F>("cmdSalva");
    ASSERT_EQ(messaggi.conteggio(), 1) << messaggi.testi().join(u'|').toStdString();
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Gestione incassi contrassegni."));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);

    // Reads the changed columns together with those that must stay: the cheque's bank, number and
    // place, and the amounts and codes of the two kinds that were never opened.
    const Recordset r = leggi(conn, k, {"LEFINC", "LETPIN", "LEIMCS", "LEFLIC", "LEFLSC", "LEDTIN", "LEFLCO", "LEBAN",
                                        "LENRAS", "LEPIAZ", "LEIMAP", "LEFLIA", "LEINPA", "LEFLIP"});
    EXPECT_EQ(r["LEFINC"].testo(), QStringLiteral("02"));
    EXPECT_EQ(r["LETPIN"].testo(), QStringLiteral("3"));
    EXPECT_EQ(r["LEIMCS"].decimale(), *Decimale::daTesto(u"75.30"));
    // The value of "Bonifico Bancario" in the list of codes, the fifth entry counting from 0.
    EXPECT_EQ(r["LEFLIC"].testo(), QStringLiteral("4"));
    EXPECT_EQ(r["LEFLSC"].intero(), 1);
    EXPECT_EQ(r["LEDTIN"].data(), QDate(2025, 3, 4));
    EXPECT_EQ(r["LEFLCO"].intero(), 0);
    EXPECT_EQ(r["LEBAN"].testo(), QStringLiteral("BANCA VECCHIA"));
    EXPECT_EQ(r["LENRAS"].testo(), QStringLiteral("N0"));
    EXPECT_EQ(r["LEPIAZ"].testo(), QStringLiteral("ROMA"));
    EXPECT_EQ(r["LEIMAP"].decimale(), Decimale(30));
    EXPECT_EQ(r["LEFLIA"].testo(), QStringLiteral("1"));
    EXPECT_EQ(r["LEINPA"].decimale(), Decimale(15));
    EXPECT_EQ(r["LEFLIP"].testo(), QStringLiteral("2"));
    // The note whose number was retyped is still uncollected.
    EXPECT_EQ(leggi(conn, altra, {"LEIMCS"})["LEIMCS"].decimale(), Decimale(0));

    EXPECT_TRUE(e("txtIncContrassegno")->text().isEmpty());
    EXPECT_FALSE(aperto("txtIncContrassegno"));
    EXPECT_EQ(e("txtFiliale")->text(), QStringLiteral("01"));
    // The collecting branch goes back from the 02 just saved to 01, and the date on the next line
    // from 04/03 to the test's today, 20/03/2025.
    EXPECT_EQ(e("txtFilInc")->text(), QStringLiteral("01"));
    EXPECT_EQ(casellaData("txtDataInc")->data(), QDate(2025, 3, 20));
}

// The entry checks in their order, each with its message; all passing gives none.
TEST_F(FinestraIncassi, ControlliInOrdine)
{
    notaDaIncassare(conn);
    frmIncassi *f = preset(QStringLiteral("501"), QStringLiteral("01/03/2025"));
    ASSERT_NE(f, nullptr);
    // One step of the sequence: `prepara` alters the window as the previous step left it, and an
    // empty `messaggio` means the check must pass. The steps build on each other, so they cannot
    // be reordered or run alone.
    struct Caso {
        const char *descrizione;
        std::function<void()> prepara;
        QString messaggio;
    };
    // Fills the payment part in one go. An empty `con` selects nothing, index -1, and setting the
    // index in code sends no `activated` signal as a user's choice would.
    const auto pagamento = [this](const QString &con, const QString &banca, const QString &numero,
                                  const QString &piazza) {
        QComboBox *l = lista("cmbIncassoCon");
        l->setCurrentIndex(con.isEmpty() ? -1 : l->findText(con));
        e("txtBanca")->setText(banca);
        e("txtNrAssegno")->setText(numero);
        e("txtPiazza")->setText(piazza);
    };
    // Sets the cash on delivery with its code and the freight collect without one, and empties the
    // advance. An amount in `assegnato` is thus an amount whose code is missing.
    const auto importi = [this](const QString &contrassegno, int codice, const QString &assegnato) {
        e("txtIncContrassegno")->setText(contrassegno);
        e("txtIncAnticipata")->clear();
        lista("cmbCodIncContr")->setCurrentIndex(codice);
        e("txtIncAssegnato")->setText(assegnato);
        lista("cmbCodIncAssegnato")->setCurrentIndex(-1);
    };
    const QString ac = QStringLiteral("Assegno Circolare");
    // Each cheque step supplies one value more than the one before, so the next check in line is
    // the one that fails. From "nessun importo" on the payment is cash, which needs no cheque
    // details, and the amounts and the date are tried. The last two steps differ in what is
    // collected: 5 of freight with no code is refused, 10 of cash on delivery with code 1 passes.
    const std::vector<Caso> casi = {
        {"nessun incasso con", [&] { pagamento({}, {}, {}, {}); },
         QStringLiteral("Selezionare un valore dalla lista combinata:'Incasso con'.")},
        {"assegno senza banca", [&] { pagamento(ac, {}, {}, {}); },
         QStringLiteral("Indicare la banca di emissione dell'assegno.")},
        {"assegno senza numero", [&] { pagamento(ac, QStringLiteral("BANCA"), {}, {}); },
         QStringLiteral("Indicare il numero dell'assegno.")},
        {"assegno senza piazza", [&] { pagamento(ac, QStringLiteral("BANCA"), QStringLiteral("A1"), {}); },
         QStringLiteral("Indicare il luogo di emissione dell'assegno (piazza).")},
        {"nessun importo", [&] { pagamento(QStringLiteral("Contanti"), {}, {}, {}); importi({}, 0, {}); },
         QStringLiteral("Inserire il valore incassato.")},
        {"senza data", [&] { importi(QStringLiteral("10"), 1, {}); data("txtDataInc", {}); },
         QStringLiteral("indicare la data di incasso.")},
        {"porto assegnato senza codice", [&] { data("txtDataInc", QStringLiteral("04/03/2025")); importi({}, 0, QStringLiteral("5")); },
         QStringLiteral("Selezionare il codice incasso.")},
        {"tutto dato", [&] { importi(QStringLiteral("10"), 1, {}); }, QString()},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        caso.prepara();
        // The count runs over the whole test, so each step is measured from where it starts.
        const int prima = messaggi.conteggio();
        // The passing step scripts no message, and the count below must then stay unchanged.
        if (!caso.messaggio.isEmpty())
            messaggi.attendi(caso.messaggio);
        // Called directly and not through the Save button, so a step that passes stores nothing
        // and the note stays on the window for the next one.
        EXPECT_EQ(f->ControlloCampi(), caso.messaggio.isEmpty());
        // Exactly one message per failing step: the check stops at the first thing wrong even when
        // later ones are missing too.
        EXPECT_EQ(messaggi.conteggio(), prima + (caso.messaggio.isEmpty() ? 0 : 1));
        if (!caso.messaggio.isEmpty()) {
            EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Gestione Incassi contrassegni"));
            EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
        }
    }
}

// "Assegno Circolare" with bank, number, place and amounts empty: Save stops
// at the bank, and nothing is written.
TEST_F(FinestraIncassi, SalvataggioFermatoDalControllo)
{
    const ChiaveLdv k = notaDaIncassare(conn);
    preset(QStringLiteral("501"), QStringLiteral("01/03/2025"));
    scegli<F>("cmbIncassoCon", QStringLiteral("Assegno Circolare"));
    // The note carries a bank, number and place from its creation, so they are emptied explicitly.
    // The amounts are emptied as well: a message about the bank then shows that the cheque is
    // checked before them.
    for (const char *nome : {"txtBanca", "txtNrAssegno", "txtPiazza", "txtIncContrassegno", "txtIncAnticipata",
                             "txtIncAssegnato"})
        e(nome)->clear();
    messaggi.attendi(QStringLiteral("Indicare la banca di emissione dell'assegno."));
    clicca<F>("cmdSalva");
    EXPECT_EQ(messaggi.conteggio(), 1);
    // Still the type the note was created with, not that of the cheque chosen in the window.
    EXPECT_EQ(leggi(conn, k, {"LETPIN"})["LETPIN"].testo(), QStringLiteral("1"));
}

// The note shown deleted before Save: told so, nothing stored anywhere; an
// amount that is no number is told as its field's error, nothing stored.
TEST_F(FinestraIncassi, NotaSparitaEImportoErrato)
{
    const ChiaveLdv k = notaDaIncassare(conn);
    preset(QStringLiteral("501"), QStringLiteral("01/03/2025"));
    scegli<F>("cmbIncassoCon", QStringLiteral("Contanti"));
    // Passes as a filled amount but cannot be read as a number, so the error comes up when the
    // value is converted for saving.
    scrivi<F>("txtIncContrassegno", QStringLiteral("75,3x"));
    scegli<F>("cmbCodIncContr", QStringLiteral("In Cassa"));
    // Accepts the message whatever its text, as the test below asks just that it name the field.
    messaggi.rispondi();
    clicca<F>("cmdSalva");
    ASSERT_EQ(messaggi.conteggio(), 1);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Incasso contrass."))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Gestione incassi contrassegni"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    // The wrong entry stays in its box to be corrected, and the note on file keeps its 0.
    EXPECT_EQ(e("txtIncContrassegno")->text(), QStringLiteral("75,3x"));
    EXPECT_EQ(leggi(conn, k, {"LEIMCS"})["LEIMCS"].decimale(), Decimale(0));

    scrivi<F>("txtIncContrassegno", QStringLiteral("75,30"));
    // Removed directly in the database, behind the window, which still shows the note. The kind
    // and code chosen for the first attempt are still set, so correcting the amount is enough to
    // reach the write.
    ArchivioLdv().elimina(conn, k);
    messaggi.attendi(QStringLiteral("Lettera di vettura non presente in database."));
    clicca<F>("cmdSalva");
    EXPECT_EQ(messaggi.conteggio(), 2);
    // Looks over the whole table, so an amount written to some other note, or to one inserted
    // anew, would show up too.
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LEIMCS <> 0")).intero(), 0);
}

// Due 120,50 / 30 / 15,25 with 120,50 / 0 / 15,25 collected: the total still
// owed, the collected amounts and their codes, the remittance reference; the
// cash on delivery open, the others only after a click on their amount.
TEST_F(FinestraIncassi, ImportiDovutiETipiAperti)
{
    // Created with the cash on delivery fully collected: 120.50 due, 120.50 taken, code 2.
    const ChiaveLdv k = nota(conn, {.numero = 502, .contrassegno = QStringLiteral("120.50"),
                                    .incassato = QStringLiteral("120.50"), .codice = 2});
    // Adds an advance of 30 due with nothing collected, a freight collect of 15.25 taken in full
    // with code 4, the sent marks of the cash on delivery and the freight, and the remittance
    // number and date.
    ArchivioLdv().aggiorna(conn, k, {"LEANPC", "LEIMPA", "LEINPA", "LEFLIP", "LEFLSP", "LEFLSC", "LENDVC", "LEDTVC"},
                           {Decimale(30), *Decimale::daTesto(u"15.25"), *Decimale::daTesto(u"15.25"),
                            QStringLiteral("4"), 1, 1, 12, QDate(2009, 3, 3)});
    preset(QStringLiteral("502"), QStringLiteral("01/03/2025"));
    EXPECT_EQ(etichetta("lblImpContr"), QStringLiteral("€ 120,50"));
    EXPECT_EQ(etichetta("lblImpAnt"), QStringLiteral("€ 30,00"));
    EXPECT_EQ(etichetta("lblImpAssegnato"), QStringLiteral("€ 15,25"));
    // 120,50 + 30 + 15,25 makes 165,75 due; less the 135,75 collected, 30,00 is left, which is the
    // whole advance.
    EXPECT_EQ(etichetta("lblImpTot"), QStringLiteral("€ 30,00"));
    EXPECT_EQ(e("txtIncContrassegno")->text(), QStringLiteral("120,50"));
    EXPECT_EQ(lista("cmbCodIncContr")->currentText(), QStringLiteral("Invio assegno mitt."));
    EXPECT_TRUE(spunta("chkInvioContr")->isChecked());
    EXPECT_TRUE(e("txtIncAnticipata")->text().isEmpty());
    // With nothing collected on the advance its code is left unselected, not set to the empty
    // entry at index 0.
    EXPECT_EQ(lista("cmbCodIncAnt")->currentIndex(), -1);
    EXPECT_EQ(e("txtIncAssegnato")->text(), QStringLiteral("15,25"));
    EXPECT_EQ(lista("cmbCodIncAssegnato")->currentText(), QStringLiteral("Bonifico Bancario"));
    // Number and date of the remittance the note already belongs to, from LENDVC and LEDTVC.
    EXPECT_EQ(barra("barDistintaContr"), QStringLiteral("12 del 03/03/2009"));
    EXPECT_EQ(barra("barFattAssegnato"), QString());
    // The collection date stored on the note, not the test's today, which an empty collection
    // gets.
    EXPECT_EQ(casellaData("txtDataInc")->data(), QDate(2025, 3, 4));

    EXPECT_TRUE(aperto("txtIncContrassegno"));
    EXPECT_FALSE(aperto("txtIncAnticipata"));
    EXPECT_FALSE(aperto("cmbCodIncAssegnato"));
    // A click on the amount due opens that kind's controls together, the amount as well as its
    // sent mark; the freight collect stays closed until its own label is clicked.
    clicca<F>("lblImpAnt");
    EXPECT_TRUE(aperto("txtIncAnticipata"));
    EXPECT_TRUE(aperto("chkInvioAnticipata"));
    EXPECT_FALSE(aperto("txtIncAssegnato"));
    clicca<F>("lblImpAssegnato");
    EXPECT_TRUE(aperto("cmbCodIncAssegnato"));
}

// The client box: a code that is no number, then one of no client; the
// client found is locked.
TEST_F(FinestraIncassi, ControlloCliente)
{
    vuota();
    scrivi<F>("txtCodiceCli", QStringLiteral("abc"));
    messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    // Moving the focus away is what runs the check of the client box, so the message has to be
    // scripted first.
    esci<F>("txtRiferimento");
    EXPECT_EQ(messaggi.conteggio(), 1);
    scrivi<F>("txtCodiceCli", QStringLiteral("999"));
    messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    esci<F>("txtRiferimento");
    ASSERT_EQ(messaggi.conteggio(), 2);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    // After both failures the box can still be edited, so another code can be typed.
    EXPECT_FALSE(e("txtCodiceCli")->isReadOnly());
    scrivi<F>("txtCodiceCli", QStringLiteral("100"));
    esci<F>("txtRiferimento");
    // The count has not moved: finding the client gives no message, and from here on the code is
    // locked.
    EXPECT_EQ(messaggi.conteggio(), 2);
    EXPECT_TRUE(e("txtCodiceCli")->isReadOnly());
    EXPECT_EQ(barra("barCliente"), QStringLiteral("ROSSI SPA"));
}

// F12 in the reference lists only the client's notes of the branch whose
// reference holds the text, the latest reference date first, with their
// collection state; the row chosen is
// loaded by its full key. A reference and date typed whole show the note at
// once; a reference not found opens the list of the notes from it on.
TEST_F(FinestraIncassi, Ricerche)
{
    cliente(conn, 200, QStringLiteral("BIANCHI SRL"));
    // References 145 and 4501 both contain the text "45" searched for below, at different
    // positions.
    nota(conn, {.numero = 601, .data = QDate(2025, 3, 1), .riferimento = QStringLiteral("145"), .codice = 2});
    const ChiaveLdv scelta =
        nota(conn, {.numero = 602, .data = QDate(2025, 3, 2), .riferimento = QStringLiteral("4501"), .codice = 3});
    // These three must stay out, each for a single reason: 603 does not contain the text, 604
    // belongs to another client, 605 to another branch.
    nota(conn, {.numero = 603, .riferimento = QStringLiteral("999")});
    nota(conn, {.numero = 604, .cliente = 200, .riferimento = QStringLiteral("145")});
    nota(conn, {.filiale = QStringLiteral("02"), .numero = 605, .riferimento = QStringLiteral("145")});
    // Marks 601 as sent on, which adds "-inviato" to its state in the list.
    ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 601, 2025}, {"LEFLSC"}, {1});
    vuota();
    scrivi<F>("txtCodiceCli", QStringLiteral("100"));
    // Leaving the box confirms the client, to whom the searches below are limited.
    esci<F>("txtRiferimento");
    scrivi<F>("txtRiferimento", QStringLiteral("45"));

    QStringList elencati, stati;
    // Registered before the key is pressed, since the dialog is modal and F12 does not return
    // until it closes. The handler reads the grid while the dialog is up, then chooses a row.
    dialoghi.gestisci(QStringLiteral("frmRicercaIncassi"), [&](QDialog &d) {
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"));
        for (int r = 0; r < griglia->model()->rowCount(); ++r) {
            // In this list the note number is in column 9 and the collection state in column 4.
            elencati << griglia->model()->index(r, 9).data().toString();
            stati << griglia->model()->index(r, 4).data().toString();
        }
        // Clicks the second row and then the first, so the result shows that the last row clicked
        // is the one taken.
        ProvaUi::cliccaRiga(griglia, 1);
        ProvaUi::cliccaRiga(griglia, 0);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    ProvaUi::premi(Qt::Key_F12, Qt::NoModifier, e("txtRiferimento"));
    ProvaUi::attendi();
    // Nothing left waiting proves that the dialog did open and its handler ran.
    EXPECT_EQ(dialoghi.inAttesa(), 0);
    // 602 comes first because its reference date, the same as the note's, is 02/03 against 01/03
    // for 601.
    EXPECT_EQ(elencati, (QStringList{QStringLiteral("602"), QStringLiteral("601")}));
    EXPECT_EQ(stati, (QStringList{QStringLiteral("Ns.Ass."), QStringLiteral("Ass.Mitt.-inviato")}));
    EXPECT_EQ(finestra<F>()->NotaMostrata(), scelta);
    EXPECT_EQ(e("txtRiferimento")->text(), QStringLiteral("4501"));

    scrivi<F>("txtRiferimento", QStringLiteral("145"));
    data("txtDataRif", QStringLiteral("01/03/2025"));
    // The date was set without focus, so the box is entered here; leaving it on the next line
    // starts the lookup by reference and date.
    ProvaUi::fuoco(c<F>("txtDataRif"));
    esci<F>("txtFilInc");
    // Found with no dialog, although 604 and 605 have the same reference and date: client and
    // branch decide between them.
    EXPECT_EQ(finestra<F>()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 601, 2025}));

    // Not found: the client's notes of the branch from the reference on, of
    // the reference date's year, with the bordereau mark.
    ArchivioLdv().aggiorna(conn, {QStringLiteral("01"), 603, 2025}, {"LEFLBC"}, {QStringLiteral("True")});
    // Its reference 800 comes after 500, but the note is of 2024 while the date typed below is of
    // 2025, so it must not be listed.
    nota(conn, {.numero = 606, .data = QDate(2024, 5, 5), .riferimento = QStringLiteral("800")});
    QStringList bordero;
    elencati.clear();
    dialoghi.gestisci(QStringLiteral("frmRicercaIncassi"), [&](QDialog &d) {
        // The list from a reference on has other columns: the note number in column 0 and the
        // bordereau mark in column 1.
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("Griglia"));
        for (int r = 0; r < griglia->model()->rowCount(); ++r) {
            elencati << griglia->model()->index(r, 0).data().toString();
            bordero << griglia->model()->index(r, 1).data().toString();
        }
        // Pressed without clicking a row: the single row listed is taken.
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdSeleziona")));
    });
    scrivi<F>("txtRiferimento", QStringLiteral("500"));
    data("txtDataRif", QStringLiteral("01/03/2025"));
    ProvaUi::fuoco(c<F>("txtDataRif"));
    esci<F>("txtFilInc");
    EXPECT_EQ(dialoghi.inAttesa(), 0);
    // References compare as text: "999" follows "500", while "4501" comes before it although 4501
    // is the larger number, so 602 is left out.
    EXPECT_EQ(elencati, QStringList{QStringLiteral("603")});
    EXPECT_EQ(bordero, QStringList{QStringLiteral("*")});
    EXPECT_EQ(finestra<F>()->NotaMostrata(), (ChiaveLdv{QStringLiteral("01"), 603, 2025}));

    // Leaves the list without choosing, to see what the window does with the note it was showing.
    dialoghi.gestisci(QStringLiteral("frmRicercaIncassi"), [](QDialog &d) {
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdEsci")));
    });
    scrivi<F>("txtRiferimento", QStringLiteral("A"));
    data("txtDataRif", QStringLiteral("01/03/2025"));
    ProvaUi::fuoco(c<F>("txtDataRif"));
    esci<F>("txtFilInc");
    // Note 603 was on the window until now; a search left without a choice shows no note, instead
    // of keeping the old one under the new reference.
    EXPECT_EQ(finestra<F>()->NotaMostrata(), std::nullopt);
}
