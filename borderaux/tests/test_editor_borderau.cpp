// The bordereau editor: its first opening on a workstation, the client and
// note searches that fill the list and the work list, the save through the
// header dialog, the resume of a list left unsaved, removing a note and
// leaving the editor.

#include "aiuto_editor_borderau.h"

#include "frmDatiBorderau.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QStatusBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

const QString NonTrovata =
    QStringLiteral("Spedizione già partita precedentemente o non trovata nel database, riformulare la ricerca");

// Two free notes of client 7 sharing the reference ORD9 and its date, and a
// note of another reference.
void noteDelCliente(Connessione &conn)
{
    nota(conn, {.numero = 2001, .data = QDate(2025, 6, 5), .peso = "87", .riferimento = QStringLiteral("ORD9")});
    nota(conn, {.numero = 2002, .data = QDate(2025, 6, 5), .peso = "412", .riferimento = QStringLiteral("ORD9")});
    nota(conn, {.numero = 2003, .data = QDate(2025, 6, 6), .peso = "10", .riferimento = QStringLiteral("ALTRO")});
}

// Chooses the first row of the lookup that opens, after checking its caption
// and rows.
void scegliPrima(Editor &e, int righeAttese)
{
    e.dialoghi.gestisci(QStringLiteral("Pellinor"), [righeAttese](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selezione per riferimento spedizione"));
        auto *griglia = ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"));
        EXPECT_EQ(griglia->model()->rowCount(), righeAttese);
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
}

} // namespace

// The first opening on workstation uff2pc7 makes its work list UFF2PC7BRD and
// starts in mode 1, sub-state 1: only the client fields usable. A second
// MostraBordero keeps the one editor.
TEST(EditorBorderau, PrimaApertura)
{
    Editor e;
    ElencoBorderau elenco;
    ASSERT_FALSE(elenco.esiste(e.conn));
    frmBorderaux *f = e.apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Inserimento Borderau"));
    EXPECT_TRUE(elenco.esiste(e.conn));
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 1}));
    EXPECT_FALSE(e.lista()->isEnabled());
    for (const char *nascosto : {"txtRiferimento", "txtNumLdv", "txtAnno", "cmdAggiungi", "Label2", "Label3", "lblAnno"})
        EXPECT_FALSE(e.c(nascosto)->isVisibleTo(f)) << nascosto;
    for (const char *spento : {"cmdSalvaBorde", "cmdElimina", "cmdStampa", "cmdVisualizzaSped"})
        EXPECT_FALSE(e.c(spento)->isEnabled()) << spento;
    EXPECT_TRUE(e.c("txtCodice")->isEnabled());
    EXPECT_EQ(e.pannello(1), QStringLiteral("Inserimento borderau"));
    EXPECT_EQ(e.c<QLabel>("lblDataLav")->text(), QStringLiteral("11/06/2025"));
    EXPECT_EQ(e.c<QLineEdit>("txtAnno")->text(), QStringLiteral("2025"));
    EXPECT_TRUE(e.barra("advbarBorderau").isEmpty());

    e.classe->MostraBordero();
    EXPECT_EQ(libreriaBordero().finestra<frmBorderaux>(), f);
    EXPECT_EQ(e.fine->count(), 0);
}

// A client typed moves to mode 1, sub-state 3 and names the client; a code
// that is no number, or names no client, is told.
TEST(EditorBorderau, Cliente)
{
    Editor e;
    e.apri();
    e.cliente(QStringLiteral("7"));
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 3}));
    EXPECT_EQ(e.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_TRUE(e.lista()->isEnabled());
    EXPECT_TRUE(e.c("txtRiferimento")->isVisibleTo(e.finestra()));
    EXPECT_EQ(e.c<QLabel>("Label2")->text(), QStringLiteral("Rif. numero:"));

    e.messaggi.attendi(QStringLiteral("Codice Cliente Inesistente"));
    e.cliente(QStringLiteral("99"));
    e.messaggi.attendi(QStringLiteral("Codice cliente errato o mancante"));
    e.cliente(QStringLiteral("7x"));
    EXPECT_EQ(e.messaggi.inAttesa(), 0);
    EXPECT_EQ(e.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
}

// A reference shared by two free notes of the client opens the narrowed
// lookup; choosing one adds both to the list and the work list (mode 1,
// sub-state 4, totals). The same reference again is "already in the list"; a
// note number adds its note; a number that is no number is refused on leaving.
TEST(EditorBorderau, RiferimentoCondiviso)
{
    Editor e;
    noteDelCliente(e.conn);
    e.apri();
    e.cliente(QStringLiteral("7"));
    scegliPrima(e, 2);
    e.scrivi("txtRiferimento", QStringLiteral("ORD9"));
    e.clicca("cmdAggiungi");
    EXPECT_EQ(e.dialoghi.inAttesa(), 0);
    EXPECT_EQ(e.numeri(), (QStringList{QStringLiteral("2001"), QStringLiteral("2002")}));
    EXPECT_EQ(e.righeLavoro(), 2);
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 4}));
    EXPECT_TRUE(e.c("cmdSalvaBorde")->isEnabled());
    EXPECT_EQ(e.pannello(2), QStringLiteral("Tot.peso: 499"));
    EXPECT_EQ(e.pannello(3), QStringLiteral("Tot.spedizioni inserite: 2"));
    EXPECT_TRUE(e.c<QLineEdit>("txtRiferimento")->text().isEmpty());

    scegliPrima(e, 2);
    e.messaggi.attendi(QStringLiteral("Spedizione già in elenco"));
    e.scrivi("txtRiferimento", QStringLiteral("ORD9"));
    e.clicca("cmdAggiungi");
    EXPECT_EQ(e.messaggi.inAttesa(), 0);
    EXPECT_EQ(e.righeLavoro(), 2);

    e.scrivi("txtNumLdv", QStringLiteral("2003"));
    e.clicca("cmdAggiungi");
    EXPECT_EQ(e.numeri().size(), 3);
    EXPECT_EQ(e.pannello(3), QStringLiteral("Tot.spedizioni inserite: 3"));

    e.messaggi.attendi(NonTrovata);
    e.scrivi("txtNumLdv", QStringLiteral("2999"));
    e.clicca("cmdAggiungi");
    e.messaggi.attendi(QStringLiteral("Manca il \"Riferimento Mittente\" o il \"Numero di LDV\" "));
    e.clicca("cmdAggiungi");

    e.messaggi.attendi(QStringLiteral("Immettere un numero di lettera di vettura  valido"));
    e.scrivi("txtNumLdv", QStringLiteral("20a3"));
    ProvaUi::fuoco(e.c<QLineEdit>("txtAnno"));
    ProvaUi::attendi();
    EXPECT_EQ(QApplication::focusWidget(), e.c<QLineEdit>("txtNumLdv"));
    EXPECT_EQ(e.messaggi.inAttesa(), 0);
}

// Issuing: the header dialog, then the save; the editor shows the new
// bordereau as the last one, empties the list and the work list and is back in
// mode 1, sub-state 1. Annulla in the dialog changes nothing.
TEST(EditorBorderau, Emissione)
{
    Editor e;
    condizioniVettore(e.conn, 31, {.arrotondamento = 10, .pesoMinimo = 50, .dirittoFisso = "3"});
    paginaVettore(e.conn, 31, QStringLiteral("MI"), 1, {{100, "12"}, {300, "25"}, {99999, "9"}});
    noteDelCliente(e.conn);
    Contatori::imposta(e.conn, Contatori::Contatore::Bordereau, 57);
    e.apri();
    e.cliente(QStringLiteral("7"));
    e.dialoghi.gestisci(QStringLiteral("frmCalendario"), [](QDialog &d) {
        emit ProvaUi::controllo<QCalendarWidget>(&d, QStringLiteral("Calendario"))->activated(QDate(2025, 6, 10));
    });
    e.clicca("cmdData");
    EXPECT_EQ(e.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/06/2025"));
    scegliPrima(e, 2);
    e.scrivi("txtRiferimento", QStringLiteral("ORD9"));
    e.clicca("cmdAggiungi");

    e.dialoghi.gestisci(QStringLiteral("frmDatiBorderau"), [](QDialog &d) { d.reject(); });
    e.clicca("cmdSalvaBorde");
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 4}));
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")), 0);

    e.dialoghi.gestisci(QStringLiteral("frmDatiBorderau"), [](QDialog &d) {
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVettore"))->setText(QStringLiteral("31"));
        ProvaUi::controllo<QComboBox>(&d, QStringLiteral("cmbConsegna"))->setCurrentIndex(1);
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtTarga"))->setText(QStringLiteral("AB123CD"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    e.clicca("cmdSalvaBorde");
    EXPECT_EQ(e.dialoghi.inAttesa(), 0);
    EXPECT_EQ(e.messaggi.conteggio(), 0);
    EXPECT_EQ(e.barra("advbarBorderau"), QStringLiteral("58"));
    EXPECT_EQ(e.barra("advbarDataBorde"), QStringLiteral("10/06/2025"));
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 1}));
    EXPECT_EQ(e.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_TRUE(e.c<QLineEdit>("txtCodice")->text().isEmpty());
    // Printed once, before the list was emptied: both notes on it.
    ASSERT_EQ(e.stampe->lavori().size(), 1u);
    const Pagine::Pagina &stampata = e.stampe->lavori()[0].documento.pagine.at(0);
    EXPECT_EQ(stampata.testiDi(QStringLiteral("NBord")).at(0)->testo, QStringLiteral("58"));
    EXPECT_EQ(stampata.testiDi(QStringLiteral("NumeroLdv")).size(), 2u);

    const Recordset b = e.conn.interroga(QStringLiteral("SELECT Nbord, DataBord, CodVett, Consegna, Targa, Costo, "
                                                        "TipoBorderau FROM borderaux"));
    ASSERT_EQ(b.conteggio(), 1);
    EXPECT_EQ(b["Nbord"].intero(), 58);
    EXPECT_EQ(b["DataBord"].data(), QDate(2025, 6, 10));
    EXPECT_EQ(b["CodVett"].intero(), 31);
    EXPECT_EQ(b["Consegna"].testo(), QStringLiteral("POMERIGGIO"));
    EXPECT_EQ(b["Targa"].testo(), QStringLiteral("AB123CD"));
    EXPECT_EQ(b["TipoBorderau"].testo(), QStringLiteral("DISTRIBUZIONE"));
    EXPECT_EQ(b["Costo"].decimale(), Decimale());
    const Recordset n = e.conn.interroga(
        QStringLiteral("SELECT LENRLV, LENRBR, LECOST FROM letve00f WHERE LENRLV IN (2001, 2002) ORDER BY LENRLV"));
    EXPECT_EQ(n.valore(0, "LENRBR").intero(), 58);
    EXPECT_EQ(n.valore(0, "LECOST").decimale(), D("15.00"));
    EXPECT_EQ(n.valore(1, "LECOST").decimale(), D("40.80"));
}

// A note that went out in another bordereau while the list was gathered
// refuses the save: nothing is written and the list stays.
TEST(EditorBorderau, NotaPartitaAlSalvataggio)
{
    Editor e;
    noteDelCliente(e.conn);
    e.apri();
    e.cliente(QStringLiteral("7"));
    e.scrivi("txtNumLdv", QStringLiteral("2003"));
    e.clicca("cmdAggiungi");
    ArchivioLdv().aggiorna(e.conn, {QStringLiteral("01"), 2003, 2025}, {"LEFLBC"}, {"True"});
    e.dialoghi.gestisci(QStringLiteral("frmDatiBorderau"), [](QDialog &d) {
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtVettore"))->setText(QStringLiteral("31"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCosto"))->setText(QStringLiteral("80,5"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtTarga"))->setText(QStringLiteral("AB123CD"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    e.messaggi.attendi(NonTrovata);
    e.clicca("cmdSalvaBorde");
    EXPECT_EQ(e.messaggi.inAttesa(), 0);
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")), 0);
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 4}));
    EXPECT_EQ(e.numeri(), QStringList{QStringLiteral("2003")});
    EXPECT_EQ(e.righeLavoro(), 1);
}

// A list left behind by a run that did not close the editor is resumed with
// its client; a saved bordereau's rows are dropped.
TEST(EditorBorderau, RipresaDellElenco)
{
    Editor e;
    noteDelCliente(e.conn);
    ElencoBorderau elenco;
    elenco.prepara(e.conn);
    elenco.aggiungi(e.conn, 7, ElencoBorderau::Ricerca::Riferimento, QStringLiteral("ORD9"), QDate(2025, 6, 5));
    e.apri();
    EXPECT_EQ(e.numeri(), (QStringList{QStringLiteral("2001"), QStringLiteral("2002")}));
    EXPECT_EQ(e.c<QLineEdit>("txtCodice")->text(), QStringLiteral("7"));
    EXPECT_EQ(e.barra("barCliente"), QStringLiteral("MAGAZZINI ROSSI"));
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 4}));
    EXPECT_TRUE(e.c("cmdSalvaBorde")->isEnabled());
    EXPECT_EQ(e.pannello(1), QStringLiteral("Inserimento borderau"));
    e.finestra()->Chiudi();
    ProvaUi::attendi();
    EXPECT_FALSE(e.finestra());
    EXPECT_EQ(e.righeLavoro(), 0);

    elenco.aggiungi(e.conn, 7, ElencoBorderau::Ricerca::Numero, QStringLiteral("2003"), QDate(2025, 6, 6));
    e.conn.esegui(QStringLiteral("UPDATE UFF2PC7BRD SET Borde = 4"));
    e.apri();
    EXPECT_EQ(e.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 1}));
}

// Typing a client code empties the list being gathered, even for the same
// client; removing a note takes it out of the list and the work list only.
TEST(EditorBorderau, RimozioneESvuotamento)
{
    Editor e;
    noteDelCliente(e.conn);
    e.apri();
    e.cliente(QStringLiteral("7"));
    scegliPrima(e, 2);
    e.scrivi("txtRiferimento", QStringLiteral("ORD9"));
    e.clicca("cmdAggiungi");
    ProvaUi::cliccaRiga(e.lista(), 0);
    EXPECT_TRUE(e.c("cmdEliminaSpedizioni")->isEnabled());
    e.clicca("cmdEliminaSpedizioni");
    EXPECT_EQ(e.numeri(), QStringList{QStringLiteral("2002")});
    EXPECT_EQ(e.righeLavoro(), 1);
    EXPECT_EQ(e.pannello(2), QStringLiteral("Tot.peso: 412"));
    EXPECT_EQ(e.pannello(3), QStringLiteral("Tot.spedizioni inserite: 1"));
    EXPECT_FALSE(e.c("cmdEliminaSpedizioni")->isEnabled());
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LEFLBC = 'False'")), 3);

    e.scrivi("txtCodice", QStringLiteral("7"));
    EXPECT_EQ(e.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 3}));
}

// The close box and Esc never close the editor; "&Esci" with notes asks
// first, and closing empties the work list and raises `fine` once.
TEST(EditorBorderau, Uscita)
{
    Editor e;
    noteDelCliente(e.conn);
    frmBorderaux *f = e.apri();
    EXPECT_FALSE(f->close());
    ProvaUi::premiDallaFinestra(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());

    e.cliente(QStringLiteral("7"));
    e.scrivi("txtNumLdv", QStringLiteral("2003"));
    e.clicca("cmdAggiungi");
    e.messaggi.attendi(QStringLiteral("Vuoi interrompere la procedura senza emettere il borderò?"),
                       Messaggi::Risposta::No);
    e.clicca("cmdEsci");
    EXPECT_TRUE(e.finestra());
    EXPECT_EQ(e.righeLavoro(), 1);
    e.messaggi.attendi(QStringLiteral("Vuoi interrompere la procedura senza emettere il borderò?"),
                       Messaggi::Risposta::Si);
    e.clicca("cmdEsci");
    ProvaUi::attendi();
    EXPECT_FALSE(e.finestra());
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_EQ(e.fine->count(), 1);
}

// Cancelling the client search closes the editor.
TEST(EditorBorderau, RicercaClienteAnnullata)
{
    Editor e;
    e.apri();
    e.dialoghi.gestisci(QStringLiteral("frmRicerca"), [](QDialog &d) { d.reject(); });
    e.clicca("cmdCercaCliente");
    ProvaUi::attendi();
    EXPECT_FALSE(e.finestra());
    EXPECT_EQ(e.fine->count(), 1);
}
