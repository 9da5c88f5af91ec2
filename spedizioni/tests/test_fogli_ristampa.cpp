// The travel-sheet reprint window: its three states, the last sheet at
// opening, a client's sheet by number in the working year or from the lookup
// of older sheets, totals, movement view and reprint; on the real company.

#include "aiuto_consultazione_fogli.h"

#include "ArchivioFogliViaggio.h"
#include "CatturaStampe.h"
#include "Contatori.h"
#include "fogli/SalvataggioFoglio.h"
#include "ui/AdvancedBar.h"
#include "ui/frmLdv.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

namespace spedizioni {

namespace {

using namespace aiuto_fogli_consultazione;

struct Ristampa : aiuto_boll::ProvaFinestra<frmBorderaux> {
    FogliSalvati fogli;

    explicit Ristampa(const std::function<void(Ristampa &)> &prima = {})
        : ProvaFinestra(QStringLiteral("PROVAFOGLI"), serverDiProva())
    {
        fogli.semina(*ditta.conn, QFileInfo(ditta.contesto.PercorsoFileIni).absolutePath());
        if (prima)
            prima(*this);
        apri(&cSpedizioni::RistampaFoglioViaggio);
    }

    QString pannello(const char *nome) const { return c<QLabel>(nome)->text(); }

    void cliente(const QString &codice)
    {
        scrivi("txtCodiceCli", codice);
        ProvaUi::tab();
        ProvaUi::attendi();
    }
    // The client's sheet by its number, through "Visualizza Foglio Viaggio".
    void foglio(const QString &numero)
    {
        scrivi("txtRiferimento", numero);
        ProvaUi::clicca(c<QPushButton>("cmdAggiungi"));
        ProvaUi::attendi();
    }
    QList<QStringList> lista() const { return righeLista(c<QTreeWidget>("ListView")); }
};

// What each state shows: the status text, the list, the number box with its
// label and button, the new-search and print buttons, the frame's caption.
TEST(FogliRistampa, StatiDellaFinestra)
{
    Ristampa r;
    using Modo = frmBorderaux::Modo;
    struct Atteso {
        const char *stato;
        Modo modo;
        frmBorderaux::Stato numero;
        const char *pannello;
        bool lista, riferimento;
        const char *etichetta, *aggiungi;
        bool nuovaRicerca, stampa;
        const char *riquadro;
    };
    const Atteso iniziale{"iniziale", Modo::Inserimento, frmBorderaux::Iniziale, "Inserimento borderau", false, false,
                          "Rif. numero:", "Aggiungi spedizione", false, false, "Ultimo Foglio Viaggio inserito"};
    const Atteso cliente{"cliente", Modo::Ricerca, frmBorderaux::ClienteScelto, "Ricerca borderau", true, true,
                         "Foglio Viaggio n.:", "Visualizza Foglio Viaggio", false, false,
                         "Ultimo Foglio Viaggio inserito"};
    const Atteso mostrato{"foglio", Modo::Ricerca, frmBorderaux::FoglioMostrato, "Ricerca borderau", true, false,
                          "Foglio Viaggio n.:", "Visualizza Foglio Viaggio", true, true, "Foglio Viaggio visualizzato"};
    auto verifica = [&r](const Atteso &a) {
        EXPECT_EQ(r.finestra->modo(), a.modo) << a.stato;
        EXPECT_EQ(r.finestra->stato(), a.numero) << a.stato;
        EXPECT_EQ(r.pannello("pnlModo"), QString::fromLatin1(a.pannello)) << a.stato;
        EXPECT_EQ(r.c<QTreeWidget>("ListView")->isEnabled(), a.lista) << a.stato;
        for (const char *nome : {"lblRiferimento", "txtRiferimento", "cmdAggiungi"})
            EXPECT_EQ(r.c(nome)->isVisible(), a.riferimento) << a.stato << " " << nome;
        EXPECT_EQ(r.pannello("lblRiferimento"), QString::fromLatin1(a.etichetta)) << a.stato;
        EXPECT_EQ(r.c<QPushButton>("cmdAggiungi")->text(), QString::fromLatin1(a.aggiungi)) << a.stato;
        EXPECT_EQ(r.c<QPushButton>("cmdRicercaBorde")->isEnabled(), a.nuovaRicerca) << a.stato;
        EXPECT_EQ(r.c<QPushButton>("cmdStampa")->isEnabled(), a.stampa) << a.stato;
        EXPECT_EQ(r.c<QGroupBox>("fraBorderau")->title(), QString::fromLatin1(a.riquadro)) << a.stato;
    };
    verifica(iniziale);
    r.cliente(QStringLiteral("2"));
    verifica(cliente);
    r.foglio(QStringLiteral("12"));
    verifica(mostrato);
    // A valid code again while a sheet is shown: the list emptied, client
    // chosen, the frame's caption as it was.
    r.cliente(QStringLiteral("2"));
    Atteso ancoraCliente = cliente;
    ancoraCliente.riquadro = mostrato.riquadro;
    verifica(ancoraCliente);
    EXPECT_TRUE(r.lista().isEmpty());
    r.foglio(QStringLiteral("12"));
    ProvaUi::clicca(r.c<QPushButton>("cmdRicercaBorde"));
    verifica(iniziale);
    EXPECT_EQ(r.testo("txtCodiceCli"), QString());
    EXPECT_EQ(r.barra("barCliente"), QString());
}

// At opening the frame shows the highest number and the latest date of the
// sheets that carry movements, which may be two sheets; after the highest is
// deleted the next opening shows the one before; with no linked sheet both
// boxes are empty; with a highest number of 0 the date box is empty.
TEST(FogliRistampa, UltimoFoglioAllApertura)
{
    const struct {
        const char *caso;
        std::function<void(Ristampa &)> prima;
        const char *numero, *data;
    } casi[] = {
        {"seminati", {}, "12", "05/03/2026"},
        {"eliminato il 12",
         [](Ristampa &r) {
             Transazione t(*r.ditta.conn);
             ArchivioFogliViaggio::eliminaFoglio(*r.ditta.conn, r.fogli.foglio12);
             t.conferma();
         },
         "9", "05/03/2026"},
        {"nessun legame", [](Ristampa &r) { r.ditta.conn->esegui(QStringLiteral("DELETE FROM coll_foglio_movimenti")); },
         "", ""},
        {"numero zero", [](Ristampa &r) { r.ditta.conn->esegui(QStringLiteral("UPDATE foglioviaggio SET Nbord = 0")); },
         "0", ""},
    };
    for (const auto &c : casi) {
        Ristampa r(c.prima);
        EXPECT_EQ(r.barra("advbarBorderau"), QString::fromLatin1(c.numero)) << c.caso;
        EXPECT_EQ(r.barra("advbarDataBorde"), QString::fromLatin1(c.data)) << c.caso;
        EXPECT_EQ(r.c<QLabel>("lblDataLav")->text(), QStringLiteral("10/03/2026")) << c.caso;
    }
}

// A client by code, then a sheet number of the working year: every movement of
// the sheet whatever its client, with the weight and count in the status bar;
// the same sheet is found through any of its clients.
TEST(FogliRistampa, FoglioPerNumero)
{
    for (const char *codice : {"1", "2"}) {
        Ristampa r;
        r.cliente(QString::fromLatin1(codice));
        EXPECT_EQ(r.barra("barCliente"),
                  QString::fromLatin1(*codice == '1' ? "BIANCHI LOGISTICA SPA" : "VERDI ALIMENTARI SRL"));
        r.foglio(QStringLiteral("12"));
        EXPECT_EQ(r.lista(), (QList<QStringList>{
                                 {"201", "BIANCHI LOGISTICA SPA", "SCARICO 201", "01/03/2026", "1000,25", "1", "RM", ""},
                                 {"202", "VERDI ALIMENTARI SRL", "SCARICO 202", "01/03/2026", "2000", "3", "RM", ""},
                                 {"203", "BIANCHI LOGISTICA SPA", "SCARICO 203", "01/03/2026", "1,25", "2", "RM", ""}}))
            << codice;
        EXPECT_EQ(r.pannello("pnlPeso"), QStringLiteral("Tot.peso: 3001,5"));
        EXPECT_EQ(r.pannello("pnlSpedizioni"), QStringLiteral("Tot.spedizioni inserite: 3"));
        EXPECT_EQ(r.barra("advbarBorderau"), QStringLiteral("12"));
        EXPECT_EQ(r.barra("advbarDataBorde"), QStringLiteral("02/03/2026"));
        EXPECT_EQ(r.finestra->chiaveFoglio(), QString::number(r.fogli.foglio12));
        EXPECT_EQ(r.testo("txtRiferimento"), QString());
    }
}

// A number with no sheet of the client in the working year opens the lookup of
// older sheets (empty while no bordereau is marked as one); a row chosen there
// shows the travel sheet of that number and date. A number that is not a
// number keeps the focus, selected, without a message; Esc still closes.
TEST(FogliRistampa, NumeroSconosciutoApreLaRicerca)
{
    Ristampa r;
    r.cliente(QStringLiteral("2"));
    r.dialoghi.gestisci(QStringLiteral("Cerca"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selezione per riferimento spedizione"));
        EXPECT_EQ(ProvaUi::controllo<QTableView>(&d, QStringLiteral("grdElenco"))->model()->rowCount(), 0);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(&d, QStringLiteral("cmdAnnulla")));
    });
    // Sheet 8 is of 2025, the working year 2026.
    r.foglio(QStringLiteral("8"));
    EXPECT_EQ(r.dialoghi.mostrati(), QStringList{QStringLiteral("Cerca")});
    EXPECT_EQ(r.finestra->stato(), frmBorderaux::ClienteScelto);

    r.ditta.ldvSalvata(QStringLiteral("01"), 77, 2026, 2, QDate(2026, 3, 1));
    r.ditta.conn->esegui(QStringLiteral("INSERT INTO borderaux (IdBorderau, Nbord, DataBord, Targa, Autista, "
                                        "TipoBorderau, FoglioViaggio) VALUES (500, 12, '2026-03-02', 'AB123CD', "
                                        "'VERDI', 'TRAZIONE', 'TRUE'), (501, 13, '2026-03-03', 'X', 'Y', 'T', 'FALSE')"));
    r.ditta.conn->esegui(QStringLiteral("INSERT INTO coll_borde_ldv (borde, ldv, anno) VALUES (500, '77', 2026), "
                                        "(501, '77', 2026)"));
    r.cercaConF12("txtRiferimento", 0, [](Pellinor &, const QStringList &codici) {
        EXPECT_EQ(codici, QStringList{QStringLiteral("12")});
    });
    EXPECT_EQ(r.finestra->stato(), frmBorderaux::FoglioMostrato);
    EXPECT_EQ(r.lista().size(), 3);
    EXPECT_EQ(r.barra("advbarDataBorde"), QStringLiteral("02/03/2026"));

    r.cliente(QStringLiteral("2"));
    r.scrivi("txtRiferimento", QStringLiteral("abc"));
    ProvaUi::clicca(r.c<QPushButton>("cmdAggiungi"));
    ProvaUi::attendi();
    EXPECT_EQ(QApplication::focusWidget(), r.c("txtRiferimento"));
    EXPECT_EQ(r.e("txtRiferimento")->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(r.messaggi.conteggio(), 0);
    EXPECT_EQ(r.dialoghi.mostrati().size(), 2);
    // Esc closes the window even then, and the class ends once.
    ProvaUi::premi(Qt::Key_Escape);
    ProvaUi::attendi();
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBorderaux>(), nullptr);
    EXPECT_EQ(r.fine->count(), 1);
}

// A code that is not a number, or of no client: the message, the state kept;
// a code of no client still becomes the window's client code.
TEST(FogliRistampa, ClienteErratoOInesistente)
{
    Ristampa r;
    r.messaggi.attendi(frmBorderaux::TestoClienteErrato);
    r.cliente(QStringLiteral("1a"));
    EXPECT_EQ(r.messaggi.ultimo().icona, Messaggi::Icona::Esclamazione);
    r.messaggi.attendi(frmBorderaux::TestoClienteInesistente);
    r.cliente(QStringLiteral("999"));
    EXPECT_EQ(r.messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    EXPECT_EQ(r.finestra->stato(), frmBorderaux::Iniziale);
    EXPECT_EQ(r.finestra->codiceCliente(), QStringLiteral("999"));
}

// "&Stampa" prints the sheet shown (code 4) and brings the window back to its
// start, the client cleared.
TEST(FogliRistampa, StampaTornaAllInizio)
{
    Ristampa r;
    r.cliente(QStringLiteral("1"));
    r.foglio(QStringLiteral("12"));
    CatturaStampe cattura;
    ProvaUi::clicca(r.c<QPushButton>("cmdStampa"));
    ProvaUi::attendi();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].documento.titolo, QStringLiteral("Scheda Rivireriv"));
    EXPECT_TRUE(cattura.lavori()[0].testo().contains(QStringLiteral("SCARICO 202")));
    EXPECT_EQ(r.finestra->stato(), frmBorderaux::Iniziale);
    EXPECT_EQ(r.testo("txtCodiceCli"), QString());
    EXPECT_EQ(r.barra("barCliente"), QString());
    EXPECT_TRUE(r.lista().isEmpty());
    EXPECT_EQ(r.pannello("pnlPeso"), QString());
}

// A sheet stored by the travel-sheet save (numbered from the counters) is the
// last one at opening and is found by its number with both its movements.
TEST(FogliRistampa, FoglioDelSalvataggio)
{
    Ristampa r([](Ristampa &p) {
        Connessione &conn = *p.ditta.conn;
        const auto tabelle = SalvataggioFoglio::Tabelle::diPostazione(p.ditta.contesto.PercorsoFileIni);
        for (const TabellaLavoro *t : {&tabelle.movimenti, &tabelle.testata, &tabelle.vettori})
            t->prepara(conn);
        Contatori::imposta(conn, Contatori::Contatore::FoglioViaggio, 40);
        Contatori::imposta(conn, Contatori::Contatore::MovimentoFoglio, 300);
        for (const auto &[provvisorio, cliente] : {std::pair{1, 1}, std::pair{2, 2}})
            conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LECOLL, LEPESO) "
                                       "VALUES ('01', ?, 2026, ?, '2026-03-09', 'ROSSI', 2, 10.5)")
                            .arg(tabelle.movimenti.identificatore()),
                        {provvisorio, cliente});
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdBorderau, Nbord, DataBord, targaMotrice) "
                                   "VALUES (0, 0, '2026-03-09', 'SALVATO1')")
                        .arg(tabelle.testata.identificatore()));
        conn.esegui(QStringLiteral("INSERT INTO %1 (IdFoglioViaggio, Vettore, Linea, SequenzaVettore) "
                                   "VALUES (0, 100, 'RM', 1)")
                        .arg(tabelle.vettori.identificatore()));
        SalvataggioFoglio(p.ditta.contesto.connessioni()).salva(tabelle);
    });
    EXPECT_EQ(r.barra("advbarBorderau"), QStringLiteral("41"));
    EXPECT_EQ(r.barra("advbarDataBorde"), QStringLiteral("09/03/2026"));
    r.cliente(QStringLiteral("1"));
    r.foglio(QStringLiteral("41"));
    EXPECT_EQ(r.lista(), (QList<QStringList>{
                             {"301", "BIANCHI LOGISTICA SPA", "ROSSI", "09/03/2026", "10,5", "2", "", ""},
                             {"302", "VERDI ALIMENTARI SRL", "ROSSI", "09/03/2026", "10,5", "2", "", ""}}));
    EXPECT_EQ(r.pannello("pnlPeso"), QStringLiteral("Tot.peso: 21"));
}

// A clicked movement opens in the movement view; the button is disabled again
// and the focus goes to "Cambia".
TEST(FogliRistampa, MovimentoDallaRistampa)
{
    Ristampa r;
    r.cliente(QStringLiteral("1"));
    r.foglio(QStringLiteral("12"));
    auto *visualizza = r.c<QPushButton>("cmdVisualizzaSped");
    EXPECT_FALSE(visualizza->isEnabled());
    cliccaVoce(r.c<QTreeWidget>("ListView"), 0);
    ProvaUi::clicca(visualizza);
    ProvaUi::attendi();
    auto *vista = r.finestra->findChild<frmLdv *>();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(ProvaUi::controllo<AdvancedBar>(vista, QStringLiteral("barfiliale"))->Caption(),
              QStringLiteral("01 - SEDE DI MILANO"));
    EXPECT_EQ(ProvaUi::controllo<AdvancedBar>(vista, QStringLiteral("barNumLdv"))->Caption(), QStringLiteral("201"));
    EXPECT_FALSE(visualizza->isEnabled());
    EXPECT_EQ(r.finestra->focusWidget(), r.c("cmdData"));
}

// With the reprint window and the viewer both open, closing either leaves the
// other able to list, print and delete.
TEST(FogliRistampa, ConIlVisualizzatoreAperto)
{
    Ristampa r;
    auto apriVisualizzatore = [&r](qint64 id) {
        r.spedizioni->MostraRicercaFoglioViaggio();
        auto *ricerca = libreriaSpedizioni().finestra<frmRicFoglio>();
        auto *griglia = ProvaUi::controllo<QTableView>(ricerca, QStringLiteral("Griglia"));
        int riga = 0;
        while (griglia->model()->index(riga, 0).data().toLongLong() != id)
            ++riga;
        ProvaUi::cliccaRiga(griglia, riga);
        ProvaUi::clicca(ProvaUi::controllo<QPushButton>(ricerca, QStringLiteral("cmdOK")));
        ProvaUi::attendi();
        return libreriaSpedizioni().finestra<frmVisFoglio>();
    };
    CatturaStampe cattura;

    // The viewer closes first: the reprint window lists and prints.
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(apriVisualizzatore(r.fogli.foglio9), QStringLiteral("cmdEsci")));
    ProvaUi::attendi();
    r.attiva();
    r.cliente(QStringLiteral("1"));
    r.foglio(QStringLiteral("12"));
    EXPECT_EQ(r.lista().size(), 3);
    ProvaUi::clicca(r.c<QPushButton>("cmdStampa"));
    ProvaUi::attendi();
    EXPECT_EQ(cattura.lavori().size(), 1u);

    // The reprint window closes first: the viewer lists, prints and deletes.
    frmVisFoglio *v = apriVisualizzatore(r.fogli.foglio9);
    ProvaUi::clicca(r.c<QPushButton>("cmdEsci"));
    ProvaUi::attendi();
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBorderaux>(), nullptr);
    v->VisualizzaMovimenti();
    EXPECT_EQ(ProvaUi::controllo<QTreeWidget>(v, QStringLiteral("ListView"))->topLevelItemCount(), 1);
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(v, QStringLiteral("cmdStampa")));
    ProvaUi::attendi();
    EXPECT_EQ(cattura.lavori().size(), 2u);
    r.messaggi.attendi(QStringLiteral("Eliminare il foglio viaggio 9 del 05/03/2026?"), Messaggi::Risposta::Si)
        .attendi(frmVisFoglio::TestoEliminato);
    ProvaUi::clicca(ProvaUi::controllo<QPushButton>(v, QStringLiteral("cmdElimina")));
    ProvaUi::attendi();
    EXPECT_EQ(FogliSalvati::righe(*r.ditta.conn, r.fogli.foglio9, 204, 204), (QList<qint64>{0, 0, 0, 0}));

    // The next opening shows the last sheet left.
    r.apri(&cSpedizioni::RistampaFoglioViaggio);
    EXPECT_EQ(r.barra("advbarBorderau"), QStringLiteral("12"));
    EXPECT_EQ(r.barra("advbarDataBorde"), QStringLiteral("02/03/2026"));
}

} // namespace

} // namespace spedizioni
