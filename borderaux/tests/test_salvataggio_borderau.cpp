// The save of a new bordereau: numbering under the settings row's lock, the
// header, the links, the notes' marks and fees and the held goods released,
// all in one transaction; the carrier fee; the retries of a save.

#include "aiuto_borderaux.h"

#include "AiutiProve.h"
#include "ProxyTcp.h"
#include "StringaConnessione.h"
#include "ArchivioGiacenze.h"
#include "RigaImpostazioni.h"
#include "RiprovaSalvataggio.h"
#include "SalvataggioBorderau.h"
#include "TariffaVettore.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"
#include "importo/RegoleImporto.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace borderaux;
using namespace aiuto_borderaux;

namespace {

const QDate DataLavoro(2025, 6, 10);

struct SalvataggioBorderauDb : ::testing::Test {
    DittaDiProva ditta{opzioni()};
    Connessione &conn = *ditta.conn;

    void SetUp() override
    {
        cliente(conn, 7, QStringLiteral("MAGAZZINI ROSSI"));
        vettore(conn, 31, QStringLiteral("TRASPORTI BIANCHI"));
        condizioniVettore(conn, 31, {.arrotondamento = 10, .pesoMinimo = 50, .dirittoFisso = "3"});
        paginaVettore(conn, 31, QStringLiteral("MI"), 1, {{100, "12"}, {300, "25"}, {99999, "9"}});
        nota(conn, {.numero = 2001, .peso = "87"});
        nota(conn, {.numero = 2002, .peso = "412", .riconsegna = QStringLiteral("R"), .giacenza = 9,
                    .annoGiacenza = 2025});
        giacenza(conn, 9, 2025);
        Contatori::imposta(conn, Contatori::Contatore::Bordereau, 57);
    }

    TestataBorderau testata(const char *costo = "0") const
    {
        TestataBorderau t;
        t.vettore = 31;
        t.tipo = QStringLiteral("TRAZIONE");
        t.consegna = QStringLiteral("Pomeriggio");
        t.targa = QStringLiteral("AB123CD");
        t.autista = QStringLiteral("VERDI");
        t.costo = D(costo);
        return t;
    }

    static std::vector<NotaBorderau> due() { return {{2001, 2025}, {2002, 2025}}; }

    Recordset notaLetta(qint64 numero)
    {
        return ArchivioLdv().leggi(conn, {QStringLiteral("01"), numero, 2025},
                                   {"LENRBR", "LEFLBC", "LEDTBD", "LEDTCO", "LECDVE", "LECOST"});
    }

    qint64 testate() { return conta(conn, QStringLiteral("SELECT COUNT(*) FROM borderaux")); }
    qint64 legami() { return conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")); }
    qint64 contatore() { return Contatori::leggi(conn, Contatori::Contatore::Bordereau); }
};

} // namespace

// Counter 57, work date 10/06/2025, today 11/06/2025, no cost: bordereau 58
// with its header, both notes marked with the carrier's fees (87 kg → 90 in
// band 1: 12 + 3; 412 kg → 420 in the open band: 4.2 × 9 + 3), the held goods
// the redelivery comes from released today, the settings row at 58 and the
// work date.
TEST_F(SalvataggioBorderauDb, NumeraMarcaENoleggia)
{
    const auto salvato = SalvataggioBorderau(ditta.contesto.connessioni()).salva(testata(), due(), DataLavoro);
    ASSERT_TRUE(salvato.has_value());
    EXPECT_EQ(salvato->numero, 58);
    EXPECT_EQ(salvato->data, DataLavoro);

    const Recordset b = conn.interroga(
        QStringLiteral("SELECT IdBorderau, Nbord, DataBord, CodVett, TipoBorderau, Targa, Autista, Costo, Consegna, "
                       "FoglioViaggio FROM borderaux"));
    ASSERT_EQ(b.conteggio(), 1);
    EXPECT_EQ(b["IdBorderau"].intero(), salvato->id);
    EXPECT_EQ(b["Nbord"].intero(), 58);
    EXPECT_EQ(b["DataBord"].data(), DataLavoro);
    EXPECT_EQ(b["CodVett"].intero(), 31);
    EXPECT_EQ(b["TipoBorderau"].testo(), QStringLiteral("TRAZIONE"));
    EXPECT_EQ(b["Targa"].testo(), QStringLiteral("AB123CD"));
    EXPECT_EQ(b["Consegna"].testo(), QStringLiteral("POMERIGGIO"));
    EXPECT_EQ(b["Costo"].decimale(), Decimale());
    EXPECT_EQ(b["FoglioViaggio"].testo(), QStringLiteral("FALSE"));

    const Recordset l = conn.interroga(QStringLiteral("SELECT borde, ldv, anno FROM coll_borde_ldv ORDER BY ldv"));
    ASSERT_EQ(l.conteggio(), 2);
    EXPECT_EQ(l.valore(0, "borde").intero(), salvato->id);
    EXPECT_EQ(l.valore(0, "ldv").testo(), QStringLiteral("2001"));
    EXPECT_EQ(l.valore(1, "ldv").testo(), QStringLiteral("2002"));
    EXPECT_EQ(l.valore(1, "anno").intero(), 2025);

    const struct {
        qint64 numero;
        const char *costo;
    } attese[] = {{2001, "15.00"}, {2002, "40.80"}};
    for (const auto &a : attese) {
        SCOPED_TRACE(a.numero);
        const Recordset n = notaLetta(a.numero);
        EXPECT_EQ(n["LENRBR"].intero(), 58);
        EXPECT_EQ(n["LEFLBC"].testo(), QStringLiteral("True"));
        EXPECT_EQ(n["LEDTBD"].data(), DataLavoro);
        EXPECT_EQ(n["LEDTCO"].data(), DataLavoro);
        EXPECT_EQ(n["LECDVE"].intero(), 31);
        EXPECT_EQ(n["LECOST"].decimale(), D(a.costo));
    }
    EXPECT_EQ(ArchivioGiacenze::leggi(conn, {9, 2025}, {"GIDTBF"})["GIDTBF"].data(), QDate(2025, 6, 11));

    const Recordset r = RigaImpostazioni::leggi(conn, {"UltimoNumBordereau", "DataBorderau"});
    EXPECT_EQ(r["UltimoNumBordereau"].intero(), 58);
    EXPECT_EQ(r["DataBorderau"].data(), DataLavoro);
}

// A cost of 80.50 goes whole to the first note of the list, 0 to the others;
// the header keeps it.
TEST_F(SalvataggioBorderauDb, CostoAllaPrimaNota)
{
    const std::vector<NotaBorderau> note{{2002, 2025}, {2001, 2025}};
    ASSERT_TRUE(SalvataggioBorderau(ditta.contesto.connessioni()).salva(testata("80.5"), note, DataLavoro));
    EXPECT_EQ(notaLetta(2002)["LECOST"].decimale(), D("80.50"));
    EXPECT_EQ(notaLetta(2001)["LECOST"].decimale(), Decimale());
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT Costo FROM borderaux")).decimale(), D("80.5"));
}

// An empty list writes the header and the counter only; a header without a
// carrier leaves CodVett at its default.
TEST_F(SalvataggioBorderauDb, ElencoVuoto)
{
    TestataBorderau t = testata();
    t.vettore.reset();
    const auto salvato = SalvataggioBorderau(ditta.contesto.connessioni()).salva(t, {}, DataLavoro);
    ASSERT_TRUE(salvato.has_value());
    EXPECT_EQ(salvato->numero, 58);
    EXPECT_EQ(testate(), 1);
    EXPECT_EQ(legami(), 0);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT CodVett FROM borderaux")).intero(), 0);
    EXPECT_EQ(notaLetta(2001)["LEFLBC"].testo(), QStringLiteral("False"));
}

// A note that went out in another bordereau after it was gathered (or is
// gone) refuses the save under the lock: nothing is written.
TEST_F(SalvataggioBorderauDb, NotaPartitaNelFrattempo)
{
    const struct {
        const char *caso;
        std::function<void(Connessione &)> prima;
    } casi[] = {
        {"partita", [](Connessione &c) { ArchivioLdv().aggiorna(c, {QStringLiteral("01"), 2002, 2025}, {"LEFLBC"}, {"True"}); }},
        {"eliminata", [](Connessione &c) { ArchivioLdv().elimina(c, {QStringLiteral("01"), 2002, 2025}); }},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.caso);
        DittaDiProva altra{opzioni()};
        Connessione &c = *altra.conn;
        nota(c, {.numero = 2001, .peso = "87"});
        nota(c, {.numero = 2002, .peso = "412"});
        Contatori::imposta(c, Contatori::Contatore::Bordereau, 57);
        caso.prima(c);
        EXPECT_FALSE(SalvataggioBorderau(altra.contesto.connessioni()).salva(testata("10"), due(), DataLavoro));
        EXPECT_EQ(conta(c, QStringLiteral("SELECT COUNT(*) FROM borderaux")), 0);
        EXPECT_EQ(conta(c, QStringLiteral("SELECT COUNT(*) FROM coll_borde_ldv")), 0);
        EXPECT_EQ(Contatori::leggi(c, Contatori::Contatore::Bordereau), 57);
        EXPECT_EQ(ArchivioLdv().leggi(c, {QStringLiteral("01"), 2001, 2025}, {"LEFLBC"})["LEFLBC"].testo(),
                  QStringLiteral("False"));
    }
}

// A fee that cannot be computed (no fixed fee) fails the save: no header, no
// link, no mark, the counter unchanged.
TEST_F(SalvataggioBorderauDb, TariffaImpossibileNonScriveNulla)
{
    conn.esegui(QStringLiteral("ALTER TABLE tabfatturazione MODIFY FADIRF DECIMAL(15,2) NULL"));
    conn.esegui(QStringLiteral("UPDATE tabfatturazione SET FADIRF = NULL"));
    EXPECT_EQ(numeroErrore([&] { SalvataggioBorderau(ditta.contesto.connessioni()).salva(testata(), due(), DataLavoro); }),
              RegoleImporto::ErroreValoreNullo);
    EXPECT_EQ(testate(), 0);
    EXPECT_EQ(legami(), 0);
    EXPECT_EQ(contatore(), 57);
    EXPECT_EQ(notaLetta(2001)["LEFLBC"].testo(), QStringLiteral("False"));
    EXPECT_TRUE(ArchivioGiacenze::leggi(conn, {9, 2025}, {"GIDTBF"})["GIDTBF"].nullo());
}

// The carrier fee: a note number above 16 bits is priced; the pages are read
// in page order whatever order they were stored in (page 1: ten closed bands
// up to 500; page 2: 800 at 70, then open at 9 per 100 kg); no note, no terms
// or no band give 0.
TEST_F(SalvataggioBorderauDb, TariffaVettorePerPagine)
{
    vettore(conn, 40, QStringLiteral("TRASPORTI NERI"));
    condizioniVettore(conn, 40, {.dirittoFisso = "3"});
    paginaVettore(conn, 40, QStringLiteral("RM"), 2, {{800, "70"}, {99999, "9"}});
    paginaVettore(conn, 40, QStringLiteral("RM"), 1,
                  {{50, "1"}, {100, "2"}, {150, "3"}, {200, "4"}, {250, "5"}, {300, "6"}, {350, "7"}, {400, "8"},
                   {450, "9"}},
                  Fascia{500, "10"});
    const struct {
        qint64 numero;
        const char *peso;
        const char *atteso;
    } casi[] = {{40001, "650", "73.00"}, {40002, "900", "84.00"}, {40003, "120", "6.00"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.numero);
        nota(conn, {.numero = c.numero, .peso = c.peso, .linea = QStringLiteral("RM")});
        EXPECT_EQ(TariffaVettore(conn, {c.numero, 2025}, 40), D(c.atteso));
    }
    EXPECT_EQ(TariffaVettore(conn, {49999, 2025}, 40), Decimale());
    EXPECT_EQ(TariffaVettore(conn, {40001, 2025}, 99), Decimale());
    // Only closed bands up to 500 on page 1 and no second page: no band holds 650.
    paginaVettore(conn, 41, QStringLiteral("RM"), 1, {{500, "10"}});
    condizioniVettore(conn, 41, {.dirittoFisso = "3"});
    EXPECT_EQ(TariffaVettore(conn, {40001, 2025}, 41), D("3"));
}

// The settings row held by another connection: each try waits out the lock
// and fails; the third gives up once with "Impossibile aggiornare il
// database." and nothing written. Released before the second try, the save
// completes once.
TEST_F(SalvataggioBorderauDb, RiprovaSulBlocco)
{
    FonteConnessioni::Regole regole;
    regole.tentativiBlocco = 1;
    const FonteConnessioni breve(TempiAttesa{5, 2, 2}.applica(ditta.contesto.PercorsoDatabase), regole);

    const auto attendi = [](RiprovaSalvataggio &r, std::vector<RiprovaSalvataggio::Esito> &esiti, size_t quanti) {
        QElapsedTimer t;
        t.start();
        while (esiti.size() < quanti && t.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !r.inAttesa();
    };

    for (const bool rilascia : {false, true}) {
        SCOPED_TRACE(rilascia ? "rilasciata" : "tenuta");
        RiprovaSalvataggio riprova(50);
        std::vector<RiprovaSalvataggio::Esito> esiti;
        QStringList messaggi;
        QObject::connect(&riprova, &RiprovaSalvataggio::esito, [&](RiprovaSalvataggio::Esito e, const QString &m) {
            esiti.push_back(e);
            messaggi << m;
        });
        SalvataggioBorderau salvataggio(breve);
        Connessione altra = ditta.contesto.connessioni().apri();
        altra.iniziaTransazione();
        altra.interroga(QStringLiteral("SELECT UltimoNumBordereau FROM ekolvexfzn_tabge00f FOR UPDATE"));
        riprova.avvia([&] { salvataggio.salva(testata("10"), due(), DataLavoro); });
        ASSERT_EQ(esiti.size(), 1u);
        EXPECT_EQ(esiti[0], RiprovaSalvataggio::Esito::InAttesa);
        EXPECT_TRUE(riprova.inAttesa());
        if (rilascia) {
            altra.annulla();
            EXPECT_TRUE(attendi(riprova, esiti, 2));
            EXPECT_EQ(esiti, (std::vector{RiprovaSalvataggio::Esito::InAttesa, RiprovaSalvataggio::Esito::Salvato}));
            EXPECT_EQ(testate(), 1);
            EXPECT_EQ(contatore(), 58);
        } else {
            EXPECT_TRUE(attendi(riprova, esiti, 3));
            EXPECT_EQ(esiti, (std::vector{RiprovaSalvataggio::Esito::InAttesa, RiprovaSalvataggio::Esito::InAttesa,
                                          RiprovaSalvataggio::Esito::Abbandonato}));
            EXPECT_EQ(messaggi.filter(RiprovaSalvataggio::MessaggioAbbandono).size(), 1);
            altra.annulla();
            EXPECT_EQ(testate(), 0);
            EXPECT_EQ(contatore(), 57);
        }
    }
}

// An error no retry cures is told at once as number " - " description, and
// no try follows.
TEST_F(SalvataggioBorderauDb, ErroreNonRiprovato)
{
    RiprovaSalvataggio riprova(50);
    std::vector<std::pair<RiprovaSalvataggio::Esito, QString>> esiti;
    QObject::connect(&riprova, &RiprovaSalvataggio::esito,
                     [&](RiprovaSalvataggio::Esito e, const QString &m) { esiti.emplace_back(e, m); });
    int tentativi = 0;
    riprova.avvia([&] {
        ++tentativi;
        conn.esegui(QStringLiteral("INSERT INTO tabella_che_non_esiste (a) VALUES (1)"));
    });
    ASSERT_EQ(esiti.size(), 1u);
    EXPECT_EQ(esiti[0].first, RiprovaSalvataggio::Esito::Fallito);
    EXPECT_TRUE(esiti[0].second.startsWith(QStringLiteral("1146 - "))) << esiti[0].second.toStdString();
    EXPECT_FALSE(riprova.inAttesa());
    EXPECT_EQ(tentativi, 1);
}

// A save whose connection is cut right after its COMMIT reached the server is
// found stored when the connection is opened again: one bordereau, the
// counter moved once.
TEST_F(SalvataggioBorderauDb, TaglioDopoIlCommit)
{
    StringaConnessione s = StringaConnessione::analizza(ditta.contesto.PercorsoDatabase);
    ProxyTcp proxy(s.porta);
    s.porta = proxy.porta();
    ContestoLibreria contesto = ditta.contesto;
    contesto.PercorsoDatabase = s.componi();
    SalvataggioBorderau salvataggio(contesto.connessioni());
    proxy.tagliaDopo("COMMIT");
    const auto salvato = salvataggio.salva(testata(), due(), DataLavoro);
    EXPECT_EQ(proxy.tagli(), 1);
    ASSERT_TRUE(salvato.has_value());
    EXPECT_EQ(salvato->numero, 58);
    EXPECT_EQ(testate(), 1);
    EXPECT_EQ(legami(), 2);
    EXPECT_EQ(contatore(), 58);
    EXPECT_EQ(conn.scalare(QStringLiteral("SELECT IdBorderau FROM borderaux")).intero(), salvato->id);
}
