#include "CatturaStampe.h"
#include "Errore.h"
#include "MessaggiAttesi.h"
#include "ModelloReport.h"
#include "NoteDiProva.h"
#include "cModuliStampa.h"

#include <gtest/gtest.h>

namespace stampe {

namespace {

std::unique_ptr<cModuliStampa> moduloEtichette(const NoteDiProva &a)
{
    auto m = std::make_unique<cModuliStampa>();
    m->setConnessioneDatabase(a.contesto.PercorsoDatabase);
    m->setParametri(RichiestaSegnacolli{a.modelloEtichette()});
    m->setPercorsoIni(a.contesto.PercorsoFileIni);
    m->setAnteprima(false);
    m->setQualeStampa(cModuliStampa::EtichettaTrasp);
    return m;
}

// The delivered template declares the connection, dataset and parameters the labels fill.
TEST(Segnacolli, ModelloConsegnato)
{
    const ModelloReport m =
        ModelloReport::carica(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/Modelli/etichettaTrasp.rep")));
    EXPECT_TRUE(m.haConnessione(QStringLiteral("KOLVO")));
    ASSERT_NE(m.trovaDataset(QStringLiteral("SOVRACCOLLO")), nullptr);
    for (const char *p : {"NSEGNACOLLO", "NCOLLO", "DESCRIZIONECOLLO"})
        EXPECT_TRUE(m.haParametro(QString::fromLatin1(p))) << p;
}

// One label per number from LESEGD to LESEGA, counted from 1, "Pallet n." for a note on pallets.
TEST(Segnacolli, UnaEtichettaPerNumero)
{
    NoteDiProva a;
    a.nota(1234, {{"LESEGD", Valore(101)}, {"LESEGA", Valore(103)}, {"LEPALL", Valore(2)}});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    auto m = moduloEtichette(a);
    m->setAnteprima(true);  // labels always go to the printer
    m->setStampante(QStringLiteral("Etichettatrice"));
    m->Stampa();
    EXPECT_TRUE(m->EsitoStampa());
    ASSERT_EQ(cattura.lavori().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CatturaStampe::Lavoro &l = cattura.lavori()[size_t(i)];
        EXPECT_EQ(l.dati.destinazione, ServizioStampa::Destinazione::Stampante);
        EXPECT_EQ(l.dati.stampanteRichiesta, QStringLiteral("Etichettatrice"));
        EXPECT_EQ(l.documento.titolo, QStringLiteral("Segnacollo"));
        ASSERT_EQ(l.documento.pagine.size(), 1u);
        const QString testo = l.testo();
        EXPECT_TRUE(testo.contains(QStringLiteral("Pallet n. %1").arg(i + 1))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("*%1*").arg(101 + i))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("SUPERMERCATI ESPOSITO SRL")));
        EXPECT_TRUE(testo.contains(QStringLiteral("01 / 1234")));
        EXPECT_EQ(l.documento.pagine[0].testiDi(QStringLiteral("txtSegnacollo"))[0]->testo, QString::number(101 + i));
    }
}

// Without pallets the labels read "Collo n."; no label printer named leaves the default.
TEST(Segnacolli, Colli)
{
    NoteDiProva a;
    a.nota(1, {{"LESEGD", Valore(5)}, {"LESEGA", Valore(6)}, {"LEPALL", Valore(0)}});
    CatturaStampe cattura;
    moduloEtichette(a)->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_TRUE(cattura.lavori()[1].testo().contains(QStringLiteral("Collo n. 2")));
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QString());
}

// Every note of the work table gets its own labels, in key order (branch, number, year), each with its own
// numbers, count and "Pallet n."/"Collo n.".
TEST(Segnacolli, OgniNotaLeSue)
{
    NoteDiProva a;
    a.nota(9, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(1)}, {"LEPALL", Valore(1)}});
    a.nota(3, {{"LESEGD", Valore(4)}, {"LESEGA", Valore(5)}, {"LEPALL", Valore(0)}});
    a.nota(3, {{"LEANLV", Valore(2025)}, {"LESEGD", Valore(8)}, {"LESEGA", Valore(8)}});
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    moduloEtichette(a)->Stampa();
    const struct {
        const char *nota, *collo, *segnacollo;
    } attese[] = {{"01 / 3", "Collo n. 1", "8"}, {"01 / 3", "Collo n. 1", "4"}, {"01 / 3", "Collo n. 2", "5"},
                  {"01 / 9", "Pallet n. 1", "1"}};
    ASSERT_EQ(cattura.lavori().size(), std::size(attese));
    for (size_t i = 0; i < std::size(attese); ++i) {
        const Pagine::Pagina &p = cattura.lavori()[i].documento.pagine.at(0);
        EXPECT_EQ(p.testiDi(QStringLiteral("txtLdv"))[0]->testo, QString::fromLatin1(attese[i].nota)) << i;
        EXPECT_EQ(p.testiDi(QStringLiteral("txtCollo"))[0]->testo, QString::fromLatin1(attese[i].collo)) << i;
        EXPECT_EQ(p.testiDi(QStringLiteral("txtSegnacollo"))[0]->testo, QString::fromLatin1(attese[i].segnacollo)) << i;
    }
}

// An empty work table gives error 515; LESEGD above LESEGA prints nothing and says nothing.
TEST(Segnacolli, NienteDaStampare)
{
    NoteDiProva a;
    CatturaStampe cattura;
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("515 Non ci sono segnacolli da Stampare"));
        auto m = moduloEtichette(a);
        m->Stampa();
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
        EXPECT_FALSE(m->EsitoStampa());
    }
    a.nota(1, {{"LESEGD", Valore(9)}, {"LESEGA", Valore(8)}});
    {
        MessaggiAttesi nessuno;
        moduloEtichette(a)->Stampa();
    }
    EXPECT_TRUE(cattura.lavori().empty());
    // Called directly, the step raises its error to the caller.
    NoteDiProva vuota(QStringLiteral("ALTRAPOST"));
    try {
        moduloEtichette(vuota)->StampaSegnacollo();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonEseguibile);
        EXPECT_EQ(e.origine(), QStringLiteral("Stampa segnacollo"));
    }
}

// A waiting note whose branch has no row in filiali is named in a message: the other notes still get their labels,
// and a work table holding only such notes does not pass for an empty one.
TEST(Segnacolli, FilialeMancanteNominata)
{
    NoteDiProva a;
    a.nota(4, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(2)}});
    a.nota(7, {{"LEFILI", Valore(QStringLiteral("98"))}, {"LESEGD", Valore(3)}, {"LESEGA", Valore(3)}});
    a.nota(8, {{"LEFILI", Valore(QStringLiteral("99"))}, {"LESEGD", Valore(4)}, {"LESEGA", Valore(4)}});
    const QString testo = QStringLiteral(
        "515 Segnacolli non stampati: la filiale \"98\" della lettera di vettura 98/7/2026 non è nell'archivio delle "
        "filiali; la filiale \"99\" della lettera di vettura 99/8/2026 non è nell'archivio delle filiali.");
    {
        CatturaStampe cattura;
        MessaggiAttesi messaggi;
        messaggi.attendi(testo);
        moduloEtichette(a)->Stampa();
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
        ASSERT_EQ(cattura.lavori().size(), 2u);
        for (const auto &lavoro : cattura.lavori())
            EXPECT_EQ(lavoro.documento.pagine.at(0).testiDi(QStringLiteral("txtLdv"))[0]->testo,
                      QStringLiteral("01 / 4"));
    }
    a.conn->esegui(
        QStringLiteral("DELETE FROM %1 WHERE LEFILI = ?").arg(IdentificatoriSql::IdentificatoreSql(a.tabella)),
        {Valore(QStringLiteral("01"))});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    messaggi.attendi(testo);
    moduloEtichette(a)->Stampa();
    EXPECT_TRUE(cattura.lavori().empty());
}

// A template that cannot be opened is reported, nothing printed.
TEST(Segnacolli, ModelloMancante)
{
    NoteDiProva a;
    a.nota(1, {{"LESEGD", Valore(1)}, {"LESEGA", Valore(1)}});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    const QString percorso = a.cartella.filePath(QStringLiteral("Modelli/manca.rep"));
    messaggi.attendi(QStringLiteral("5 Impossibile aprire il modello \"%1\".").arg(percorso));
    auto m = moduloEtichette(a);
    m->setParametri(RichiestaSegnacolli{percorso});
    m->Stampa();
    EXPECT_TRUE(cattura.lavori().empty());
}

} // namespace

} // namespace stampe
