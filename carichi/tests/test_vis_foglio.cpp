// The travel-sheet editor driven offscreen, opened from the search by number
// and date; its transaction observed from a second connection.

#include "aiuto_finestre_carichi.h"

#include "AiutiProve.h"
#include "IniSettings.h"
#include "ModificaFoglio.h"
#include "ui/AdvancedBar.h"

#include <QRandomGenerator>
#include <unistd.h>

using namespace carichi;
using namespace aiuto_carichi;

namespace {

struct VisFoglio : FinestreCarichi {
    const QStringList vettoriIniziali{QStringLiteral("31/MIP/1"), QStringLiteral("44/TOP/2")};

    // Carrier 52 on BGP added, 44's line changed to VAP, movement 502 edited,
    // movement 501 deleted.
    void modificaVettoriEMovimento()
    {
        aggiungiVettore(QStringLiteral("52"), QStringLiteral("BGP"));
        modificaVettore(1, QStringLiteral("44"), QStringLiteral("VAP"));
        modificaMovimento();
        eliminaMovimento(0);
    }
    // Weight, terms and address of movement 502 as another connection reads them.
    QString movimento502()
    {
        const Recordset r =
            conn.interroga(QStringLiteral("SELECT LEPESO, LEPORT, LEINDD FROM movfviaggio WHERE LENRLV = 502"));
        return QStringLiteral("%1/%2/%3")
            .arg(r.valore(0, QStringLiteral("LEPESO")).decimale().testo(1), r.valore(0, QStringLiteral("LEPORT")).testo(),
                 r.valore(0, QStringLiteral("LEINDD")).testo());
    }
    const QString movimento502Iniziale = QStringLiteral("950.5/1/CORSO FRANCIA 20");
    qint64 movimenti() { return conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV < 600")); }
    qint64 legami()
    {
        return conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ?"), {foglio.id});
    }
};

} // namespace

// The changes show in the lists at once and stay in the editor's transaction:
// another connection sees the sheet as stored, and closing without Save
// leaves it so. Closing the editor closes the search, which ends the work once.
TEST_F(VisFoglio, ChiusuraSenzaSalvareNonCambiaNulla)
{
    ASSERT_NE(apriEditore(), nullptr);
    EXPECT_EQ(c<AdvancedBar>(editor(), "barFoglioV")->Caption(), QStringLiteral("12"));
    EXPECT_EQ(c<AdvancedBar>(editor(), "barDataBorde")->Caption(), QStringLiteral("03/02/2025"));
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
    EXPECT_FALSE(ricerca()->isVisible());

    modificaVettoriEMovimento();
    EXPECT_EQ(colonna("listaVettori", 1), (QStringList{"31", "44", "52"}));
    EXPECT_EQ(colonna("listaVettori", 3), (QStringList{"MIP", "VAP", "BGP"}));
    EXPECT_EQ(colonna("listaVettori", 4), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(colonna("ListView", 0), (QStringList{"502", "503"}));
    EXPECT_EQ(colonna("ListView", 4), (QStringList{"1250,5", "300"}));
    EXPECT_TRUE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
    EXPECT_EQ(movimento502(), movimento502Iniziale);
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdEliminaSped")->isEnabled());
    EXPECT_EQ(vettori(conn, foglio.id), vettoriIniziali);
    EXPECT_EQ(movimenti(), 3);

    clicca(editor(), "cmdEsci");
    ProvaUi::attendi();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(ricerca(), nullptr);
    EXPECT_EQ(fine->count(), 1);
    EXPECT_EQ(vettori(conn, foglio.id), vettoriIniziali);
    EXPECT_EQ(movimenti(), 3);
    EXPECT_EQ(legami(), 3);
    EXPECT_EQ(movimento502(), movimento502Iniziale);
    EXPECT_EQ(modifica(), nullptr);
}

// Save commits the carriers, the deleted movement with its link and the
// header edits, reprints the sheet as stored and closes editor and search.
TEST_F(VisFoglio, SalvaScriveRistampaEChiude)
{
    ASSERT_NE(apriEditore(), nullptr);
    modificaVettoriEMovimento();
    scrivi(editor(), "txtAutista", QStringLiteral("LUIGI NERI"));
    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(vettori(conn, foglio.id),
              (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2"), QStringLiteral("52/BGP/3")}));
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 501")), 0);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE ldv = 501")), 0);
    EXPECT_EQ(legami(), 2);
    EXPECT_EQ(movimento502(), QStringLiteral("1250.5/2/CORSO FRANCIA 20"));
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Autista FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id}).testo(),
              QStringLiteral("LUIGI NERI"));
    ASSERT_EQ(stampe->lavori().size(), 1u);
    const QString testo = stampe->lavori().front().testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("LUIGI NERI"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("PADRONCINO BRESCIA"))) << testo.toStdString();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(ricerca(), nullptr);
    EXPECT_EQ(fine->count(), 1);
}

// "S&tampa" prints the sheet as stored and leaves the editor and its changes
// as they are; "&Salva" with the sheet printer "PDF" prints, after the commit,
// the sheet as saved on the CUPS queue.
TEST_F(VisFoglio, StampaESalvataggioSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    stampe.reset();
    const QString segno = QStringLiteral("FV%1X%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(100000));
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET AnteprimaStampaBorde = 0, "
                               "StampanteFoglioViaggio = 'PDF'"));
    ASSERT_NE(apriEditore(), nullptr);
    eliminaMovimento(0);
    scrivi(editor(), "txtAutista", segno);
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-2);
    clicca(editor(), "cmdStampa");
    const QString stampato = attendiTestoPdf(QStringLiteral("MARIO BIANCHI"), dal);
    ASSERT_FALSE(stampato.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    EXPECT_TRUE(stampato.contains(QStringLiteral("ROSSI SPA"))) << stampato.toStdString();
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(modifica()->viva());

    clicca(editor(), "cmdSalva");
    const QString salvato = attendiTestoPdf(segno, dal);
    ASSERT_FALSE(salvato.isEmpty()) << "nessun PDF in " << cartellaCupsPdf().toStdString();
    EXPECT_FALSE(salvato.contains(QStringLiteral("ROSSI SPA"))) << salvato.toStdString();
    ProvaUi::attendi();
    EXPECT_EQ(editor(), nullptr);
}

// A change that fails is reported at once with its number; from then on the
// direct commands and the picker's results are refused, Save stores nothing;
// the sheet deletion begins a new transaction, and after its "No" changes work.
TEST_F(VisFoglio, DopoUnErroreLeModificheSonoRifiutate)
{
    ASSERT_NE(apriEditore(), nullptr);
    modifica()->connessione().esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    aggiungiVettore(QStringLiteral("52"), QStringLiteral("BGP"));
    {
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT LENRLV FROM movfviaggio WHERE LENRLV = 503 FOR UPDATE"));
        messaggi.attendi(QStringLiteral("eliminare la spedizione selezionata?"), Messaggi::Risposta::Si);
        messaggi.rispondi();
        ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "ListView"), 2, 0);
        clicca(editor(), "cmdEliminaSped");
        EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("1205 - "))) << messaggi.ultimo().testo.toStdString();
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    }
    EXPECT_FALSE(modifica()->viva());

    clicca(editor(), "cmdAggiungiVett");
    messaggi.attendi(frmVisFoglio::TestoRisultatoRifiutato);
    scegliVettore(QStringLiteral("31"), QStringLiteral("TOP"));
    messaggi.attendi(QStringLiteral("eliminare l'ultimo vettore della lista?"), Messaggi::Risposta::Si);
    messaggi.attendi(frmVisFoglio::TestoComandoRifiutato);
    clicca(editor(), "cmdEliminaVett");
    messaggi.attendi(QStringLiteral("eliminare la spedizione selezionata?"), Messaggi::Risposta::Si);
    messaggi.attendi(frmVisFoglio::TestoComandoRifiutato);
    ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "ListView"), 0, 0);
    clicca(editor(), "cmdEliminaSped");
    messaggi.attendi(frmVisFoglio::TestoComandoRifiutato);
    clicca(editor(), "cmdSalva");
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(vettori(conn, foglio.id), vettoriIniziali);
    EXPECT_EQ(movimenti(), 3);

    messaggi.attendi(QStringLiteral("Eliminare il foglio viaggio 12 del 03/02/2025?"), Messaggi::Risposta::No);
    clicca(editor(), "cmdElimina");
    EXPECT_TRUE(modifica()->viva());
    modificaVettore(1, QStringLiteral("44"), QStringLiteral("VAP"));
    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(vettori(conn, foglio.id), (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("44/VAP/2")}));
    EXPECT_EQ(movimenti(), 3);
}

// The picker confirmed with letters or nothing as the code: the settings
// file's text, the picker still open, nothing written and the pending
// changes kept for Save.
TEST_F(VisFoglio, CodiceVettoreNonNumericoRifiutatoNelPicker)
{
    ASSERT_NE(apriEditore(), nullptr);
    eliminaMovimento(0);
    clicca(editor(), "cmdAggiungiVett");
    const QString vettore =
        IniSettings::leggi(ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("VETTORE"));
    for (const QString &codice : {QStringLiteral("ab"), QString()}) {
        messaggi.attendi(vettore);
        scegliVettore(codice, QStringLiteral("BGP"));
        ASSERT_NE(picker(), nullptr);
        EXPECT_TRUE(picker()->isVisible());
    }
    clicca(picker(), "cmdAnnulla");
    EXPECT_TRUE(modifica()->viva());
    EXPECT_EQ(colonna("listaVettori", 1), (QStringList{"31", "44"}));
    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(vettori(conn, foglio.id), vettoriIniziali);
    EXPECT_EQ(movimenti(), 2);
}

// Removing the last carrier takes the bottom row whatever row is selected.
TEST_F(VisFoglio, EliminaSempreLUltimoVettore)
{
    ASSERT_NE(apriEditore(), nullptr);
    ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "listaVettori"), 0, 1);
    messaggi.attendi(QStringLiteral("eliminare l'ultimo vettore della lista?"), Messaggi::Risposta::Si);
    clicca(editor(), "cmdEliminaVett");
    EXPECT_EQ(colonna("listaVettori", 1), QStringList{"31"});
    aggiungiVettore(QStringLiteral("52"), QStringLiteral("BGP"));
    clicca(editor(), "cmdSalva");
    ProvaUi::attendi();
    EXPECT_EQ(vettori(conn, foglio.id), (QStringList{QStringLiteral("31/MIP/1"), QStringLiteral("52/BGP/2")}));
}

// With no carrier listed the question is still asked; Yes deletes nothing and
// leaves the transaction alive and Save as it was.
TEST_F(VisFoglio, ListaVettoriVuota)
{
    creaFoglio(conn, 14, QDate(2025, 2, 4), {}, {{701, QStringLiteral("BLU SRL"), QString(), QStringLiteral("5")}});
    ASSERT_NE(apriEditore(QStringLiteral("14")), nullptr);
    EXPECT_EQ(c<QTreeWidget>(editor(), "listaVettori")->topLevelItemCount(), 0);
    messaggi.attendi(QStringLiteral("eliminare l'ultimo vettore della lista?"), Messaggi::Risposta::Si);
    clicca(editor(), "cmdEliminaVett");
    EXPECT_TRUE(modifica()->viva());
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
    // The first carrier added takes position 1.
    aggiungiVettore(QStringLiteral("31"), QStringLiteral("MIP"));
    EXPECT_EQ(colonna("listaVettori", 4), QStringList{"1"});
    EXPECT_TRUE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
}

// Releasing the library class with the editor open rolls the editing
// transaction back and closes editor and search, without ending the work.
TEST_F(VisFoglio, RilascioDellaClasseAnnullaEChiude)
{
    ASSERT_NE(apriEditore(), nullptr);
    modificaVettoriEMovimento();
    classe.reset();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(ricerca(), nullptr);
    EXPECT_EQ(modifica(), nullptr);
    EXPECT_EQ(fine->count(), 0);
    // Nothing holds the rows any more.
    Connessione altra = ditta.contesto.connessioni().apri();
    altra.esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    EXPECT_EQ(altra.esegui(QStringLiteral("UPDATE movfviaggio SET LEPESO = 1 WHERE LENRLV = 501")), 1);
    EXPECT_EQ(vettori(conn, foglio.id), vettoriIniziali);
}

// The sheet deletion asks, deletes the sheet from every table, says so and closes.
TEST_F(VisFoglio, EliminaIlFoglio)
{
    ASSERT_NE(apriEditore(), nullptr);
    messaggi.attendi(QStringLiteral("Eliminare il foglio viaggio 12 del 03/02/2025?"), Messaggi::Risposta::Si);
    messaggi.attendi(frmVisFoglio::TestoEliminato);
    clicca(editor(), "cmdElimina");
    ProvaUi::attendi();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id}), 0);
    EXPECT_EQ(movimenti(), 0);
    EXPECT_EQ(legami(), 0);
    EXPECT_TRUE(vettori(conn, foglio.id).isEmpty());
}

// The movement window hands its texts back only once a field has been left:
// closed untouched, or typed into and closed by its close box, it changes
// nothing; a field entered and left without typing writes the texts shown
// again and enables Save. Reopened, it shows the movement as edited so far.
TEST_F(VisFoglio, FinestraMovimentoRestituisceSoloDopoUnCampoLasciato)
{
    ASSERT_NE(apriEditore(), nullptr);
    ASSERT_NE(apriMovimento(1), nullptr);
    EXPECT_EQ(dato(10)->text(), QStringLiteral("950,5"));
    EXPECT_FALSE(dato(10)->isReadOnly());
    clicca(movimento(), "cmdEsci");
    ProvaUi::attendi();
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());

    ASSERT_NE(apriMovimento(1), nullptr);
    ProvaUi::fuoco(dato(10));
    ProvaUi::sostituisci(QStringLiteral("77"), dato(10));
    movimento()->close();
    ProvaUi::attendi();
    EXPECT_FALSE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());
    EXPECT_EQ(colonna("ListView", 4).value(1), QStringLiteral("950,5"));

    ASSERT_NE(apriMovimento(1), nullptr);
    EXPECT_EQ(dato(10)->text(), QStringLiteral("950,5"));
    ProvaUi::fuoco(dato(10));
    ProvaUi::fuoco(dato(11));
    clicca(movimento(), "cmdEsci");
    ProvaUi::attendi();
    EXPECT_TRUE(c<QPushButton>(editor(), "cmdSalva")->isEnabled());

    modificaMovimento();
    ASSERT_NE(apriMovimento(1), nullptr);
    EXPECT_EQ(dato(10)->text(), QStringLiteral("1250,5"));
    EXPECT_EQ(dato(9)->text(), QStringLiteral("2 - ASSEGNATO"));
    EXPECT_EQ(dato(1)->text(), QStringLiteral("CORSO FRANCIA 20"));
}

// After a failed change a returned edit is refused and nothing is written.
TEST_F(VisFoglio, ModificaMovimentoRifiutataDopoUnErrore)
{
    ASSERT_NE(apriEditore(), nullptr);
    modifica()->connessione().esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    {
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT LENRLV FROM movfviaggio WHERE LENRLV = 503 FOR UPDATE"));
        messaggi.attendi(QStringLiteral("eliminare la spedizione selezionata?"), Messaggi::Risposta::Si);
        messaggi.rispondi();
        ProvaUi::cliccaRiga(c<QTreeWidget>(editor(), "ListView"), 2, 0);
        clicca(editor(), "cmdEliminaSped");
    }
    messaggi.attendi(frmVisFoglio::TestoRisultatoRifiutato);
    modificaMovimento();
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(movimento502(), movimento502Iniziale);
}

// A sheet deletion that fails (the header held by another workstation past the
// lock wait) shows the error, deletes nothing and leaves the editor open.
TEST_F(VisFoglio, EliminazioneFallitaNonTogliNulla)
{
    ASSERT_NE(apriEditore(), nullptr);
    modifica()->connessione().esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    {
        Connessione altra = ditta.contesto.connessioni().apri();
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT IdBorderau FROM foglioviaggio WHERE IdBorderau = ? FOR UPDATE"),
                        {foglio.id});
        messaggi.attendi(QStringLiteral("Eliminare il foglio viaggio 12 del 03/02/2025?"), Messaggi::Risposta::Si);
        messaggi.rispondi();
        clicca(editor(), "cmdElimina");
        EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("1205 - "))) << messaggi.ultimo().testo.toStdString();
    }
    ProvaUi::attendi();
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(modifica()->viva());
    EXPECT_EQ(conta(conn, QStringLiteral("SELECT COUNT(*) FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id}), 1);
    EXPECT_EQ(movimenti(), 3);
    EXPECT_EQ(legami(), 3);
}
