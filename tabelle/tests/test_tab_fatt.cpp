/*
 * Checks the windows that hold the billing terms of clients and suppliers, from typing a party
 * code to the rows stored in tabfatturazione. A row is identified by party kind, party code and
 * table code; the standard row has an empty table code, and custom tables sit beside it under
 * codes of their own. Leaving the code box loads the party's terms, and the caption of the save
 * button tells whether the next save inserts or updates. One test passes the saved terms on to the
 * commission rule of RegoleImporto. Messages and dialog handlers are set up before the action that
 * needs them.
 */
#include "CTabelleRedizovov.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "RegoleImporto.h"
#include "frmTabFatt.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

class TabFatt : public ::testing::Test
{
protected:
    // Client 501 is added without billing terms, so tests can start from a party that has no
    // standard row. Its identifier 77 differs from its code, and rows are looked up by the code.
    void SetUp() override
    {
        classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        ditta.conn->esegui(QStringLiteral("INSERT INTO clien (idclien, Codice, RagioneSociale) "
                                          "VALUES (77, 501, 'AUTOTRASPORTI ESTE SRL')"));
    }

    // Opens a new clients' window for a test. The path set in SetUp must be in place by then.
    frmTabFatt *apriClienti()
    {
        classe.MostraTabFattClienti();
        frmTabFatt *f = libreriaTabelle().finestra<frmTabFatt>();
        apri(f);
        return f;
    }

    QLineEdit *casella(frmTabFatt *f, const char *nome) { return controllo<QLineEdit>(f, QString::fromLatin1(nome)); }
    QPushButton *pulsante(frmTabFatt *f, const char *nome)
    {
        return controllo<QPushButton>(f, QString::fromLatin1(nome));
    }

    // The party code typed and the box left, as the clerk does.
    void scriviCodice(frmTabFatt *f, const QString &codice)
    {
        fuoco(casella(f, "txtCodice"), Qt::TabFocusReason);
        sostituisci(codice, casella(f, "txtCodice"));
        // Moving the focus to another box makes the code box lose it, and that starts the party
        // look-up. A message about a wrong code must therefore be queued before this helper is
        // called.
        fuoco(casella(f, "txtFAARRO"), Qt::TabFocusReason);
    }

    // Leaves the focus in the box just typed in, unlike scriviCodice. Whatever depends on leaving
    // the box happens when a later step moves the focus.
    void scrivi(frmTabFatt *f, const char *nome, const QString &testo)
    {
        fuoco(casella(f, nome), Qt::TabFocusReason);
        sostituisci(testo, casella(f, nome));
    }

    // Reads one row by its full key. The kind is "C" for clients and "F" for suppliers, and an
    // empty tabella asks for the standard row. The result has no rows if the key isn't stored.
    Recordset riga(const QString &tipo, qint64 codice, const QString &tabella)
    {
        return ditta.conn->interroga(QStringLiteral("SELECT FADEFA, FATIPF, FAARRO, FARAVO, FADIRF, FAPRCO, FAQTMA, "
                                                    "FAQTMI, FAIVA, FACODP, FASCAL, FAIMME FROM tabfatturazione "
                                                    "WHERE FALCOD = ? AND FACODI = ? AND FACMPE = ?"),
                                     {tipo, codice, tabella});
    }

    // Counts the standard row and the custom ones together. The kind isn't part of the filter, so
    // a client and a supplier with the same code would be added up.
    qint64 righe(qint64 codice)
    {
        return ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM tabfatturazione WHERE FACODI = ?"), {codice})
            .intero();
    }

    // Destruction runs from the last member to the first, so classe goes while the handlers and
    // the database are still there.
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    CTabelleRedizovov classe;
};

// The window opens with the header alone: terms and commands hidden, custom-table buttons off,
// the standard description locked.
TEST_F(TabFatt, Apertura)
{
    frmTabFatt *f = apriClienti();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella Fatturazione Clienti"));
    EXPECT_EQ(controllo<QLabel>(f, QStringLiteral("lblParte"))->text(), QStringLiteral("Cliente:"));
    // In Qt a child of a window that isn't shown counts as not visible as well, so these checks
    // mean something only because the window was opened first.
    EXPECT_FALSE(controllo<QGroupBox>(f, QStringLiteral("fraCondizioni"))->isVisible());
    EXPECT_FALSE(pulsante(f, "cmdAggiorna")->isVisible());
    EXPECT_FALSE(pulsante(f, "cmdEsci")->isVisible());
    EXPECT_FALSE(pulsante(f, "cmdNormale")->isVisible());
    EXPECT_FALSE(pulsante(f, "cmdCercaPers")->isEnabled());
    EXPECT_FALSE(pulsante(f, "cmdInserisci")->isEnabled());
    EXPECT_FALSE(casella(f, "txtFACMPE")->isEnabled());
    EXPECT_TRUE(casella(f, "txtFADEFA")->isReadOnly());
    EXPECT_EQ(casella(f, "txtFADEFA")->text(), QStringLiteral("TARIFFA NORMALE"));
}

// A new client's terms, tried as a new user would: no standard row shows empty terms and "&Salva";
// saving stores the standard row with zeros, a second save updates it; a custom table made with the
// insert button is listed by "Ce&rca", and "Fatturazione Normale" goes back to the standard row.
TEST_F(TabFatt, NuovoClienteETabellaPersonalizzata)
{
    frmTabFatt *f = apriClienti();
    scriviCodice(f, QStringLiteral("501"));
    EXPECT_TRUE(controllo<QGroupBox>(f, QStringLiteral("fraCondizioni"))->isVisible());
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advNome"))->Caption(), QStringLiteral("AUTOTRASPORTI ESTE SRL"));
    // "&Salva" shows that no row is stored yet and the save will insert; "&Aggiorna" shows that it
    // will update.
    EXPECT_EQ(pulsante(f, "cmdAggiorna")->text(), QStringLiteral("&Salva"));
    EXPECT_EQ(casella(f, "txtFADIRF")->text(), QString());
    EXPECT_EQ(casella(f, "txtFATIPF")->text(), QString());

    messaggi.attendi(QStringLiteral("Fatturazione Cliente inserita in database"));
    clicca(pulsante(f, "cmdAggiorna"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Tabella Fatturazione Clienti"));
    Recordset r = riga(QStringLiteral("C"), 501, QString());
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("FADEFA")].testo(), QStringLiteral("TARIFFA NORMALE"));
    // The boxes were left empty, and the save must turn that into zeros in these numeric columns.
    for (const char *zero : {"FAARRO", "FARAVO", "FADIRF", "FAPRCO", "FAQTMA", "FAIVA", "FASCAL", "FAIMME"})
        EXPECT_EQ(r[QString::fromLatin1(zero)].decimale(), Decimale(0)) << zero;
    EXPECT_EQ(pulsante(f, "cmdAggiorna")->text(), QStringLiteral("&Aggiorna"));

    messaggi.attendi(QStringLiteral("Aggiornamento eseguito"));
    clicca(pulsante(f, "cmdAggiorna"));
    // The second save must have updated the row: an insert would give 2 here.
    EXPECT_EQ(righe(501), 1);

    // A custom table "A1".
    clicca(pulsante(f, "cmdInserisci"));
    // A custom table needs its own code and description, so both boxes open and the standard
    // description is cleared.
    EXPECT_TRUE(casella(f, "txtFACMPE")->isEnabled());
    EXPECT_FALSE(casella(f, "txtFADEFA")->isReadOnly());
    EXPECT_EQ(casella(f, "txtFADEFA")->text(), QString());
    scrivi(f, "txtFACMPE", QStringLiteral("A1"));
    scrivi(f, "txtFADEFA", QStringLiteral("TARIFFA ALPI"));
    scrivi(f, "txtFADIRF", QStringLiteral("4,5"));
    EXPECT_EQ(pulsante(f, "cmdAggiorna")->text(), QStringLiteral("&Salva"));
    messaggi.attendi(QStringLiteral("Fatturazione Cliente inserita in database"));
    clicca(pulsante(f, "cmdAggiorna"));
    // The key now includes A1, so this reads the new table and not the standard row of the same
    // client.
    r = riga(QStringLiteral("C"), 501, QStringLiteral("A1"));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("FADEFA")].testo(), QStringLiteral("TARIFFA ALPI"));
    EXPECT_EQ(r[QStringLiteral("FADIRF")].decimale(), Decimale::daTestoItaliano(u"4,5").value());

    // Back to the standard row, then the custom table through "Ce&rca".
    scriviCodice(f, QStringLiteral("501"));
    EXPECT_EQ(casella(f, "txtFADEFA")->text(), QStringLiteral("TARIFFA NORMALE"));
    EXPECT_FALSE(casella(f, "txtFACMPE")->isEnabled());
    dialoghi.gestisci(QStringLiteral("Pellinor"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona il Codice di fatturazione"));
        auto *griglia = controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        // The list holds custom tables alone, so the standard row isn't counted. ASSERT_EQ here
        // leaves the handler and not the test, which goes on with the checks below.
        ASSERT_EQ(griglia->model()->rowCount(), 1);
        EXPECT_EQ(griglia->model()->index(0, 0).data().toString(), QStringLiteral("A1"));
        doppioClicRiga(griglia, 0);
    });
    clicca(pulsante(f, "cmdCercaPers"));
    EXPECT_EQ(casella(f, "txtFACMPE")->text(), QStringLiteral("A1"));
    // The code is part of the row's key, so it is locked once the table is stored.
    EXPECT_TRUE(casella(f, "txtFACMPE")->isReadOnly());
    EXPECT_EQ(casella(f, "txtFADEFA")->text(), QStringLiteral("TARIFFA ALPI"));
    // The amount typed as 4,5 comes back with two decimals.
    EXPECT_EQ(casella(f, "txtFADIRF")->text(), QStringLiteral("4,50"));
    EXPECT_TRUE(pulsante(f, "cmdNormale")->isVisible());
    EXPECT_EQ(pulsante(f, "cmdAggiorna")->text(), QStringLiteral("&Aggiorna"));

    clicca(pulsante(f, "cmdNormale"));
    EXPECT_FALSE(pulsante(f, "cmdNormale")->isVisible());
    EXPECT_EQ(casella(f, "txtFACMPE")->text(), QString());
    EXPECT_EQ(casella(f, "txtFADEFA")->text(), QStringLiteral("TARIFFA NORMALE"));
    // The standard row must still have its zero, which shows that the 4,5 went to table A1 alone.
    EXPECT_EQ(casella(f, "txtFADIRF")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(pulsante(f, "cmdAggiorna")->text(), QStringLiteral("&Aggiorna"));
    // One standard row and one custom table, so moving between them has stored nothing more.
    EXPECT_EQ(righe(501), 2);
}

// Text that is not a number, in an amount box or a plain number box, is refused with a message naming
// the box: nothing is written and the terms stay on screen.
TEST_F(TabFatt, TestoNonNumericoNonScriveNulla)
{
    frmTabFatt *f = apriClienti();
    scriviCodice(f, QStringLiteral("2"));
    // The row as it was before the refused saves, kept to compare the whole of it afterwards.
    const Recordset prima = riga(QStringLiteral("C"), 2, QString());
    // Pairs a box with the caption that the message must contain. The first case is an amount box
    // and the second a plain number box.
    struct Caso {
        const char *casella;
        const char *didascalia;
    };
    for (const Caso &c : {Caso{"txtFADIRF", "Diritto fisso"}, Caso{"txtFAARRO", "Arrotondamento"}}) {
        // setText puts the text in without key strokes, so it reaches the save even if the box
        // filters what is typed.
        casella(f, c.casella)->setText(QStringLiteral("dieci"));
        // The answer is queued without a text, because the message differs from case to case; its
        // content is checked after the click.
        messaggi.rispondi();
        clicca(pulsante(f, "cmdAggiorna"));
        EXPECT_TRUE(messaggi.ultimo().testo.contains(QString::fromLatin1(c.didascalia))) << c.casella;
        EXPECT_EQ(casella(f, c.casella)->text(), QStringLiteral("dieci"));
        EXPECT_EQ(riga(QStringLiteral("C"), 2, QString()).righe(), prima.righe()) << c.casella;
        // A valid number goes back in so that the next case fails on its own box. Otherwise the
        // second save would still find "dieci" in txtFADIRF.
        casella(f, c.casella)->setText(QStringLiteral("1"));
    }
}

// The commission terms typed in the window are the ones the engine prices the cash-on-delivery
// commission with: 2 % raised to the minimum 3,00, lowered to the maximum 20,00.
TEST_F(TabFatt, ProvvigioneContrassegnoDalleCondizioniSalvate)
{
    frmTabFatt *f = apriClienti();
    scriviCodice(f, QStringLiteral("501"));
    scrivi(f, "txtFAPRCO", QStringLiteral("2,00"));
    scrivi(f, "txtFAQTMI", QStringLiteral("3,00"));
    scrivi(f, "txtFAQTMA", QStringLiteral("20,00"));
    // The client had no standard row, so this save inserts one. The text of the message isn't
    // under test here.
    messaggi.rispondi();
    clicca(pulsante(f, "cmdAggiorna"));
    const Recordset r = riga(QStringLiteral("C"), 501, QString());
    ASSERT_EQ(r.conteggio(), 1);
    // The values go in as percentage, minimum and maximum. They share one type, so swapping two
    // columns would still compile and would show only in the results below.
    const RegoleImporto::CondizioniProvvigione condizioni{r[QStringLiteral("FAPRCO")].decimale(),
                                                          r[QStringLiteral("FAQTMI")].decimale(),
                                                          r[QStringLiteral("FAQTMA")].decimale()};
    // At 2 %, a base of 500 gives 10, which lies between the limits and stays. A base of 100 gives
    // 2, raised to 3, and 2000 gives 40, lowered to 20.
    const std::pair<int, int> casi[] = {{500, 10}, {100, 3}, {2000, 20}};
    for (const auto &[base, provvigione] : casi)
        EXPECT_EQ(RegoleImporto::CalcoloProvvigione(Decimale(base), condizioni, RegoleImporto::Massimo::SoloSePositivo, 2),
                  Decimale(provvigione))
            << base;
}

// Saving after the insert button without a table code asks for the code instead of writing a
// second standard row.
TEST_F(TabFatt, PersonalizzataSenzaCodice)
{
    frmTabFatt *f = apriClienti();
    scriviCodice(f, QStringLiteral("2"));
    clicca(pulsante(f, "cmdInserisci"));
    scrivi(f, "txtFADEFA", QStringLiteral("SENZA CODICE"));
    messaggi.attendi(QStringLiteral("Inserire il codice della tabella personalizzata."));
    clicca(pulsante(f, "cmdAggiorna"));
    // Client 2 starts with its standard row alone, and the refused save must leave it at that.
    EXPECT_EQ(righe(2), 1);
    // The typed description must not have replaced the one in the standard row either.
    EXPECT_EQ(riga(QStringLiteral("C"), 2, QString())[QStringLiteral("FADEFA")].testo(),
              QStringLiteral("TARIFFA NORMALE"));
}

// A code that is not a number, or of no client, leaves the open row and the terms as they were.
TEST_F(TabFatt, CodiciErrati)
{
    frmTabFatt *f = apriClienti();
    scriviCodice(f, QStringLiteral("1"));
    // The 7 is typed but not saved, so the checks below can tell whether a wrong code throws away
    // pending changes.
    scrivi(f, "txtFADIRF", QStringLiteral("7"));
    messaggi.attendi(QStringLiteral("Controllare l'inserimento del codice cliente"));
    // Digits followed by a letter must be refused as a whole, not read as client 1.
    scriviCodice(f, QStringLiteral("1x"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    // This one is a valid number, so it passes the first check and fails when the client is looked
    // up.
    scriviCodice(f, QStringLiteral("999"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Tabelle"));
    EXPECT_EQ(casella(f, "txtFADIRF")->text(), QStringLiteral("7,00"));
    // Client 1 is still the open party, although the last code typed was 999.
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advNome"))->Caption(), QStringLiteral("BIANCHI LOGISTICA SPA"));
    messaggi.attendi(QStringLiteral("Aggiornamento eseguito"));
    // The save must go to the row that was open, not to the code last typed: client 1 gets the 7
    // and no row appears for 999.
    clicca(pulsante(f, "cmdAggiorna"));
    EXPECT_EQ(riga(QStringLiteral("C"), 1, QString())[QStringLiteral("FADIRF")].decimale(), Decimale(7));
    EXPECT_EQ(riga(QStringLiteral("C"), 999, QString()).conteggio(), 0);
}

// Stored terms fill the boxes, with their type and payment descriptions; "&Cerca" finds the client
// by its row identifier, which the search dialog returns.
TEST_F(TabFatt, CercaEDescrizioni)
{
    frmTabFatt *f = apriClienti();
    // The search dialog is answered by code, with the option chosen before the text is typed. The
    // handler has to be in place before cmdCerca is clicked.
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        clicca(controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
        auto *testo = controllo<QLineEdit>(&d, QStringLiteral("txtCerca"));
        fuoco(testo);
        sostituisci(QStringLiteral("2"), testo);
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
    });
    clicca(pulsante(f, "cmdCerca"));
    // The box must show the client's code, whatever value the dialog handed back to identify the
    // row.
    EXPECT_EQ(casella(f, "txtCodice")->text(), QStringLiteral("2"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advNome"))->Caption(), QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(casella(f, "txtFATIPF")->text(), QStringLiteral("P"));
    // The box holds the stored code P and the bar beside it the matching description; the payment
    // code below works the same way.
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advTipo"))->Caption(), QStringLiteral("TARIFFA A PESO"));
    EXPECT_EQ(casella(f, "txtFACODP")->text(), QStringLiteral("R60"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advPagamento"))->Caption(),
              QStringLiteral("RI.BA. 60 GG D.F.F.M."));
    EXPECT_EQ(casella(f, "txtFADIRF")->text(), QStringLiteral("3,00"));
    EXPECT_EQ(casella(f, "txtFAQTMA")->text(), QStringLiteral("40,00"));
    EXPECT_EQ(casella(f, "txtFAARRO")->text(), QStringLiteral("5"));

    // A payment code with an empty description reads "Come convenuto".
    ditta.conn->esegui(QStringLiteral("INSERT INTO codicipagamento (Codice, Descrizione) VALUES ('CC', '')"));
    scrivi(f, "txtFACODP", QStringLiteral("CC"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advPagamento"))->Caption(), QStringLiteral("Come convenuto"));
}

// The suppliers' window: its own caption, label, insert button and confirmation, rows of kind "F".
TEST_F(TabFatt, Fornitori)
{
    classe.MostraTabFatFornitori();
    // The suppliers' window is held through a frmTabFatt pointer, so the fixture's helpers work on
    // it unchanged.
    frmTabFatt *f = libreriaTabelle().finestra<frmTabFattFornitori>();
    // The pointer is used straight away, so the test must stop here if the window wasn't found.
    ASSERT_TRUE(f);
    apri(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella Fatturazione Fornitori"));
    EXPECT_EQ(controllo<QLabel>(f, QStringLiteral("lblParte"))->text(), QStringLiteral("Fornitore :"));
    EXPECT_EQ(pulsante(f, "cmdInserisci")->text(), QStringLiteral("&Inserisci Fatturazione Personalizzata"));
    // This message belongs to the code "x"; the code 100 typed next is a known supplier and needs
    // none.
    messaggi.attendi(QStringLiteral("Controllare l'inserimento del codice fornitore."));
    scriviCodice(f, QStringLiteral("x"));
    scriviCodice(f, QStringLiteral("100"));
    EXPECT_EQ(controllo<AdvancedBar>(f, QStringLiteral("advNome"))->Caption(), QStringLiteral("TRASPORTI ROSSI SRL"));
    clicca(pulsante(f, "cmdInserisci"));
    // A table code is enough to save a custom table: no description is typed here.
    scrivi(f, "txtFACMPE", QStringLiteral("Z9"));
    messaggi.attendi(QStringLiteral("Fatturazione Fornitore inserita in database"));
    clicca(pulsante(f, "cmdAggiorna"));
    // Clients and suppliers share one table and are told apart by FALCOD, so the row must exist
    // under "F" and not under "C".
    EXPECT_EQ(riga(QStringLiteral("F"), 100, QStringLiteral("Z9")).conteggio(), 1);
    EXPECT_EQ(riga(QStringLiteral("C"), 100, QStringLiteral("Z9")).conteggio(), 0);
}

} // namespace

} // namespace tabelle
