#include "AiutiProve.h"
#include "DittaDiProva.h"
#include "Errore.h"
#include "ImpostazioneDitta.h"
#include "IniSettings.h"
#include "ProvaFinestre.h"
#include "Registro.h"
#include "SchemaDatabase.h"
#include "aiuto_postazione.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace impostazione;

namespace {

DittaDiProva::Opzioni dittaQ5()
{
    DittaDiProva::Opzioni o;
    o.datiDemo = false;
    o.database = QStringLiteral("KolvexQ5");
    return o;
}

// A registered company Q5 (its database made by the one company fixture) on a
// workstation whose settings file points at the test server.
class SceltaDitta : public ::testing::Test
{
protected:
    SceltaDitta() : esistente(dittaQ5()), imposta(postazione.dati())
    {
        server.creaRegistro();
        Ditta q5;
        q5.codice = QStringLiteral("Q5");
        q5.ragioneSociale = QStringLiteral("TRASPORTI CINQUE SPA");
        q5.localita = QStringLiteral("LODI");
        q5.provincia = QStringLiteral("LO");
        q5.partitaIva = QStringLiteral("09998880158");
        q5.intestazioni = {QStringLiteral("Trasporti Cinque"), QStringLiteral("Via Emilia 5"), QString(), QString()};
        server.registra(q5, 8, -1);
        postazione.scriviStringa();
        imposta.Carica();
    }

    // The row of Q5 as the lookup hands it over: every column, as text, by position.
    QStringList rigaQ5() const
    {
        auto conn = server.connetti(ArchivioDitte::nomeDatabase());
        const Recordset r = conn->interroga(ArchivioDitte::sqlElenco());
        QStringList riga;
        for (const Valore &v : r.riga(0))
            riga.append(v.testo());
        return riga;
    }

    QString imp(const QString &sezione, const QString &chiave) const
    {
        return IniSettings::leggi(postazione.dato(QStringLiteral("imp")), sezione, chiave);
    }

    QByteArray contenuto(const QString &file) const
    {
        QFile f(postazione.dato(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ServerPulito server;
    PostazioneDiProva postazione;
    DittaDiProva esistente;
    ImpostazioneDitta imposta;
};

} // namespace

// Choosing a company makes it the one in use at once: the pages show it (its 8
// copies as 5), the connection string, the program key and the data source name
// its database, and its travel-sheet logo becomes the letterhead logo.
TEST_F(SceltaDitta, DiventaInUso)
{
    postazione.scriviLogo(QStringLiteral("logoQ5.bmp"));
    imposta.valori.server = QStringLiteral(" 127.0.0.1 ");
    imposta.Scegli(rigaQ5());

    EXPECT_TRUE(imposta.DittaScelta);
    EXPECT_EQ(imposta.valori.ditta.codice, QStringLiteral("Q5"));
    EXPECT_EQ(imposta.valori.ditta.ragioneSociale, QStringLiteral("TRASPORTI CINQUE SPA"));
    EXPECT_EQ(imposta.valori.ditta.intestazioni[1], QStringLiteral("Via Emilia 5"));
    EXPECT_EQ(imposta.valori.copie, QStringLiteral("5"));
    EXPECT_TRUE(imposta.valori.ditta.stampaLogoFattura);

    StringaConnessione attesa = serverDiProva();
    attesa.server = QStringLiteral("127.0.0.1");
    attesa.database = QStringLiteral("KolvexQ5");
    EXPECT_EQ(postazione.stringa(), attesa.componi());
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q5"));
    EXPECT_EQ(postazione.origine(QStringLiteral("DATABASE")), QStringLiteral("KolvexQ5"));
    EXPECT_EQ(postazione.origine(QStringLiteral("SERVER")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(postazione.origine(QStringLiteral("PWD")), serverDiProva().password);
    EXPECT_EQ(modoFile(postazione.fileOrigineDati()), 0600);
    EXPECT_EQ(contenuto(QStringLiteral("logo.bmp")), contenuto(QStringLiteral("logoQ5.bmp")));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("Logo")), postazione.dato(QStringLiteral("logo1Q5.bmp")));
}

// A chosen company without a travel-sheet logo takes away the letterhead logo
// of the company used before.
TEST_F(SceltaDitta, SenzaLogoNessunaIntestazioneAltrui)
{
    postazione.scriviLogo(QStringLiteral("logo.bmp"));
    imposta.Scegli(rigaQ5());
    EXPECT_FALSE(QFile::exists(postazione.dato(QStringLiteral("logo.bmp"))));
}

// At opening the company of the program key fills the pages and the settings
// file's invoice and report keys; one the register does not hold leaves the
// pages as a new company's.
TEST_F(SceltaDitta, CaricaDittaInUso)
{
    Registro::ScriviValoreRegistro(Registro::Radice::Utente, QStringLiteral("Default"), QStringLiteral("Ditta"),
                                   QStringLiteral("Q5"));
    ImpostazioneDitta aperta(postazione.dati());
    aperta.Carica();
    EXPECT_TRUE(aperta.DittaScelta);
    EXPECT_EQ(aperta.valori.ditta.codice, QStringLiteral("Q5"));
    EXPECT_EQ(aperta.valori.copie, QStringLiteral("5"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("NumeroCopie")), QStringLiteral("5"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo")), QStringLiteral("si"));
    EXPECT_EQ(imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl1")), QStringLiteral("Trasporti Cinque"));
    EXPECT_EQ(imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl3")), QString());

    // A stored 1 is not -1: no logo on invoices.
    server.connetti(ArchivioDitte::nomeDatabase())
        ->esegui(QStringLiteral("UPDATE ditte SET StampaLogoFatt = 1 WHERE CodiceDitta = 'Q5'"));
    ImpostazioneDitta conUno(postazione.dati());
    conUno.Carica();
    EXPECT_FALSE(conUno.valori.ditta.stampaLogoFattura);

    Registro::ScriviValoreRegistro(Registro::Radice::Utente, QStringLiteral("Default"), QStringLiteral("Ditta"),
                                   QStringLiteral("Q9"));
    ImpostazioneDitta ignota(postazione.dati());
    ignota.Carica();
    EXPECT_FALSE(ignota.DittaScelta);
    EXPECT_TRUE(ignota.valori.ditta.codice.isEmpty());
    EXPECT_EQ(ignota.valori.copie, QStringLiteral("1"));
}

// Saving a chosen company stores its headings exactly as typed, in the register
// and in both heading sections, and its invoice options; the data folder and the
// register agree.
TEST_F(SceltaDitta, SalvaIntestazioni)
{
    imposta.Scegli(rigaQ5());
    Ditta &d = imposta.valori.ditta;
    d.intestazioni[0] = QStringLiteral("Autotrasporti d'Oltrepò");
    d.stampaLogoFattura = true;
    d.campoLiberoFattura = QStringLiteral("Banca");
    d.descrizioneCampoLibero = QStringLiteral("IBAN IT00 X000");
    imposta.valori.copie = QStringLiteral("3");
    imposta.Salva();

    auto conn = server.connetti(ArchivioDitte::nomeDatabase());
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT IntestaFoglio1, IntestaFoglio2, StampaLogoFatt, NumeroCopieFatt, "
                                            "CampoLiberoFattura, DescrizioneCampoLibero FROM ditte "
                                            "WHERE CodiceDitta = 'Q5'")),
              QStringList{QStringLiteral("Autotrasporti d'Oltrepò|Via Emilia 5|-1|3|Banca|IBAN IT00 X000")});
    EXPECT_EQ(imp(QStringLiteral("Bord"), QStringLiteral("CaptionLbl1")), QStringLiteral("Autotrasporti d'Oltrepò"));
    EXPECT_EQ(imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl1")), QStringLiteral("Autotrasporti d'Oltrepò"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo")), QStringLiteral("si"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("NumeroCopie")), QStringLiteral("3"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("IntestazioneAltro")), QStringLiteral("Banca"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("DescrizioneAltro")), QStringLiteral("IBAN IT00 X000"));

    // "No" is stored as 0 and "no".
    d.stampaLogoFattura = false;
    imposta.Salva();
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT StampaLogoFatt FROM ditte WHERE CodiceDitta = 'Q5'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo")), QStringLiteral("no"));
}

// A company code the register does not hold is reported, not silently passed over.
TEST_F(SceltaDitta, CodiceNonRegistrato)
{
    imposta.Scegli(rigaQ5());
    imposta.valori.ditta.codice = QStringLiteral("Q9");
    QString testo;
    EXPECT_EQ(numeroErrore([&] { imposta.Salva(); }, &testo), NumeroErrore::DatoMancante);
    EXPECT_EQ(testo, QStringLiteral("La ditta Q9 non è nel registro delle ditte."));
}

// "Nuova Ditta" empties the company pages and stores nothing.
TEST_F(SceltaDitta, NuovaDitta)
{
    imposta.Scegli(rigaQ5());
    const QString stringa = postazione.stringa();
    imposta.NuovaDitta();
    EXPECT_FALSE(imposta.DittaScelta);
    EXPECT_TRUE(imposta.valori.ditta.codice.isEmpty());
    EXPECT_TRUE(imposta.valori.ditta.intestazioni[0].isEmpty());
    EXPECT_EQ(imposta.valori.copie, QStringLiteral("1"));
    EXPECT_TRUE(imposta.valori.ditta.stampaLogoFattura);
    EXPECT_FALSE(imposta.valori.societaInUso);
    EXPECT_EQ(postazione.stringa(), stringa);
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q5"));
}
