/*
 * Checks the two windows for extra charges, the general one and the one for a single client, and
 * that the pricing engine uses what they store. General charges live in speseaggiuntive and client
 * charges in spesepersonalizzate, where a row is found by client code and charge code together.
 * The longest test carries one charge through the whole path: general entry, client copy, pricing,
 * duplicate refusal and refused deletion. Dialog handlers and expected messages are registered
 * before the click or the Tab that brings them up.
 */
#include "AiutiProve.h"
#include "CTabelleRedizovov.h"
#include "DialoghiAttesi.h"
#include "DittaDiProva.h"
#include "ErroriCampo.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "frmSpese.h"
#include "importo/cImportoFattura.h"
#include "ui/AdvancedBar.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tabelle {

using namespace ProvaUi;

namespace {

// Expected when a general charge still used by other rows is deleted.
const QString Correlati = QStringLiteral("Impossibile eliminare il record, esistono record correlati in altre tabelle");

class Spese : public ::testing::Test
{
protected:
    void SetUp() override
    {
        classe.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
        // The row identifier 77 and the client code 501 differ on purpose of the checks: charges
        // are looked up under 501, so storing the identifier in CodClien would make them fail.
        ditta.conn->esegui(QStringLiteral("INSERT INTO clien (idclien, Codice, RagioneSociale, Indirizzo, Localita, "
                                          "Provincia) VALUES (77, 501, 'AUTOTRASPORTI ESTE SRL', 'VIA PO 1', "
                                          "'ESTE', 'PD')"));
    }

    // Opens a window through the given member of classe and returns it ready for use. F appears in
    // no parameter, so the caller must name it, and it must be the window type that the member
    // opens; for instance frmSpeseVarie goes with MostraSpeseAggiuntive.
    template<class F> F *mostra(void (CTabelleRedizovov::*membro)())
    {
        (classe.*membro)();
        F *f = libreriaTabelle().finestra<F>();
        apri(f);
        return f;
    }
    static QLineEdit *casella(QWidget *f, const QString &nome) { return controllo<QLineEdit>(f, nome); }
    // Box 0 holds the charge code, 1 the description and 2 the amount, in both windows.
    static QLineEdit *pag(QWidget *f, int i) { return casella(f, QStringLiteral("txtPag_%1").arg(i)); }
    // Button 0 stands for the stored kind "Consegna", 1 for "Percentuale" and 2 for "Quintale".
    static QRadioButton *opzione(QWidget *f, int i)
    {
        return controllo<QRadioButton>(f, QStringLiteral("optTipoSpesa_%1").arg(i));
    }
    static QPushButton *pulsante(QWidget *f, const char *nome) { return controllo<QPushButton>(f, QString::fromLatin1(nome)); }
    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        fuoco(casella, Qt::TabFocusReason);
        sostituisci(testo, casella);
    }
    // The client code typed and the box left with Tab.
    static void codiceCliente(QWidget *f, const QString &codice)
    {
        scrivi(casella(f, QStringLiteral("txtCodiceCli")), codice);
        // Leaving the box sets off the client check, so a message it should raise must be queued
        // before this helper is called.
        tab();
    }
    // The general charge `codice` picked in the look-up "Spese Aggiuntive".
    void scegliGenerale(const QString &codice)
    {
        // The handler runs later, when the look-up opens, so it takes codice by value: the
        // reference would be gone by then.
        dialoghi.gestisci(QStringLiteral("Pellinor"), [codice](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Spese Aggiuntive"));
            auto *elenco = controllo<QTableView>(&d, QStringLiteral("grdElenco"));
            // Column 0 of the list holds the charge code, and the row is found by that code so
            // that the test doesn't depend on the order of the list.
            for (int r = 0; r < elenco->model()->rowCount(); ++r)
                if (elenco->model()->index(r, 0).data().toString() == codice) {
                    doppioClicRiga(elenco, r);
                    return;
                }
            // With no matching row the test is marked as failed and the dialog is closed, so the
            // code waiting for a choice can go on.
            ADD_FAILURE() << "spesa non elencata: " << codice.toStdString();
            d.reject();
        });
    }
    // Reads one client's own charge. The recordset is empty when that client has no row for the
    // code, even if another client has one.
    Recordset personale(qint64 cliente, const QString &codice)
    {
        return ditta.conn->interroga(QStringLiteral("SELECT Descrizione, importo, TipoSpesa FROM spesepersonalizzate "
                                                    "WHERE CodClien = ? AND CodiceSpesa = ?"),
                                     {cliente, codice});
    }

    // The order of declaration matters: classe is destroyed first, while the dialog and message
    // handlers and the database still exist.
    DittaDiProva ditta;
    MessaggiAttesi messaggi;
    DialoghiAttesi dialoghi;
    CTabelleRedizovov classe;
};

// As a new user would: general "TEL" saved at 3,00 "a spedizione"; client 501 takes it through the
// look-up and makes it "magg.  percentuale" 2; the engine then prices 0,80 on 40,00 for client 501 and
// 3,00 for a client without a row of its own; a second "TEL" for 501 is the duplicate message; "TEL"
// carried by a note in LECDS2 is not deleted.
TEST_F(Spese, GeneraleEPersonaleFinoAlMotore)
{
    auto *g = mostra<frmSpeseVarie>(&CTabelleRedizovov::MostraSpeseAggiuntive);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Spese Varie"));
    EXPECT_EQ(pag(g, 0)->text(), QStringLiteral("ASS"));
    EXPECT_TRUE(opzione(g, 1)->isChecked());
    // The code of a stored charge is locked. It opens for typing during an insert and locks again
    // after the save, as checked below.
    EXPECT_TRUE(pag(g, 0)->isReadOnly());
    EXPECT_EQ(opzione(g, 1)->text(), QStringLiteral("magg.  percentuale"));
    clicca(pulsante(g, "cmdInserisci"));
    EXPECT_FALSE(pag(g, 0)->isReadOnly());
    EXPECT_FALSE(pulsante(g, "cmdInserisci")->isEnabled());
    scrivi(pag(g, 0), QStringLiteral("TEL"));
    scrivi(pag(g, 1), QStringLiteral("TELEFONATA"));
    scrivi(pag(g, 2), QStringLiteral("3,00"));
    clicca(opzione(g, 0));
    // Choosing an option fills this box with the kind that is written to TipoSpesa, which differs
    // from the label on the button.
    EXPECT_EQ(casella(g, QStringLiteral("txtTipoSpesa"))->text(), QStringLiteral("Consegna"));
    clicca(pulsante(g, "cmdSalva"));
    EXPECT_TRUE(pulsante(g, "cmdInserisci")->isEnabled());
    EXPECT_TRUE(pag(g, 0)->isReadOnly());
    const Recordset r = ditta.conn->interroga(
        QStringLiteral("SELECT Descrizione, importo, TipoSpesa FROM speseaggiuntive WHERE Codice = 'TEL'"));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r[QStringLiteral("TipoSpesa")].testo(), QStringLiteral("Consegna"));
    EXPECT_EQ(r[QStringLiteral("importo")].decimale(), Decimale(3));
    g->close();

    auto *p = mostra<frmSpesePersonalizzate>(&CTabelleRedizovov::MostraSpesePersonalizzate);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Spese Personalizzate cliente"));
    EXPECT_FALSE(controllo<QGroupBox>(p, QStringLiteral("fraSpesa"))->isEnabled());
    // The client is searched by code, so the option for codes is chosen before the text is typed.
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) {
        clicca(controllo<QRadioButton>(&d, QStringLiteral("optCodice")));
        auto *testo = controllo<QLineEdit>(&d, QStringLiteral("txtCerca"));
        fuoco(testo);
        sostituisci(QStringLiteral("501"), testo);
        clicca(controllo<QPushButton>(&d, QStringLiteral("cmdRicerca")));
    });
    clicca(pulsante(p, "cmdCercaCliente"));
    EXPECT_EQ(casella(p, QStringLiteral("txtCodiceCli"))->text(), QStringLiteral("501"));
    EXPECT_EQ(controllo<AdvancedBar>(p, QStringLiteral("barCliente"))->Caption(),
              QStringLiteral("AUTOTRASPORTI ESTE SRL"));
    EXPECT_EQ(controllo<AdvancedBar>(p, QStringLiteral("barLocalita"))->Caption(), QStringLiteral("ESTE"));
    EXPECT_EQ(controllo<AdvancedBar>(p, QStringLiteral("barProv"))->Caption(), QStringLiteral("PD"));
    // The client is found but has no charge of its own yet, so there is nothing to edit and the
    // group stays off.
    EXPECT_FALSE(controllo<QGroupBox>(p, QStringLiteral("fraSpesa"))->isEnabled());

    // Inserting a client charge opens the look-up at once, so the choice must be ready before the
    // click.
    scegliGenerale(QStringLiteral("TEL"));
    clicca(pulsante(p, "cmdInserisci"));
    EXPECT_TRUE(controllo<QGroupBox>(p, QStringLiteral("fraSpesa"))->isEnabled());
    // Code, description and kind are copied from the general charge. The description stays locked,
    // while the kind and the amount can be changed for this client.
    EXPECT_EQ(pag(p, 0)->text(), QStringLiteral("TEL"));
    EXPECT_EQ(pag(p, 1)->text(), QStringLiteral("TELEFONATA"));
    EXPECT_TRUE(pag(p, 1)->isReadOnly());
    EXPECT_TRUE(opzione(p, 0)->isChecked());
    clicca(opzione(p, 1));
    scrivi(pag(p, 2), QStringLiteral("2"));
    clicca(pulsante(p, "cmdSalva"));
    // The general charge was 3 of kind "Consegna"; the client's row must hold the changed values
    // instead.
    Recordset c = personale(501, QStringLiteral("TEL"));
    ASSERT_EQ(c.conteggio(), 1);
    EXPECT_EQ(c[QStringLiteral("Descrizione")].testo(), QStringLiteral("TELEFONATA"));
    EXPECT_EQ(c[QStringLiteral("TipoSpesa")].testo(), QStringLiteral("Percentuale"));
    EXPECT_EQ(c[QStringLiteral("importo")].decimale(), Decimale(2));

    // Client 501 has a percentage of 2, so 40,00 gives 40 × 2 / 100 = 0,80. Client 2 has no row
    // for TEL and falls back on the general charge, a flat 3,00 whatever the base.
    cImportoFattura motore(ditta.contesto);
    EXPECT_EQ(motore.SpeseVarie(QStringLiteral("501"), QStringLiteral("TEL"), Decimale(40), 0),
              Decimale::daTestoItaliano(u"0,80").value());
    EXPECT_EQ(motore.SpeseVarie(QStringLiteral("2"), QStringLiteral("TEL"), Decimale(40), 0), Decimale(3));

    // The same general charge can be picked again; the duplicate is refused at the save and the
    // row stored earlier keeps its kind.
    scegliGenerale(QStringLiteral("TEL"));
    clicca(pulsante(p, "cmdInserisci"));
    messaggi.attendi(ErroriCampo::IndiceDuplicato);
    clicca(pulsante(p, "cmdSalva"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    EXPECT_EQ(personale(501, QStringLiteral("TEL"))[QStringLiteral("TipoSpesa")].testo(), QStringLiteral("Percentuale"));
    p->close();

    // This row puts the charge in use, which is what makes the deletion below be refused.
    ditta.conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECDS2) VALUES ('01', 9, 2025, 'TEL')"));
    g = mostra<frmSpeseVarie>(&CTabelleRedizovov::MostraSpeseAggiuntive);
    clicca(controllo<QToolButton>(g, QStringLiteral("cmdUltimo")));
    // Deletion acts on the record on screen, so the test stops here if the last one isn't TEL.
    ASSERT_EQ(pag(g, 0)->text(), QStringLiteral("TEL"));
    messaggi.attendi(Correlati);
    clicca(pulsante(g, "cmdElimina"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM speseaggiuntive WHERE Codice = 'TEL'")).intero(), 1);
}

// The client checks: letters, a code of no client, Inserisci with no client found; a code found by
// typing shows the client's own charges, a kind with blanks around it shows its option.
TEST_F(Spese, ControlliDelCliente)
{
    // The kind is stored with a blank on both sides to check that it is still matched to its
    // option.
    ditta.conn->esegui(QStringLiteral("INSERT INTO spesepersonalizzate (CodClien, CodiceSpesa, Descrizione, importo, "
                                      "TipoSpesa) VALUES (501, 'SCA', 'SCARICO', 1.25, ' Quintale ')"));
    auto *p = mostra<frmSpesePersonalizzate>(&CTabelleRedizovov::MostraSpesePersonalizzate);
    messaggi.attendi(QStringLiteral("Non è stato selezionato alcun cliente su cui inserire una spesa personalizzata"));
    clicca(pulsante(p, "cmdInserisci"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);

    messaggi.attendi(QStringLiteral("Codice cliente assente o errato"));
    // The middle character is the letter O, not a zero, so the code isn't a number.
    codiceCliente(p, QStringLiteral("5O1"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    codiceCliente(p, QStringLiteral("999"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    // A code of no client takes no charge.
    messaggi.attendi(QStringLiteral("Non è stato selezionato alcun cliente su cui inserire una spesa personalizzata"));
    clicca(pulsante(p, "cmdInserisci"));

    codiceCliente(p, QStringLiteral("501"));
    EXPECT_EQ(controllo<AdvancedBar>(p, QStringLiteral("barIndirizzo"))->Caption(), QStringLiteral("VIA PO 1"));
    EXPECT_EQ(pag(p, 0)->text(), QStringLiteral("SCA"));
    EXPECT_EQ(pag(p, 1)->text(), QStringLiteral("SCARICO"));
    EXPECT_TRUE(opzione(p, 2)->isChecked());
    EXPECT_TRUE(controllo<QGroupBox>(p, QStringLiteral("fraSpesa"))->isEnabled());
    // Four messages were queued above, so finding client 501 must have raised none.
    EXPECT_EQ(messaggi.conteggio(), 4);

    // The party search chosen nothing.
    dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { d.reject(); });
    messaggi.attendi(QStringLiteral("Occorrenza non trovata in database"));
    clicca(pulsante(p, "cmdCercaCliente"));
}

// The client's own charges are rows of that client only: a save or a delete of one client's code
// leaves the same code of another client as it was.
TEST_F(Spese, RigheDelSoloCliente)
{
    // Client 1 already has a charge with the same code CON at 3,5 in the test data, so a statement
    // that filtered by code alone would touch both rows.
    ditta.conn->esegui(QStringLiteral("INSERT INTO spesepersonalizzate (CodClien, CodiceSpesa, Descrizione, importo, "
                                      "TipoSpesa) VALUES (501, 'CON', 'CONSEGNA AL PIANO', 4, 'Consegna')"));
    auto *p = mostra<frmSpesePersonalizzate>(&CTabelleRedizovov::MostraSpesePersonalizzate);
    codiceCliente(p, QStringLiteral("501"));
    ASSERT_EQ(pag(p, 0)->text(), QStringLiteral("CON"));
    scrivi(pag(p, 2), QStringLiteral("4,5"));
    clicca(pulsante(p, "cmdSalva"));
    EXPECT_EQ(personale(501, QStringLiteral("CON"))[QStringLiteral("importo")].decimale(),
              Decimale::daTestoItaliano(u"4,5").value());
    // The save changed client 501 from 4 to 4,5 and must leave this amount at 3,5.
    EXPECT_EQ(personale(1, QStringLiteral("CON"))[QStringLiteral("importo")].decimale(),
              Decimale::daTestoItaliano(u"3,5").value());

    clicca(pulsante(p, "cmdElimina"));
    EXPECT_EQ(personale(501, QStringLiteral("CON")).conteggio(), 0);
    EXPECT_EQ(personale(1, QStringLiteral("CON")).conteggio(), 1);
    // That was the client's last charge, so the group is turned off again.
    EXPECT_FALSE(controllo<QGroupBox>(p, QStringLiteral("fraSpesa"))->isEnabled());
}

} // namespace

} // namespace tabelle
