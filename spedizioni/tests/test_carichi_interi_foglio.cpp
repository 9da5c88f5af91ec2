// The full-load entry window's sheet: the header asked, the sheet saved with
// its real numbers and printed, a cancelled header, the retries while the
// server is busy, the movements resumed after an abnormal end.

#include "aiuto_carichi_interi.h"

#include "CatturaStampe.h"
#include "CodaPdf.h"
#include "Contatori.h"
#include "IniSettings.h"
#include "ProxyTcp.h"
#include "RegistraTarvix000.h"
#include "ServizioStampa.h"
#include "StringaConnessione.h"
#include "db/TempiAttesa.h"
#include "fogli/SalvataggioFoglio.h"
#include "fogli/frmDatiFoglioViaggio.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>
#include <unistd.h>

namespace spedizioni {

namespace {

using aiuto_carichi::CarichiInteri;
using Cont = Contatori::Contatore;

const QString TestoDomandaUscita = QStringLiteral("Vuoi uscire dalla procedura senza stampare il Foglio Viaggio?");
const QString TestoInterrotto = QStringLiteral("Stampa Foglio Viaggio interrotto.");
const QString TestoAttendere = QStringLiteral("Il salvataggio in database è momentaneamente impedito, attendere...");
const QString TestoDuplicato = QStringLiteral("Impossibile aggiornare il database per problemi di record duplicato");

// Carriers 31 and 44, line TOP, the sheet template in the data folder, two
// copies to the printer "PDF"; counters 7 and 230.
void preparaFoglio(CarichiInteri &p)
{
    stampe::RegistraTarvix000();
    Connessione &conn = *p.ditta.conn;
    conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'ALFA TRASPORTI'), "
                               "(44, 'BETA LINEE')"));
    conn.esegui(QStringLiteral("INSERT IGNORE INTO codicizona (Codice, Descrizione) VALUES ('TOP', 'TORINO PROV')"));
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET StampanteFoglioViaggio = 'PDF', FlagLibero5 = 0"));
    Contatori::imposta(conn, Cont::FoglioViaggio, 7);
    Contatori::imposta(conn, Cont::MovimentoFoglio, 230);
    IniSettings::scrivi(p.ditta.contesto.PercorsoFileIni, QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"),
                        QStringLiteral("2"));
    const QDir cartella = QFileInfo(p.ditta.contesto.PercorsoFileIni).dir();
    cartella.mkpath(QStringLiteral("Modelli"));
    QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli/FoglioViaggio.rep")),
                cartella.filePath(QStringLiteral("Modelli/FoglioViaggio.rep")));
}

// The header dialog answered: carriers 31 on MIP and 44 on TOP, the plate,
// Salva; or closed by its close box.
void testata(CarichiInteri &b, bool salva = true)
{
    b.dialoghi.gestisci(QStringLiteral("frmDatiFoglioViaggio"), [salva](QDialog &d) {
        if (!salva) {
            d.reject();
            return;
        }
        const auto scegli = [&d](const char *lista, const QString &testo) {
            auto *combo = ProvaUi::controllo<QComboBox>(&d, QString::fromLatin1(lista));
            const int i = combo->findText(testo);
            ASSERT_GE(i, 0) << testo.toStdString();
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        };
        for (const auto &[vettore, linea] : {std::pair{"ALFA TRASPORTI", "MIP"}, std::pair{"BETA LINEE", "TOP"}}) {
            ProvaUi::clicca(ProvaUi::controllo<QWidget>(&d, QStringLiteral("cmdAggiungi")));
            scegli("dtaVettore", QString::fromLatin1(vettore));
            scegli("dtaLinea", QString::fromLatin1(linea));
        }
        ProvaUi::fuoco(ProvaUi::controllo<QWidget>(&d, QStringLiteral("txtTarga")));
        ProvaUi::digita(QStringLiteral("AB123CD"));
        ProvaUi::clicca(ProvaUi::controllo<QWidget>(&d, QStringLiteral("cmdSalva")));
    });
}

void stampaFoglio(CarichiInteri &b)
{
    b.attiva();
    ProvaUi::clicca(b.c("cmdEsegui"));
    ProvaUi::attendi();
}

qint64 conta(CarichiInteri &b, const QString &tabella)
{
    return b.ditta.conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).intero();
}

// Whether the header or carriers work table is still there.
bool testataEsiste(CarichiInteri &b)
{
    const SalvataggioFoglio::Tabelle t = SalvataggioFoglio::Tabelle::diPostazione(b.ditta.contesto.PercorsoFileIni);
    return t.testata.esiste(*b.ditta.conn) || t.vettori.esiste(*b.ditta.conn);
}

// Waits for the retries the window has pending.
void attendiRitenti(CarichiInteri &b)
{
    QElapsedTimer t;
    t.start();
    while (b.finestra && b.finestra->RitentoInAttesa() && t.elapsed() < 30000)
        ProvaUi::attendi(20);
}

} // namespace

// Counters 7 and 230, three movements and a header with two carriers: sheet 8,
// movements 231 to 233 linked with their carriers, counters 8 and 233; two
// copies of "Scheda Rivireriv" to the printer "PDF"; list and work table
// empty, the screen waiting for the next client.
TEST(CarichiInteriFoglio, SalvaEStampa)
{
    CarichiInteri b(preparaFoglio);
    for (const char *rif : {"DDT 1", "DDT 2", "DDT 3"})
        b.movimento(QString::fromLatin1(rif));
    testata(b);
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    stampaFoglio(b);

    Connessione &conn = *b.ditta.conn;
    EXPECT_EQ(Contatori::leggi(conn, Cont::FoglioViaggio), 8);
    EXPECT_EQ(Contatori::leggi(conn, Cont::MovimentoFoglio), 233);
    const Recordset f = conn.interroga(QStringLiteral("SELECT IdBorderau, Nbord, targaMotrice FROM foglioviaggio"));
    ASSERT_EQ(f.conteggio(), 1);
    EXPECT_EQ(f["Nbord"].intero(), 8);
    EXPECT_EQ(f["targaMotrice"].testo(), QStringLiteral("AB123CD"));
    const qint64 id = f["IdBorderau"].intero();
    const Recordset m = ArchivioFogliViaggio::movimenti(conn, id, {"LENRLV", "LERIFE", "LENRBR"});
    ASSERT_EQ(m.conteggio(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.valore(i, "LENRLV").intero(), 231 + i);
        EXPECT_EQ(m.valore(i, "LERIFE").testo(), QStringLiteral("DDT %1").arg(i + 1));
        EXPECT_EQ(m.valore(i, "LENRBR").intero(), 8);
    }
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE foglio = ? AND anno = 2026 "
                                          "AND ldv BETWEEN 231 AND 233"),
                           {id})
                  .intero(),
              3);
    const Recordset v = ArchivioFogliViaggio::vettori(conn, id);
    ASSERT_EQ(v.conteggio(), 2);
    EXPECT_EQ(v.valore(0, "Vettore").intero(), 31);
    EXPECT_EQ(v.valore(1, "Linea").testo(), QStringLiteral("TOP"));

    ASSERT_EQ(cattura.lavori().size(), 2u);
    for (const CatturaStampe::Lavoro &l : cattura.lavori()) {
        EXPECT_EQ(l.documento.titolo, QStringLiteral("Scheda Rivireriv"));
        EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
        if (!ServizioStampa::trovaStampante(QStringLiteral("PDF")).isEmpty()) {
            EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("PDF"));
        }
    }
    const QString testo = cattura.lavori()[0].testo();
    for (const char *atteso : {"AB123CD", "ALFA TRASPORTI", "BETA LINEE", "SUPERMERCATI ESPOSITO", "MAGAZZINO NORD"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << "\n" << testo.toStdString();

    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_FALSE(b.c("cmdEsegui")->isEnabled());
    EXPECT_FALSE(testataEsiste(b));
    // Nothing stays to be printed: leaving asks nothing.
    ProvaUi::clicca(b.c("cmdEsci"));
    ProvaUi::attendi();
    EXPECT_EQ(b.fine->count(), 1);
}

// With FlagLibero5 the sheet is only previewed; the movement on the screen of
// an accepted client is stored before the header is asked.
TEST(CarichiInteriFoglio, AnteprimaEMovimentoSulloSchermo)
{
    CarichiInteri b([](CarichiInteri &p) {
        preparaFoglio(p);
        p.ditta.conn->esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET FlagLibero5 = 1"));
    });
    b.movimento(QStringLiteral("DDT 1"));
    b.confermaCliente();
    b.compila(QStringLiteral("DDT 2"));
    testata(b);
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    stampaFoglio(b);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    const Recordset m = b.ditta.conn->interroga(QStringLiteral("SELECT LERIFE FROM movfviaggio ORDER BY LENRLV"));
    ASSERT_EQ(m.conteggio(), 2);
    EXPECT_EQ(m.valore(1, "LERIFE").testo(), QStringLiteral("DDT 2"));
}

// The header dialog closed by its close box, directly or after "&Esci" → No:
// the message, the movements still listed and stored, the header tables
// gone, the window open; a later header saves the same movements.
TEST(CarichiInteriFoglio, TestataAnnullata)
{
    CarichiInteri b(preparaFoglio);
    for (const char *rif : {"DDT 1", "DDT 2", "DDT 3"})
        b.movimento(QString::fromLatin1(rif));
    const auto verifica = [&b] {
        EXPECT_EQ(b.righeLista(), (QStringList{"DDT 1", "DDT 2", "DDT 3"}));
        EXPECT_EQ(b.righeLavoro(), 3);
        EXPECT_FALSE(testataEsiste(b));
        EXPECT_EQ(b.fine->count(), 0);
        EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichiInt>(), b.finestra);
        EXPECT_EQ(conta(b, QStringLiteral("foglioviaggio")), 0);
    };
    {
        testata(b, false);
        MessaggiAttesi messaggi;
        messaggi.attendi(TestoInterrotto);
        stampaFoglio(b);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
        verifica();
    }
    {
        testata(b, false);
        MessaggiAttesi messaggi;
        messaggi.attendi(TestoDomandaUscita, Messaggi::Risposta::No);
        messaggi.attendi(TestoInterrotto);
        ProvaUi::clicca(b.c("cmdEsci"));
        ProvaUi::attendi();
        verifica();
    }
    // "&Esci" → No with a header saved: the sheet is saved and printed, then the window goes.
    testata(b);
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    messaggi.attendi(TestoDomandaUscita, Messaggi::Risposta::No);
    ProvaUi::clicca(b.c("cmdEsci"));
    ProvaUi::attendi(20);
    EXPECT_EQ(conta(b, QStringLiteral("movfviaggio")), 3);
    EXPECT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(b.fine->count(), 1);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichiInt>(), nullptr);
}

// The settings row held elsewhere past the lock-wait limit: two failed
// attempts, each with its message, then the save and the print. A later sheet
// that keeps failing gets three attempts, then the final message, its
// movements still listed and stored.
TEST(CarichiInteriFoglio, TentativiRipetuti)
{
    CarichiInteri b([](CarichiInteri &p) {
        preparaFoglio(p);
        p.ditta.contesto.PercorsoDatabase = TempiAttesa{5, 2, 2}.applica(p.ditta.contesto.PercorsoDatabase);
    });
    // The holder waits as long as the server lets it.
    Connessione altra = FonteConnessioni(TempiAttesa{5, 30, 30}.applica(b.ditta.contesto.PercorsoDatabase)).apri();
    auto blocco = std::make_unique<Transazione>(altra);
    altra.esegui(QStringLiteral("SELECT UltNrMovFoglio FROM ekolvexfzn_tabge00f FOR UPDATE"));

    b.movimento(QStringLiteral("DDT 1"));
    testata(b);
    CatturaStampe cattura;
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(TestoAttendere);
        messaggi.attendi(TestoAttendere, Messaggi::Risposta::OK, [&blocco] { blocco.reset(); });
        stampaFoglio(b);
        attendiRitenti(b);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Informazione);
    }
    EXPECT_EQ(conta(b, QStringLiteral("foglioviaggio")), 1);
    EXPECT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);

    blocco = std::make_unique<Transazione>(altra);
    altra.esegui(QStringLiteral("SELECT UltNrMovFoglio FROM ekolvexfzn_tabge00f FOR UPDATE"));
    b.movimento(QStringLiteral("DDT 2"));
    testata(b);
    {
        MessaggiAttesi messaggi;
        for (int i = 0; i < 3; ++i)
            messaggi.attendi(TestoAttendere);
        messaggi.attendi(TestoDuplicato);
        stampaFoglio(b);
        attendiRitenti(b);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    }
    blocco.reset();
    EXPECT_EQ(conta(b, QStringLiteral("foglioviaggio")), 1);
    EXPECT_EQ(Contatori::leggi(*b.ditta.conn, Cont::FoglioViaggio), 8);
    EXPECT_EQ(b.righeLista(), (QStringList{"DDT 2"}));
    EXPECT_EQ(b.righeLavoro(), 1);
    EXPECT_EQ(cattura.lavori().size(), 2u);
}

// "&Stampa Foglio Viaggio" pressed while a retry is pending stops it: the
// header is asked again and saved once. While a save waits for the lock the
// program keeps turning (a timer goes on ticking).
TEST(CarichiInteriFoglio, StampaDuranteRitento)
{
    CarichiInteri b([](CarichiInteri &p) {
        preparaFoglio(p);
        p.ditta.contesto.PercorsoDatabase = TempiAttesa{5, 2, 2}.applica(p.ditta.contesto.PercorsoDatabase);
    });
    b.finestra->setAttesaRitento(60000);
    b.movimento(QStringLiteral("DDT 1"));
    {
        Connessione altra = b.ditta.contesto.connessioni().apri();
        Transazione blocco(altra);
        altra.esegui(QStringLiteral("SELECT UltNrMovFoglio FROM ekolvexfzn_tabge00f FOR UPDATE"));
        testata(b);
        MessaggiAttesi messaggi;
        messaggi.attendi(TestoAttendere);
        int battiti = 0;
        QTimer orologio;
        QObject::connect(&orologio, &QTimer::timeout, [&battiti] { ++battiti; });
        orologio.start(50);
        QElapsedTimer attesa;
        attesa.start();
        stampaFoglio(b);
        EXPECT_GE(battiti, int(attesa.elapsed() / 50) / 2) << attesa.elapsed() << " ms";
        EXPECT_GE(attesa.elapsed(), 500);
    }
    EXPECT_TRUE(b.finestra->RitentoInAttesa());
    testata(b);
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    stampaFoglio(b);
    EXPECT_FALSE(b.finestra->RitentoInAttesa());
    EXPECT_EQ(conta(b, QStringLiteral("foglioviaggio")), 1);
    EXPECT_EQ(cattura.lavori().size(), 2u);
}

// Movements left in the work table by an abnormal end: those whose
// provisional numbers equal saved movements of the year are listed again, and
// the numbering goes on above them; rows a committed save marked are discarded.
TEST(CarichiInteriFoglio, Ripresa)
{
    const auto lascia = [](CarichiInteri &p, bool marcate) {
        Connessione &conn = *p.ditta.conn;
        p.lavoro.prepara(conn);
        conn.esegui(QStringLiteral("INSERT INTO %1 (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LERIFE, LEDEST, LENRBR) "
                                   "VALUES ('01', 4, 2026, 1, '2026-03-10', 'DDT 4', 'ROSSI', ?), "
                                   "('01', 7, 2026, 2, '2026-03-10', 'DDT 7', 'VERDI', ?)")
                        .arg(p.lavoro.identificatore()),
                    {marcate ? Valore(3) : Valore(), marcate ? Valore(3) : Valore()});
        // A saved sheet whose movements carry the same numbers and year.
        Transazione t(conn);
        const qint64 id = ArchivioFogliViaggio::inserisciFoglio(conn, {"Nbord", "DataBord"}, {3, QDate(2026, 3, 1)});
        for (const qint64 n : {4, 7}) {
            ArchivioFogliViaggio::inserisciMovimento(conn, {"LEFILI", "LENRLV", "LEANLV", "LECODI"}, {"01", n, 2026, 1});
            ArchivioFogliViaggio::inserisciLegame(conn, id, {n, 2026});
        }
        t.conferma();
    };
    {
        CarichiInteri b([&lascia](CarichiInteri &p) { lascia(p, false); });
        EXPECT_EQ(b.righeLista(), (QStringList{"DDT 4", "DDT 7"}));
        EXPECT_EQ(b.righeLista(2), (QStringList{"BIANCHI LOGISTICA SPA", "VERDI ALIMENTARI SRL"}));
        EXPECT_TRUE(b.c("cmdEsegui")->isEnabled());
        EXPECT_FALSE(b.c("fraBollettazione")->isEnabled());
        b.movimento(QStringLiteral("DDT 8"));
        EXPECT_EQ(b.rigaLavoro(QStringLiteral("LERIFE"), 8)["LERIFE"].testo(), QStringLiteral("DDT 8"));
        EXPECT_EQ(b.righeLavoro(), 3);
        // Resumed movements count as stored and not printed.
        MessaggiAttesi messaggi;
        messaggi.attendi(TestoDomandaUscita, Messaggi::Risposta::Si);
        b.finestra->close();
        ProvaUi::attendi();
    }
    CarichiInteri b([&lascia](CarichiInteri &p) { lascia(p, true); });
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_FALSE(b.c("cmdEsegui")->isEnabled());
    EXPECT_EQ(conta(b, QStringLiteral("movfviaggio")), 2);
}

// The connection cut right after the sheet save's COMMIT: the retry finds the
// save's token and stores nothing more; one sheet, the counters moved once,
// the sheet printed.
TEST(CarichiInteriFoglio, TaglioDopoIlCommit)
{
    std::unique_ptr<ProxyTcp> proxy;
    CarichiInteri b([&proxy](CarichiInteri &p) {
        preparaFoglio(p);
        StringaConnessione s = StringaConnessione::analizza(p.ditta.contesto.PercorsoDatabase);
        proxy = std::make_unique<ProxyTcp>(s.porta);
        s.porta = proxy->porta();
        p.ditta.contesto.PercorsoDatabase = s.componi();
    });
    b.movimento(QStringLiteral("DDT 1"));
    b.movimento(QStringLiteral("DDT 2"));
    testata(b);
    proxy->tagliaDopo("COMMIT");
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    stampaFoglio(b);
    EXPECT_EQ(proxy->tagli(), 1);
    EXPECT_EQ(conta(b, QStringLiteral("foglioviaggio")), 1);
    EXPECT_EQ(conta(b, QStringLiteral("movfviaggio")), 2);
    EXPECT_EQ(Contatori::leggi(*b.ditta.conn, Cont::FoglioViaggio), 8);
    EXPECT_EQ(Contatori::leggi(*b.ditta.conn, Cont::MovimentoFoglio), 232);
    EXPECT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(b.lista()->topLevelItemCount(), 0);
}

// With the CUPS queue "PDF" as the sheet's printer, both copies of the new
// sheet reach it with the movement's values.
TEST(CarichiInteriFoglio, CopieSullaCodaPdf)
{
    RICHIEDE_CODA_PDF();
    CarichiInteri b(preparaFoglio);
    const QString segno =
        QStringLiteral("SCARICO%1X%2").arg(getpid()).arg(QRandomGenerator::global()->bounded(1000000));
    b.confermaCliente();
    b.compila();
    b.scrivi("txtDestinatario", segno);
    b.esci("txtNote");
    b.inserisci();
    testata(b);
    const QDateTime dal = QDateTime::currentDateTime().addSecs(-2);
    MessaggiAttesi nessuno;
    stampaFoglio(b);
    for (int copia = 0; copia < 2; ++copia) {
        const QString testo = attendiTestoPdf(segno, dal);
        ASSERT_FALSE(testo.isEmpty()) << "copia " << copia << ": nessun PDF in " << cartellaCupsPdf().toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("AB123CD"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("ALFA TRASPORTI"))) << testo.toStdString();
    }
}

} // namespace spedizioni
