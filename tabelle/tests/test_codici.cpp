/*
 * Drives the code-table windows through their own buttons and boxes, then reads the tables with
 * ditta.conn, so a check sees what was stored and not what the screen shows. A test opens a window
 * by a member of CTabelleRedizovov, picks it up from libreriaTabelle() and works on it with the
 * fixture's helpers. Expected messages and dialog handlers are registered before the click that
 * raises them, since the checks follow straight after that click. The list of open windows belongs
 * to the library, not to one object, so a test that relies on its size or order must let earlier
 * windows finish closing.
 */
#include "AiutiProve.h"
#include "CTabelleRedizovov.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "frmCodiceRegioni.h"
#include "frmCodici.h"
#include "ui/AdvancedBar.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

// The refusal shared by payment codes, zones and regions; a test hands it to messaggi.attendi just
// before pressing Elimina on a code in use.
const QString Correlati = QStringLiteral("Impossibile eliminare il record, esistono record correlati in altre tabelle");

// GoogleTest builds a new fixture for every test, so rows added, changed or deleted in one test do
// not carry over through these members.
class Codici : public ::testing::Test
{
protected:
    // The path is given once through classe. UnaFinestraPerMembro opens its windows through a
    // second object and sets no path on it.
    void SetUp() override { classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase); }

    // The window the member opens, shown.
    template<class F> F *mostra(void (CTabelleRedizovov::*membro)())
    {
        (classe.*membro)();
        // The member returns nothing, so the window is looked up by its type among the open ones.
        F *f = libreriaTabelle().finestra<F>();
        if (f)
            apri(f);
        // Null goes back to the caller, which stops with ASSERT_TRUE; the ASSERT macros work only
        // in functions returning void, so the check cannot be made here.
        return f;
    }

    static QLineEdit *casella(QWidget *f, const char *nome) { return controllo<QLineEdit>(f, QString::fromLatin1(nome)); }
    static QPushButton *pulsante(QWidget *f, const char *nome)
    {
        return controllo<QPushButton>(f, QString::fromLatin1(nome));
    }
    static void scrivi(QWidget *f, const char *nome, const QString &testo)
    {
        // The focus moves before the text is replaced, so the box typed in earlier loses it first,
        // as when a user tabs from box to box.
        fuoco(casella(f, nome), Qt::TabFocusReason);
        sostituisci(testo, casella(f, nome));
    }
    // The paging buttons are QToolButton, not QPushButton, and controllo looks up by type as well
    // as name, so pulsante cannot serve for them.
    static void pagina(QWidget *f, const char *nome) { clicca(controllo<QToolButton>(f, QString::fromLatin1(nome))); }

    QString descrizione(const QString &tabella, const QString &codice)
    {
        // A placeholder cannot stand for a table name, so the name is put into the text with arg
        // and only the code is bound. Tables come from literals in the tests.
        return ditta.conn->scalare(QStringLiteral("SELECT Descrizione FROM %1 WHERE Codice = ?").arg(tabella), {codice})
            .testo();
    }
    qint64 quanti(const QString &tabella, const QString &codice)
    {
        // Counting tells a missing row from one whose description is empty, which descrizione
        // could not do.
        return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codice = ?").arg(tabella), {codice})
            .intero();
    }

    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    // Declared last and so destroyed first, while the database and the message and dialog helpers
    // still exist.
    CTabelleRedizovov classe;
};

// Every code-table window on an empty table opens with its editing group off; Inserisci turns it
// on with the code editable and Inserisci off.
TEST_F(Codici, TabellaVuotaEInserisci)
{
    // One window to try: the member that opens it, the table it edits and its title. Regions are
    // not in the list because their window edits in a grid and is tried in RegioniInGriglia.
    struct Caso {
        void (CTabelleRedizovov::*membro)();
        const char *tabella;
        const char *titolo;
    };
    const Caso casi[] = {
        {&CTabelleRedizovov::MostraCodiciTariffa, "tipofatturazione", "Inserisci Modifica codici tariffa..."},
        {&CTabelleRedizovov::MostraCodiciPagamento, "codicipagamento", "Inserisci Modifica codici Pagamento..."},
        {&CTabelleRedizovov::MostraCodiciZona, "codicizona", "Inserisci Modifica codici Zona..."},
        {&CTabelleRedizovov::MostraTabellaFiliali, "filiali", "Tabella Filiali"},
        {&CTabelleRedizovov::MostraCodiciCap, "codicicap", "Tabella codici CAP"},
    };
    for (const Caso &c : casi) {
        // The test database comes with rows (payment codes start at B30), so the table is emptied
        // before the window opens and reads it.
        ditta.conn->esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.tabella)));
        (classe.*c.membro)();
        // The windows have different types, so the first open one is taken as a plain QWidget.
        // value(0) gives null on an empty list, which the ASSERT below turns into a clear failure.
        QWidget *f = libreriaTabelle().finestreAperte().value(0);
        ASSERT_TRUE(f) << c.tabella;
        apri(f);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_FALSE(casella(f, "txtCodice")->isEnabled()) << c.tabella;
        EXPECT_FALSE(casella(f, "txtDescrizione")->isEnabled()) << c.tabella;
        clicca(pulsante(f, "cmdInserisci"));
        EXPECT_TRUE(casella(f, "txtCodice")->isEnabled()) << c.tabella;
        EXPECT_FALSE(casella(f, "txtCodice")->isReadOnly()) << c.tabella;
        EXPECT_TRUE(casella(f, "txtDescrizione")->isEnabled()) << c.tabella;
        EXPECT_FALSE(pulsante(f, "cmdInserisci")->isEnabled()) << c.tabella;
        f->close();
        // The closing must be over before the next round, or value(0) could return this window
        // instead of the new one.
        attendi();
    }
}

// A new payment code is stored with its values and check boxes; one taken already gives the
// duplicate message and stays being entered; letters in a number box give that box's message and
// store nothing.
TEST_F(Codici, SalvaDuplicatoENumeri)
{
    auto *f = mostra<frmCodiciPagamento>(&CTabelleRedizovov::MostraCodiciPagamento);
    ASSERT_TRUE(f);
    // The code of a stored row is read-only; it can be typed only while a new row is being
    // entered.
    EXPECT_TRUE(casella(f, "txtCodice")->isReadOnly());
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("B30"));

    clicca(pulsante(f, "cmdInserisci"));
    // B30, the row just left, has this box ticked, so a clear box shows that the new row starts
    // from its own values and not from the previous ones.
    EXPECT_FALSE(controllo<QCheckBox>(f, QStringLiteral("chkFM"))->isChecked());
    // RD is already in the table, so this save must be refused.
    scrivi(f, "txtCodice", QStringLiteral("RD"));
    scrivi(f, "txtDescrizione", QStringLiteral("DOPPIO"));
    messaggi.attendi(QStringLiteral("Indice della tabella duplicato, inserire un nuovo indice"));
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Tabelle"));
    // Both states belong to entering: Inserisci stays off and the code stays editable, so the user
    // can correct the code and save again.
    EXPECT_FALSE(pulsante(f, "cmdInserisci")->isEnabled());
    EXPECT_FALSE(casella(f, "txtCodice")->isReadOnly());
    // The refused save has not overwritten the stored RD with "DOPPIO".
    EXPECT_EQ(descrizione(QStringLiteral("codicipagamento"), QStringLiteral("RD")), QStringLiteral("RIMESSA DIRETTA"));

    // Only the code is changed. The description "DOPPIO" is not typed again, and its presence in
    // the stored row at the end shows that refused saves keep what was typed.
    scrivi(f, "txtCodice", QStringLiteral("ZZ"));
    scrivi(f, "txtScontoPerc", QStringLiteral("tre"));
    messaggi.rispondi();
    clicca(pulsante(f, "cmdSalva"));
    // Only the part naming the field is compared, which is what tells the user the box to correct.
    EXPECT_TRUE(messaggi.ultimo().testo.contains(QStringLiteral("Sconto in %"))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(quanti(QStringLiteral("codicipagamento"), QStringLiteral("ZZ")), 0);

    // The decimal comma is the Italian form; the check below reads "2,5" by the same rule and
    // compares numbers, so trailing zeros do not matter.
    scrivi(f, "txtScontoPerc", QStringLiteral("2,5"));
    scrivi(f, "txtGGfissi2", QStringLiteral("15"));
    // Only FMS is ticked. FM is checked as 0 below, so two boxes with similar names cannot be
    // swapped unnoticed.
    clicca(controllo<QCheckBox>(f, QStringLiteral("chkFMS")));
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_TRUE(pulsante(f, "cmdInserisci")->isEnabled());
    EXPECT_TRUE(casella(f, "txtCodice")->isReadOnly());
    const Recordset r = ditta.conn->interroga(
        QStringLiteral("SELECT Descrizione, ScontoPerc, GGfissi2, FMS, FM FROM codicipagamento WHERE Codice = 'ZZ'"));
    // One row exactly: the attempts refused before have left nothing behind.
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("Descrizione")].testo(), QStringLiteral("DOPPIO"));
    EXPECT_EQ(r[QStringLiteral("ScontoPerc")].decimale(), Decimale::daTestoItaliano(u"2,5").value());
    EXPECT_EQ(r[QStringLiteral("GGfissi2")].intero(), 15);
    EXPECT_EQ(r[QStringLiteral("FMS")].intero(), 1);
    EXPECT_EQ(r[QStringLiteral("FM")].intero(), 0);
}

// A description changed and paged away from is stored; the check boxes show each row as stored.
TEST_F(Codici, PaginaScriveLaRiga)
{
    auto *f = mostra<frmCodiciPagamento>(&CTabelleRedizovov::MostraCodiciPagamento);
    ASSERT_TRUE(f);
    EXPECT_TRUE(controllo<QCheckBox>(f, QStringLiteral("chkFM"))->isChecked());
    scrivi(f, "txtDescrizione", QStringLiteral("BONIFICO 30 GIORNI"));
    // Salva is not pressed: moving to the next row is what writes the description. The codes run
    // B30, R60, RD.
    pagina(f, "cmdSuccessivo");
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("R60"));
    EXPECT_EQ(descrizione(QStringLiteral("codicipagamento"), QStringLiteral("B30")), QStringLiteral("BONIFICO 30 GIORNI"));
    pagina(f, "cmdUltimo");
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("RD"));
    // RD has the opposite of B30 in FM, so the boxes must be loaded again on every move and not
    // keep the state of the first row.
    EXPECT_TRUE(controllo<QCheckBox>(f, QStringLiteral("chkAvista"))->isChecked());
    EXPECT_FALSE(controllo<QCheckBox>(f, QStringLiteral("chkFM"))->isChecked());
    // Closing discards what was typed and not written.
    scrivi(f, "txtDescrizione", QStringLiteral("NON SALVATA"));
    f->close();
    attendi();
    EXPECT_EQ(descrizione(QStringLiteral("codicipagamento"), QStringLiteral("RD")), QStringLiteral("RIMESSA DIRETTA"));
}

// A code used by another table is not deleted; an unused one is, and the row before it becomes
// current; deleting the first row leaves the group off.
TEST_F(Codici, EliminaConGuardia)
{
    // A0 sorts before B30, so it becomes the first row, and nothing refers to it.
    ditta.conn->esegui(QStringLiteral("INSERT INTO codicipagamento (Codice, Descrizione) VALUES ('A0', 'LIBERO')"));
    auto *f = mostra<frmCodiciPagamento>(&CTabelleRedizovov::MostraCodiciPagamento);
    ASSERT_TRUE(f);
    pagina(f, "cmdUltimo");
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("RD"));
    messaggi.attendi(Correlati);
    clicca(pulsante(f, "cmdElimina"));
    // A refused delete uses the critical icon, a duplicate code the exclamation mark.
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(quanti(QStringLiteral("codicipagamento"), QStringLiteral("RD")), 1);

    pagina(f, "cmdPrimo");
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("A0"));
    clicca(pulsante(f, "cmdElimina"));
    EXPECT_EQ(quanti(QStringLiteral("codicipagamento"), QStringLiteral("A0")), 0);
    // A0 had no row before it, so no row becomes current and there is nothing to edit.
    EXPECT_FALSE(casella(f, "txtDescrizione")->isEnabled());
    // Paging on from this state does not bring the group back, but Inserisci does.
    pagina(f, "cmdSuccessivo");
    EXPECT_FALSE(casella(f, "txtDescrizione")->isEnabled());
    clicca(pulsante(f, "cmdInserisci"));
    EXPECT_TRUE(casella(f, "txtDescrizione")->isEnabled());
}

// A zone on a note's line is not deleted; "Cambia" fills the region and the bar names it.
TEST_F(Codici, ZoneGuardiaERicerca)
{
    // LELIN1 carries the zone code 001, and this reference is what makes the delete below refused.
    ditta.conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LELIN1) VALUES ('01', 1, 2025, '001')"));
    auto *f = mostra<frmCodiciZona>(&CTabelleRedizovov::MostraCodiciZona);
    ASSERT_TRUE(f);
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("001"));
    // The bar shows the name of the zone's region, not the zone's own description.
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advDescrizione"))->Caption(), QStringLiteral("LOMBARDIA"));
    messaggi.attendi(Correlati);
    clicca(pulsante(f, "cmdElimina"));
    EXPECT_EQ(quanti(QStringLiteral("codicizona"), QStringLiteral("001")), 1);

    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona il codice Regione..."));
        auto *griglia = controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        // The row is found by its code in column 0, so the choice does not depend on the order of
        // the list.
        for (int riga = 0; riga < griglia->model()->rowCount(); ++riga)
            if (griglia->model()->index(riga, 0).data().toString() == u"013")
                doppioClicRiga(griglia, riga);
    });
    clicca(pulsante(f, "cmdCambia"));
    EXPECT_EQ(casella(f, "txtCodiceRegione")->text(), QStringLiteral("013"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advDescrizione"))->Caption(), QStringLiteral("ABRUZZO"));
    // No region has the code 999; the bar must go empty rather than keep ABRUZZO beside a code it
    // does not belong to.
    scrivi(f, "txtCodiceRegione", QStringLiteral("999"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advDescrizione"))->Caption(), QString());
}

// The branches' town lands in its accented column; the operating site in its multi-line box.
TEST_F(Codici, FilialiLocalita)
{
    auto *f = mostra<frmFiliali>(&CTabelleRedizovov::MostraTabellaFiliali);
    ASSERT_TRUE(f);
    EXPECT_EQ(casella(f, "txtLocalita")->text(), QStringLiteral("MILANO"));
    clicca(pulsante(f, "cmdInserisci"));
    scrivi(f, "txtCodice", QStringLiteral("02"));
    scrivi(f, "txtLocalita", QStringLiteral("FORLÌ"));
    // This box is a QPlainTextEdit, which scrivi cannot reach, and its line break must come back
    // unchanged from the table.
    controllo<QPlainTextEdit>(f, QStringLiteral("txtSedeOperativa"))->setPlainText(QStringLiteral("VIA UNO\nFORLÌ"));
    clicca(pulsante(f, "cmdSalva"));
    const Recordset r = ditta.conn->interroga(
        QStringLiteral("SELECT `località`, SedeOperativa FROM filiali WHERE Codice = '02'"));
    ASSERT_EQ(r.conteggio(), 1);
    // The accent is in the column name as well as in the value, so the lookup and the text are
    // both checked.
    EXPECT_EQ(r.valore(0, QStringLiteral("località")).testo(), QStringLiteral("FORLÌ"));
    EXPECT_EQ(r.valore(0, QStringLiteral("SedeOperativa")).testo(), QStringLiteral("VIA UNO\nFORLÌ"));
}

// One zone window however often it is asked for; its closing raises Fine once; releasing the class
// closes every window still open.
TEST_F(Codici, UnaFinestraPerMembro)
{
    // Held by pointer so that it can be released in the middle of the test while the fixture's
    // classe lives on.
    auto classe2 = std::make_unique<CTabelleRedizovov>();
    int fine = 0;
    classe2->suFine([&fine] { ++fine; });
    classe2->MostraCodiciZona();
    classe2->MostraCodiciZona();
    EXPECT_EQ(libreriaTabelle().finestreAperte().size(), 1);
    // QPointer turns null by itself if the window is destroyed, so no dangling pointer is left
    // after the close.
    QPointer<frmCodiciZona> zone = libreriaTabelle().finestra<frmCodiciZona>();
    ASSERT_TRUE(zone);
    zone->close();
    attendi();
    EXPECT_EQ(fine, 1);
    classe2->MostraCodiciZona();
    classe2->MostraCodiciCap();
    classe2->MostraCodiciRegione();
    // The limit of one is per kind of window: a zone window opened anew, CAP and regions stand
    // side by side.
    EXPECT_EQ(libreriaTabelle().finestreAperte().size(), 3);
    classe2.reset();
    attendi();
    EXPECT_TRUE(libreriaTabelle().finestreAperte().isEmpty());
    // Still 1: the windows closed by the release did not call the handler again.
    EXPECT_EQ(fine, 1);
}

// The regions grid: a description edited in place is written when the grid leaves the row; a new
// row typed in is stored by Salva; a region a zone holds is not deleted.
TEST_F(Codici, RegioniInGriglia)
{
    auto *f = mostra<frmCodiceRegioni>(&CTabelleRedizovov::MostraCodiciRegione);
    ASSERT_TRUE(f);
    auto *griglia = controllo<QTableView>(f, QStringLiteral("DataGrid1"));
    // The starting count; it must be 6 after the new row is saved and 5 again after its delete.
    ASSERT_EQ(griglia->model()->rowCount(), 5);
    EXPECT_EQ(griglia->currentIndex().column(), 0);
    // Moving to a description puts the current cell back on the code.
    griglia->setCurrentIndex(griglia->model()->index(1, 1));
    EXPECT_EQ(griglia->currentIndex().column(), 0);
    EXPECT_FALSE(griglia->model()->flags(griglia->model()->index(1, 0)) & Qt::ItemIsEditable);
    // Row 1 is region 003. The value goes in through the model, as a cell editor would put it, and
    // is not yet expected in the table.
    griglia->model()->setData(griglia->model()->index(1, 1), QStringLiteral("LOMBARDIA NORD"));
    griglia->setCurrentIndex(griglia->model()->index(2, 0));
    EXPECT_EQ(descrizione(QStringLiteral("regioni"), QStringLiteral("003")), QStringLiteral("LOMBARDIA NORD"));

    clicca(pulsante(f, "cmdInserisci"));
    // Taken after Inserisci, because the new row is the last one: with five regions stored its
    // index is 5.
    const int nuova = griglia->model()->rowCount() - 1;
    EXPECT_TRUE(griglia->model()->flags(griglia->model()->index(nuova, 0)) & Qt::ItemIsEditable);
    griglia->model()->setData(griglia->model()->index(nuova, 0), QStringLiteral("020"));
    griglia->model()->setData(griglia->model()->index(nuova, 1), QStringLiteral("SARDEGNA"));
    clicca(pulsante(f, "cmdSalva"));
    EXPECT_EQ(descrizione(QStringLiteral("regioni"), QStringLiteral("020")), QStringLiteral("SARDEGNA"));
    EXPECT_EQ(griglia->model()->rowCount(), 6);

    // Row 1 is again 003, the region of zone 001, so it is in use.
    griglia->setCurrentIndex(griglia->model()->index(1, 0));
    messaggi.attendi(Correlati);
    clicca(pulsante(f, "cmdElimina"));
    EXPECT_EQ(quanti(QStringLiteral("regioni"), QStringLiteral("003")), 1);
    // After the save the table is in code order and 020 is last, at index 5; no zone holds it.
    griglia->setCurrentIndex(griglia->model()->index(5, 0));
    clicca(pulsante(f, "cmdElimina"));
    EXPECT_EQ(quanti(QStringLiteral("regioni"), QStringLiteral("020")), 0);
    EXPECT_EQ(griglia->model()->rowCount(), 5);
}

} // namespace

} // namespace tabelle
