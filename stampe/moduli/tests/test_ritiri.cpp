/*
 * Tests the pickup print of cModuliStampa from the work table to the pages sent out. Each test
 * builds the Ritiri fixture, then CatturaStampe and MessaggiAttesi, and only then runs a module,
 * so that the jobs and the message boxes can be read back from these two objects. The first test
 * checks the texts of a printed run and then the destination of a preview over the same rows. The
 * second checks that an empty table gives a false result and one message in place of a job.
 */
#include "CatturaStampe.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "cModuliStampa.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace stampe {

namespace {

const IntestazioneDitta Intestazione{QStringLiteral("TRASPORTI E SPEDIZIONI"), QStringLiteral("Via dell'Industria 12"),
                                     QStringLiteral("Tel. 02 1234567"), QStringLiteral("P. IVA 12345670157")};

// The workstation's pickup work table, made by TabellaLavoro; the pickups go
// there with the note fixture's columns.
struct Ritiri : NoteDiProva {
    Ritiri()
    {
        // The base fixture is built before this body runs, so contesto and conn are ready here;
        // tabella then points the inherited fixture at the pickup table.
        const TabellaLavoro ritiri = TabellaLavoro::ritiri(contesto.PercorsoFileIni);
        ritiri.prepara(*conn);
        tabella = ritiri.nome();
    }

    // Each call builds a new module on the same database, so one test can print and then preview
    // the same rows. The print chosen and the request type go together: Ritiri with
    // RichiestaRitiri.
    std::unique_ptr<cModuliStampa> modulo(bool anteprima) const
    {
        auto m = std::make_unique<cModuliStampa>();
        m->setConnessioneDatabase(contesto.PercorsoDatabase);
        m->setPercorsoIni(contesto.PercorsoFileIni);
        m->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
        m->setQualeStampa(IModuliStampa::Ritiri);
        m->setParametri(RichiestaRitiri{Intestazione});
        m->setAnteprima(anteprima);
        return m;
    }
};

// Three pickups print three pages, each with its heading; the sender's line
// joins postcode, town and province with two blanks; a count of 0 is blank, a
// weight of 12,5 kg prints as stored.
TEST(Ritiri, UnRitiroPerPagina)
{
    Ritiri a;
    a.nota(1, {{"LECAPO", Valore(QStringLiteral("20100"))}, {"LEPALL", Valore(0)}, {"LECAAP", Valore(0)},
               {"LEPAIA", Valore(0)}, {"LEPESO", Valore(dec("12.5"))}, {"LECOLL", Valore(3)}, {"LECADI", Valore(4)}});
    a.nota(2, {{"LECAPO", Valore(QStringLiteral("20100"))}, {"LELOCO", Valore(QString())}, {"LEPALL", Valore(2)}});
    // Columns not named keep the fixture's values: this pickup gives no postcode and still expects
    // 20123 below.
    a.nota(3, {{"LEDTLV", Valore(QDate(2026, 3, 11))}});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    auto m = a.modulo(false);
    EXPECT_TRUE(m->Stampa(QString(), true));
    // ASSERT leaves the test here if no job came, since the next line reads element 0.
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_EQ(lavoro.dati.copie, 1);
    const Pagine::Documento &d = lavoro.documento;
    EXPECT_EQ(d.titolo, QStringLiteral("Ritiri"));
    ASSERT_EQ(d.pagine.size(), 3u);
    for (const Pagine::Pagina &p : d.pagine) {
        ASSERT_EQ(p.testiDi(QStringLiteral("lblLogo1")).size(), 1u);
        EXPECT_EQ(p.testiDi(QStringLiteral("lblLogo1"))[0]->testo, Intestazione.ragioneSociale);
        EXPECT_EQ(p.testiDi(QStringLiteral("LENRLV")).size(), 1u);
    }
    // The query gives no order: find each pickup by its number.
    const QStringList numeri = testiDi(d, QStringLiteral("LENRLV"));
    // Both lists follow the order of the pages, and the loop above has checked one number per
    // page, so the position of a number is also the position of its fields. This holds only while
    // the field asked for appears once on each page.
    const auto diRitiro = [&](int numero, const char *campo) {
        return testiDi(d, QString::fromLatin1(campo)).at(numeri.indexOf(QString::number(numero)));
    };
    EXPECT_EQ(diRitiro(1, "txtProvMitt"), QStringLiteral("20100  MILANO  MI"));
    // An empty town keeps its separators: two blanks before it and two after it make four between
    // 20100 and MI.
    EXPECT_EQ(diRitiro(2, "txtProvMitt"), QStringLiteral("20100    MI"));
    EXPECT_EQ(diRitiro(3, "txtProvMitt"), QStringLiteral("20123  MILANO  MI"));
    EXPECT_EQ(diRitiro(1, "txtPallett"), QString());
    EXPECT_EQ(diRitiro(1, "txtCapiApp"), QString());
    EXPECT_EQ(diRitiro(1, "txtPaia"), QString());
    EXPECT_EQ(diRitiro(1, "txtPeso"), QStringLiteral("12,5"));
    EXPECT_EQ(diRitiro(1, "txtColli"), QStringLiteral("3"));
    EXPECT_EQ(diRitiro(1, "txtCapiDist"), QStringLiteral("4"));
    EXPECT_EQ(diRitiro(2, "txtPallett"), QStringLiteral("2"));
    EXPECT_EQ(diRitiro(3, "LEDTLV"), QStringLiteral("11/03/2026"));
    // The postcode and town are not printed where they are remembered.
    EXPECT_EQ(testiDi(d, QStringLiteral("txtCapMitt")), QStringList({QString(), QString(), QString()}));
    const QString testo = lavoro.testo();
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("20100 +MILANO +MI")))) << testo.toStdString();
    for (const char *atteso : {"Ordine Ritiro N.:", "12,5", "BIANCHI LOGISTICA SPA",
                               "TRASPORTI ROSSI SRL", "FIRMA CORRIERE:", "Motivazione eventuale mancato ritiro :"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    EXPECT_EQ(messaggi.conteggio(), 0);

    // Emptied so that the count of 1 below is the preview alone.
    cattura.svuota();
    EXPECT_TRUE(a.modulo(true)->Stampa());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

// An empty pickup table prints nothing and says so in one box.
TEST(Ritiri, TabellaVuota)
{
    Ritiri a;
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("515 Non ci sono Lettere  di vettura da Stampare"));
    EXPECT_FALSE(a.modulo(true)->Stampa());
    EXPECT_EQ(messaggi.conteggio(), 1);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
    EXPECT_TRUE(cattura.lavori().empty());
}

} // namespace

} // namespace stampe
