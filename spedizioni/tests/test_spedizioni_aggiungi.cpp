#include "test_ldv_aiuto.h"

#include "CatturaStampe.h"
#include "Errore.h"
#include "IModuliStampa.h"
#include "ISpedizioni.h"
#include "MessaggiAttesi.h"
#include "RegistraSpedizioni.h"
#include "RegistroClassi.h"
#include "cSpedizioni.h"

#include <QFile>

namespace spedizioni {

namespace {

class AggiungiLdv : public ProvaLdv
{
protected:
    // The settings file delivered with the suite: report choice, copies, headings.
    void SetUp() override
    {
        ProvaLdv::SetUp();
        QFile::remove(contesto.PercorsoFileIni);
        ASSERT_TRUE(QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("config/imp")), contesto.PercorsoFileIni));
    }

    // A note of client 2 already stored, as the held-goods library hands it over.
    Recordset notaDaCopiare()
    {
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LELOCD, "
                                    "LEPORT, LECOLL, LEPESO, LESEGD, LESEGA) VALUES ('01', 40, 2024, 2, '2024-11-05', "
                                    "'ROMAGNOLI DISTRIBUZIONE SPA', 'BOLOGNA', 1, 3, 120.5, 11, 13)"));
        Recordset r = conn->interroga(QStringLiteral("SELECT * FROM letve00f WHERE LENRLV = 40 AND LEANLV = 2024"));
        r.primo();
        return r;
    }

    // Another window of this workstation left a note waiting to be printed.
    void notaInAttesa()
    {
        conn->esegui(QStringLiteral("CREATE TABLE IF NOT EXISTS PCPROVALDV AS SELECT * FROM letve00f WHERE 1=0"));
        conn->esegui(QStringLiteral("INSERT INTO PCPROVALDV (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV) "
                                    "VALUES ('01', 7, 2025, 1, '2025-03-10')"));
    }
};

// Storing a handed-over note with printing asked prints that note only and removes
// only its row from the work table; the note another window left waiting stays.
TEST_F(AggiungiLdv, StampaSoloLaNotaAggiunta)
{
    impostaContatori(57, 900, 0);
    notaInAttesa();
    const Recordset copiata = notaDaCopiare();
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    cSpedizioni s;
    s.setPercorsoDatabase(contesto.PercorsoDatabase);
    s.setPercorsoFileIni(contesto.PercorsoFileIni);
    s.setNomeSessione(contesto.NomeSessione);
    s.setEmissioneStampaLDV(true);
    s.AggiungiLDV(copiata);

    ASSERT_EQ(nota(58, 2025).conteggio(), 1);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const QString testo = cattura.lavori()[0].testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("ROMAGNOLI DISTRIBUZIONE SPA"))) << testo.toStdString();
    const Recordset lavoro = conn->interroga(QStringLiteral("SELECT LENRLV FROM PCPROVALDV ORDER BY LENRLV"));
    ASSERT_EQ(lavoro.conteggio(), 1);
    EXPECT_EQ(lavoro.valore(0, QStringLiteral("LENRLV")).intero(), 7);
}

// Without printing asked nothing is printed and the stored note leaves no row behind.
TEST_F(AggiungiLdv, SenzaStampa)
{
    impostaContatori(57, 900, 0);
    const Recordset copiata = notaDaCopiare();
    CatturaStampe cattura;
    cSpedizioni s;
    s.setPercorsoDatabase(contesto.PercorsoDatabase);
    s.setPercorsoFileIni(contesto.PercorsoFileIni);
    s.setEmissioneStampaLDV(false);
    s.AggiungiLDV(copiata);
    EXPECT_EQ(nota(58, 2025).conteggio(), 1);
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(), 0);
}

// Another library reaches the class by its identifier, as ISpedizioni: the
// values it sets are the library's, and the note is stored as from the class.
TEST_F(AggiungiLdv, AttraversoLInterfaccia)
{
    impostaContatori(57, 900, 0);
    const Recordset copiata = notaDaCopiare();
    RegistraSpedizioni();
    EXPECT_EQ(RegistroClassi::crea<IModuliStampa>(QStringLiteral("Spedizioni.cSpedizioni")), nullptr);
    std::unique_ptr<ISpedizioni> s = RegistroClassi::crea<ISpedizioni>(QStringLiteral("Spedizioni.cSpedizioni"));
    ASSERT_TRUE(s);
    s->setPercorsoDatabase(contesto.PercorsoDatabase);
    s->setPercorsoFileIni(contesto.PercorsoFileIni);
    s->setEmissioneStampaLDV(false);
    s->setNoteLDV(QStringLiteral("RESO"));
    EXPECT_EQ(cSpedizioni().NoteLDV(), QStringLiteral("RESO"));
    s->AggiungiLDV(copiata);
    s->setNoteLDV(QString());
    ASSERT_EQ(nota(58, 2025).conteggio(), 1);
    EXPECT_EQ(nota(58, 2025).valore(0, QStringLiteral("LENOTE")).testo(), QStringLiteral("RESO"));
}

// The variant for a caller's own transaction: refused outside one; rolled back
// with the caller's, it leaves no note and the counter as it was; committed,
// the note is printed only by StampaLDVAggiunta, which removes its work-table
// row; without a print no row is left behind.
TEST_F(AggiungiLdv, NellaTransazioneDelChiamante)
{
    impostaContatori(57, 900, 0);
    const Recordset copiata = notaDaCopiare();
    CatturaStampe cattura;
    MessaggiAttesi nessuno;
    cSpedizioni s;
    s.setPercorsoDatabase(contesto.PercorsoDatabase);
    s.setPercorsoFileIni(contesto.PercorsoFileIni);
    s.setNomeSessione(contesto.NomeSessione);
    s.setEmissioneStampaLDV(true);
    s.setRiconsegna(true);
    s.PreparaLDV(*conn);
    const auto righeDiLavoro = [this] { return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM PCPROVALDV")).intero(); };

    EXPECT_THROW(s.AggiungiLDVInTransazione(*conn, copiata), Errore);
    {
        Transazione t(*conn);
        EXPECT_EQ(s.AggiungiLDVInTransazione(*conn, copiata), (ChiaveLdv{QStringLiteral("01"), 58, 2025}));
    }
    EXPECT_EQ(nota(58, 2025).conteggio(), 0);
    EXPECT_EQ(contatori().ultimoNumLdv, 57);
    EXPECT_EQ(righeDiLavoro(), 0);

    ChiaveLdv k;
    {
        Transazione t(*conn);
        k = s.AggiungiLDVInTransazione(*conn, copiata);
        t.conferma();
    }
    EXPECT_EQ(k, (ChiaveLdv{QStringLiteral("01"), 58, 2025}));
    EXPECT_EQ(nota(58, 2025).campo(QStringLiteral("LERICO")).testo(), QStringLiteral("R"));
    EXPECT_EQ(contatori().ultimoNumLdv, 58);
    EXPECT_TRUE(cattura.lavori().empty());
    EXPECT_EQ(righeDiLavoro(), 1);
    s.StampaLDVAggiunta(k);
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_TRUE(cattura.lavori()[0].testo().contains(QStringLiteral("ROMAGNOLI DISTRIBUZIONE SPA")));
    EXPECT_EQ(righeDiLavoro(), 0);

    s.setEmissioneStampaLDV(false);
    {
        Transazione t(*conn);
        k = s.AggiungiLDVInTransazione(*conn, copiata);
        t.conferma();
    }
    EXPECT_EQ(k.numero, 59);
    EXPECT_EQ(righeDiLavoro(), 0);
    EXPECT_EQ(cattura.lavori().size(), 1u);
}

} // namespace

} // namespace spedizioni
