/*
 * Tests the printing of the trip sheet from database rows to captured print jobs. foglio() stores
 * one sheet with its carriers and movements, moduloFoglio() prepares a print module for the same
 * test data, and Stampa() is then called with the sheet's id as text. The capture object collects
 * the jobs, so the tests can check their destination, title and texts. The number of copies comes
 * from the ini file, which each printing test writes before it prints.
 */
#include "ArchivioFogliViaggio.h"
#include "CatturaStampe.h"
#include "FoglioDaStampare.h"
#include "MessaggiAttesi.h"
#include "ModelloReport.h"
#include "NoteDiProva.h"
#include "ServizioStampa.h"
#include "cModuliStampa.h"

#include <gtest/gtest.h>

namespace stampe {

namespace {

// Sheet 8 of 04/03/2025: carriers 31 (MIP, first) and 44 (TOP), three movements
// of client 1 with 1, 2 and 3 parcels.
qint64 foglio(NoteDiProva &a)
{
    Connessione &conn = *a.conn;
    conn.esegui(QStringLiteral("INSERT INTO forni (Codice, RagioneSociale) VALUES (31, 'AUTOTRASPORTI PRIMI'), "
                               "(44, 'LINEE SECONDE SRL')"));
    // The sheet, its carriers, movements and links are written in one transaction, confirmed
    // before the id is returned, so that the print module finds the whole sheet through its own
    // connection.
    Transazione t(conn);
    const qint64 id = ArchivioFogliViaggio::inserisciFoglio(
        conn, {"Nbord", "DataBord", "targaMotrice", "TargaRimorchio", "Autista", "CassaMobile", "LuogoImbarco",
               "DataImbarco", "LuogoSbarco", "DataSbarco"},
        {8, QDate(2025, 3, 4), "AB123CD", "XY987ZW", "GIUSEPPE VERDI", "CM-77", "GENOVA", QDate(2025, 3, 5),
         "OLBIA", QDate(2025, 3, 6)});
    // The second carrier is inserted first on purpose: the printed order has to come from the
    // position in the last argument, not from the order of insertion.
    ArchivioFogliViaggio::inserisciVettore(conn, id, 44, "TOP", 2);
    ArchivioFogliViaggio::inserisciVettore(conn, id, 31, "MIP", 1);
    // Movements 231, 232 and 233 of 2025 carry 1, 2 and 3 parcels, 1000.25 kg and one pallet each.
    // The totals to expect are therefore 6 parcels, 3000.75 kg and 3 pallets.
    for (int k = 0; k < 3; ++k) {
        const ChiaveMovimento m{231 + k, 2025};
        ArchivioFogliViaggio::inserisciMovimento(
            conn, {"LEFILI", "LENRLV", "LEANLV", "LECODI", "LEDESO", "LELOCO", "LEDEST", "LELOCD", "LELIN1", "LECOLL",
                   "LEPESO", "LEPALL"},
            {"01", m.numero, m.anno, 1, "MAGAZZINO NORD", "MILANO", QStringLiteral("SCARICO %1").arg(k + 1), "ROMA",
             "RM", k + 1, *Decimale::daTesto(u"1000.25"), 1});
        // The link ties the movement to the sheet, so it is made once both rows exist.
        ArchivioFogliViaggio::inserisciLegame(conn, id, m);
    }
    t.conferma();
    return id;
}

std::unique_ptr<cModuliStampa> moduloFoglio(const NoteDiProva &a, int codice = cModuliStampa::FoglioViaggio)
{
    auto m = std::make_unique<cModuliStampa>();
    m->setConnessioneDatabase(a.contesto.PercorsoDatabase);
    // The template is taken from the test's own folder, not from the source tree that the first
    // test reads.
    m->setParametri(RichiestaFoglioViaggio{a.cartella.filePath(QStringLiteral("Modelli/FoglioViaggio.rep"))});
    m->setPercorsoIni(a.contesto.PercorsoFileIni);
    m->setAnteprima(false);
    m->setQualeStampa(codice);
    return m;
}

} // namespace

// The delivered template declares the connection and dataset the sheet fills,
// and its report query names every column of the view.
TEST(FoglioViaggioStampa, ModelloEVista)
{
    const ModelloReport m =
        ModelloReport::carica(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli/FoglioViaggio.rep")));
    EXPECT_TRUE(m.haConnessione(QStringLiteral("CARICO")));
    EXPECT_NE(m.trovaDataset(QStringLiteral("FOGLIOV")), nullptr);
    DatabaseDiProva db;
    auto conn = db.connetti();
    const Recordset r = conn->interroga(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                                       "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'vfoglio_viaggio3' "
                                                       "ORDER BY ORDINAL_POSITION"));
    // The names are collected in the view's own order, so the comparison below fails on a column
    // that is added, removed, renamed or merely moved.
    QStringList colonne;
    for (int i = 0; i < r.conteggio(); ++i)
        colonne << r.valore(i, QStringLiteral("COLUMN_NAME")).testo();
    EXPECT_EQ(colonne, FoglioDaStampare::colonne());
}

// Codes 3 and 4 print NumCopieFoglio copies of "Scheda Rivireriv" on the
// printer asked for: header, carriers by name in order, one line per movement,
// totals; with Anteprima one preview, whatever the copies.
TEST(FoglioViaggioStampa, CopieEAnteprima)
{
    NoteDiProva a;
    const qint64 id = foglio(a);
    a.ini(QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"), QStringLiteral("2"));
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    // Both codes run against the same capture, so the jobs add up: 2 codes with 2 copies each make
    // the 4 expected below.
    for (int codice : {cModuliStampa::FoglioViaggio, cModuliStampa::RistampaFoglioViaggio}) {
        auto m = moduloFoglio(a, codice);
        m->setStampante(QStringLiteral("PDF"));
        EXPECT_TRUE(m->Stampa(QString::number(id)));
    }
    ASSERT_EQ(cattura.lavori().size(), 4u);
    for (const CatturaStampe::Lavoro &l : cattura.lavori()) {
        EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
        EXPECT_EQ(l.documento.titolo, QStringLiteral("Scheda Rivireriv"));
        // The printer's name is compared only on a machine where a printer called "PDF" is found;
        // elsewhere the check is skipped and the rest of the test still counts.
        if (!ServizioStampa::trovaStampante(QStringLiteral("PDF")).isEmpty()) {
            EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("PDF"));
        }
    }
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    ASSERT_EQ(l.documento.pagine.size(), 1u);
    const Pagine::Pagina &p = l.documento.pagine[0];
    EXPECT_EQ(p.testiDi(QStringLiteral("txtNumero"))[0]->testo, QStringLiteral("8"));
    EXPECT_EQ(p.testiDi(QStringLiteral("txtData"))[0]->testo, QStringLiteral("04/03/2025"));
    EXPECT_EQ(p.testiDi(QStringLiteral("txtVettori"))[0]->testo,
              QStringLiteral("1. AUTOTRASPORTI PRIMI - MIP; 2. LINEE SECONDE SRL - TOP"));
    // One text per movement; the third being "SCARICO 3" shows that the lines keep the order of
    // the movements.
    ASSERT_EQ(p.testiDi(QStringLiteral("txtScarico")).size(), 3u);
    EXPECT_EQ(p.testiDi(QStringLiteral("txtScarico"))[2]->testo, QStringLiteral("SCARICO 3"));
    EXPECT_EQ(p.testiDi(QStringLiteral("txtTotaleColli"))[0]->testo, QStringLiteral("6"));
    EXPECT_EQ(p.testiDi(QStringLiteral("txtTotalePeso"))[0]->testo, QStringLiteral("3.000,75"));
    EXPECT_EQ(p.testiDi(QStringLiteral("txtTotalePallet"))[0]->testo, QStringLiteral("3"));
    const QString testo = l.testo();
    // These texts are searched in the whole document, without tying them to a control. The
    // client's name is not written by foglio(): it is reached through client code 1 of the
    // movements.
    for (const char *atteso : {"AB123CD", "XY987ZW", "GIUSEPPE VERDI", "CM-77", "GENOVA", "05/03/2025", "OLBIA",
                               "MAGAZZINO NORD", "BIANCHI LOGISTICA SPA"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << "\n" << testo.toStdString();

    auto m = moduloFoglio(a);
    m->setAnteprima(true);
    m->setStampante(QStringLiteral("PDF"));
    EXPECT_TRUE(m->Stampa(QString::number(id)));
    // The four earlier jobs are still in the capture, so a single new one, at index 4, shows that
    // the preview ignores the 2 copies still set in the ini file.
    ASSERT_EQ(cattura.lavori().size(), 5u);
    EXPECT_EQ(cattura.lavori()[4].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

// Copies that are no number fail before anything prints, with the number and
// the description; 0 copies print nothing and say nothing.
TEST(FoglioViaggioStampa, CopieNonValide)
{
    NoteDiProva a;
    const qint64 id = foglio(a);
    CatturaStampe cattura;
    a.ini(QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"), QStringLiteral("due"));
    {
        // The expected message is confined to this block, so that the run with 0 copies below
        // starts with no message expected.
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("13 Tipo non corrispondente: il numero di copie \"due\" non è un numero."));
        EXPECT_FALSE(moduloFoglio(a)->Stampa(QString::number(id)));
    }
    a.ini(QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"), QStringLiteral("0"));
    {
        MessaggiAttesi nessuno;
        // Zero is a valid number of copies: Stampa() reports success although no job is made.
        EXPECT_TRUE(moduloFoglio(a)->Stampa(QString::number(id)));
    }
    // One check covers both runs, since the capture was never emptied between them.
    EXPECT_TRUE(cattura.lavori().empty());
}

} // namespace stampe
