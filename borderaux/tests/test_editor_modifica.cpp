// The bordereau editor on a saved bordereau: the search by number, showing
// it, changing its header, taking a note out and deleting it.

#include "aiuto_editor_borderau.h"

#include "SalvataggioBorderau.h"

#include <QGroupBox>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

// Bordereau 58 of 10/06/2025 (today 11/06/2025) with notes 2001 and 2002 of
// client 7, carrier 31; the editor on client 7's bordereau search.
struct Salvato : Editor {
    Salvato()
    {
        nota(conn, {.numero = 2002, .peso = "412"});
        nota(conn, {.numero = 2001, .peso = "87"});
        Contatori::imposta(conn, Contatori::Contatore::Bordereau, 57);
        TestataBorderau t;
        t.vettore = 31;
        t.targa = QStringLiteral("AB123CD");
        t.costo = 50;
        SalvataggioBorderau(ditta.contesto.connessioni()).salva(t, {{2001, 2025}, {2002, 2025}}, QDate(2025, 6, 10));
        apri();
        cliente(QStringLiteral("7"));
        clicca("cmdRicercaBorde");
    }
    void mostra()
    {
        scrivi("txtRiferimento", QStringLiteral("58"));
        clicca("cmdAggiungi");
    }
};

} // namespace

// "&Ricerca" needs a client; with one it turns into the bordereau search
// ("Inserisci Nuovo", "Num. Bord.:"); pressed again it starts a new bordereau.
TEST(EditorModifica, RicercaBorderau)
{
    Editor e;
    e.apri();
    e.messaggi.attendi(QStringLiteral("Bisogna inserire il codice cliente"));
    e.clicca("cmdRicercaBorde");
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 1}));
    e.cliente(QStringLiteral("7"));
    e.clicca("cmdRicercaBorde");
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 2}));
    EXPECT_EQ(e.c<QPushButton>("cmdRicercaBorde")->text(), QStringLiteral("Inserisci Nuovo"));
    EXPECT_EQ(e.c<QLabel>("Label2")->text(), QStringLiteral("Num. Bord.:"));
    EXPECT_EQ(e.c<QPushButton>("cmdAggiungi")->text(), QStringLiteral("Visualizza Borderau"));
    e.messaggi.attendi(QStringLiteral("Manca il borderò da visualizzare"));
    e.clicca("cmdAggiungi");
    e.clicca("cmdRicercaBorde");
    EXPECT_EQ(e.stato(), (std::pair{Modo::Nuovo, 1}));
    EXPECT_EQ(e.c<QPushButton>("cmdRicercaBorde")->text(), QStringLiteral("&Ricerca "));
}

// Shown by its number: mode 2, sub-state 8, its notes by year and number in
// the list and the work list, its number and date in the bars.
TEST(EditorModifica, MostraPerNumero)
{
    Salvato e;
    e.mostra();
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 8}));
    EXPECT_EQ(e.numeri(), (QStringList{QStringLiteral("2001"), QStringLiteral("2002")}));
    EXPECT_EQ(e.righeLavoro(), 2);
    EXPECT_EQ(e.barra("advbarBorderau"), QStringLiteral("58"));
    EXPECT_EQ(e.barra("advbarDataBorde"), QStringLiteral("10/06/2025"));
    EXPECT_EQ(e.pannello(3), QStringLiteral("Tot.spedizioni inserite: 2"));
    EXPECT_TRUE(e.c("cmdElimina")->isEnabled());
    EXPECT_EQ(e.c<QGroupBox>("fraBorderau")->title(), QStringLiteral("Borderau visualizzato"));
}

// Changing only the plate stores it (mode 2, sub-state 5).
TEST(EditorModifica, CambiaLaTarga)
{
    Salvato e;
    e.mostra();
    e.dialoghi.gestisci(QStringLiteral("frmDatiBorderau"), [](QDialog &d) {
        EXPECT_EQ(ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtCosto"))->text(), QStringLiteral("50"));
        ProvaUi::controllo<QLineEdit>(&d, QStringLiteral("txtTarga"))->setText(QStringLiteral("ZZ999ZZ"));
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdOK")));
    });
    // A key in the reference box starts changing the shown bordereau.
    e.attiva();
    ProvaUi::fuoco(e.c<QLineEdit>("txtRiferimento"));
    ProvaUi::premi(Qt::Key_End);
    EXPECT_EQ(e.stato(), (std::pair{Modo::Modifica, 8}));
    EXPECT_TRUE(e.c("cmdSalvaBorde")->isEnabled());
    EXPECT_EQ(e.c<QPushButton>("cmdSalvaBorde")->text(), QStringLiteral("Aggiorna Borderò"));
    e.clicca("cmdSalvaBorde");
    EXPECT_EQ(e.dialoghi.inAttesa(), 0);
    EXPECT_EQ(e.conn.scalare(QStringLiteral("SELECT Targa FROM borderaux")).testo(), QStringLiteral("ZZ999ZZ"));
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 5}));
}

// Taking a note out asks once and unlinks it; deleting asks with the number
// and date, then frees the notes and empties the editor (mode 2, sub-state 6).
TEST(EditorModifica, RimuoveEdElimina)
{
    Salvato e;
    e.mostra();
    ProvaUi::cliccaRiga(e.lista(), 1);
    e.messaggi.attendi(QStringLiteral("Eliminare questa spedizione?"), Messaggi::Risposta::Si);
    e.clicca("cmdEliminaSpedizioni");
    EXPECT_EQ(e.numeri(), QStringList{QStringLiteral("2001")});
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 1);
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LEFLBC = 'False'")), 1);

    e.messaggi.attendi(QStringLiteral("Sei sicuro di volere eliminare il Borderò n. 58 del 10/06/2025?"),
                       Messaggi::Risposta::Si);
    e.clicca("cmdElimina");
    EXPECT_EQ(e.stato(), (std::pair{Modo::Ricerca, 6}));
    EXPECT_EQ(e.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(e.righeLavoro(), 0);
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")), 0);
    EXPECT_EQ(conta(e.conn, QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LEFLBC = 'False'")), 2);
    EXPECT_EQ(Contatori::leggi(e.conn, Contatori::Contatore::Bordereau), 58);
}
