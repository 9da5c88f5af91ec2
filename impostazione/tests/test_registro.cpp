#include "AiutiProve.h"
#include "DatiDSN.h"
#include "Errore.h"
#include "ImpostazioneDitta.h"
#include "IniSettings.h"
#include "ProvaFinestre.h"
#include "Registro.h"
#include "aiuto_postazione.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace impostazione;
using Registro::Radice;

namespace {

void scriviFile(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

} // namespace

// The connection string of every connection the program opens or writes: the
// password in braces when it holds ';', PWD left out when it is empty, and UID
// with it for root only.
TEST(StringaConnessioneImpostazione, Composizione)
{
    struct Caso {
        QString utente, password, attesa;
    };
    const Caso casi[] = {
        {QStringLiteral("root"), QStringLiteral("s3;cr"),
         QStringLiteral("DRIVER={MariaDB Unicode};SERVER=dbhost;PORT=3306;DATABASE=KolvexQ4;UID=root;PWD={s3;cr};OPTION=3")},
        {QStringLiteral("root"), QString(),
         QStringLiteral("DRIVER={MariaDB Unicode};SERVER=dbhost;PORT=3306;DATABASE=KolvexQ4;OPTION=3")},
        {QStringLiteral("kolvex"), QString(),
         QStringLiteral("DRIVER={MariaDB Unicode};SERVER=dbhost;PORT=3306;DATABASE=KolvexQ4;UID=kolvex;OPTION=3")},
    };
    for (const Caso &c : casi) {
        DatiDSN d;
        d.server = QStringLiteral("dbhost");
        d.utente = c.utente;
        d.password = c.password;
        EXPECT_EQ(d.stringaConnessione(QStringLiteral("KolvexQ4")), c.attesa) << c.utente.toStdString();
    }
}

// A fresh home has no data source and an empty connection string: port 3306,
// user root, and page 0's boxes are taken trimmed.
TEST(StringaConnessioneImpostazione, PostazioneNuovaEPagina0Ripulita)
{
    PostazioneDiProva postazione;
    ImpostazioneDitta imposta(postazione.dati());
    imposta.Carica();
    EXPECT_EQ(imposta.datiLetti().nome, QStringLiteral("Kolvex"));
    EXPECT_TRUE(imposta.valori.server.isEmpty());
    EXPECT_TRUE(imposta.valori.password.isEmpty());
    EXPECT_FALSE(imposta.DittaScelta);
    imposta.valori.server = QStringLiteral(" dbhost ");
    imposta.valori.password = QStringLiteral(" s3;cr ");
    EXPECT_EQ(imposta.stringaDitte(),
              QStringLiteral("DRIVER={MariaDB Unicode};SERVER=dbhost;PORT=3306;DATABASE=KolvexDitta;UID=root;PWD={s3;cr};OPTION=3"));
}

// The server is read from the data source when there is one, else from the
// settings file's connection string (./run's server: its port, user kolvex and password).
TEST(StringaConnessioneImpostazione, ServerDaOrigineOppureDaImpostazioni)
{
    PostazioneDiProva postazione;
    IniSettings::scrivi(postazione.dato(QStringLiteral("imp")), QStringLiteral("DataBase"), QStringLiteral("Stringa"),
                        QStringLiteral("DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=41234;DATABASE=Kolvex01;"
                                       "UID=kolvex;PWD=segreta;OPTION=3"));
    DatiDSN daStringa = DatiDSN::leggi(postazione.dato(QStringLiteral("imp")));
    EXPECT_EQ(daStringa.server, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(daStringa.porta, 41234);
    EXPECT_EQ(daStringa.utente, QStringLiteral("kolvex"));
    EXPECT_EQ(daStringa.password, QStringLiteral("segreta"));

    // Names in any case; a name given twice keeps its later value.
    scriviFile(postazione.fileOrigineDati(), "[ODBC Data Sources]\nKolvex = MariaDB Unicode\n\n"
                                             "[kolvex]\nServer = primo\nSERVER = srv01\nport=3307\nUid = ufficio\n"
                                             "Pwd = p w;d\nDSN = Sede\n; commento\n\n[Altro]\nSERVER=altrove\n");
    DatiDSN daOrigine = DatiDSN::leggi(postazione.dato(QStringLiteral("imp")));
    EXPECT_EQ(daOrigine.server, QStringLiteral("srv01"));
    EXPECT_EQ(daOrigine.porta, 3307);
    EXPECT_EQ(daOrigine.utente, QStringLiteral("ufficio"));
    EXPECT_EQ(daOrigine.password, QStringLiteral("p w;d"));
    EXPECT_EQ(daOrigine.nome, QStringLiteral("Sede"));
}

// A data source written through odbcinst reads back whole, is listed under the
// user's data sources with its driver, and its file is owner-only even when it
// was not before.
TEST(RegistroImpostazione, OrigineDatiScrittaERiletta)
{
    PostazioneDiProva postazione;
    scriviFile(postazione.fileOrigineDati(), "[Altra]\nSERVER=resta\n");
    QFile::setPermissions(postazione.fileOrigineDati(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    DatiDSN d;
    d.server = QStringLiteral("srv01");
    d.porta = 3310;
    d.utente = QStringLiteral("kolvex");
    d.password = QStringLiteral("s3;cr x");
    d.database = QStringLiteral("KolvexQ4");
    d.ScriviOrigineDati();

    EXPECT_EQ(modoFile(postazione.fileOrigineDati()), 0600);
    DatiDSN letto;
    ASSERT_TRUE(letto.LeggiDatiDSN());
    EXPECT_EQ(letto.server, QStringLiteral("srv01"));
    EXPECT_EQ(letto.porta, 3310);
    EXPECT_EQ(letto.utente, QStringLiteral("kolvex"));
    EXPECT_EQ(letto.password, QStringLiteral("s3;cr x"));
    EXPECT_EQ(letto.database, QStringLiteral("KolvexQ4"));
    EXPECT_EQ(postazione.origine(QStringLiteral("driver")), QStringLiteral("MariaDB Unicode"));
    EXPECT_EQ(postazione.origine(QStringLiteral("option")), QStringLiteral("3"));
    EXPECT_EQ(Registro::LeggiValoreRegistro(Radice::OrigineDati, QStringLiteral("ODBC Data Sources"),
                                            QStringLiteral("KOLVEX")),
              QStringLiteral("MariaDB Unicode"));
    EXPECT_EQ(Registro::LeggiValoreRegistro(Radice::OrigineDati, QStringLiteral("Altra"), QStringLiteral("server")),
              QStringLiteral("resta"));
    EXPECT_EQ(Registro::LeggiValoreRegistro(Radice::OrigineDati, QStringLiteral("Nessuna"), QStringLiteral("server"),
                                            QStringLiteral("predefinito")),
              QStringLiteral("predefinito"));
}

// The program key is made on a new workstation; a name is one whatever its case.
TEST(RegistroImpostazione, ChiaveProgrammaSempreScritta)
{
    PostazioneDiProva postazione;
    EXPECT_TRUE(Registro::ElencaValoriRegistro(Radice::Utente, QStringLiteral("Default")).isEmpty());
    Registro::ScriviValoreRegistro(Radice::Utente, QStringLiteral("Default"), QStringLiteral("Ditta"), QStringLiteral("Q4"));
    Registro::ScriviValoreRegistro(Radice::Utente, QStringLiteral("Default"), QStringLiteral("DITTA"), QStringLiteral("Q5"));
    EXPECT_EQ(Registro::ElencaValoriRegistro(Radice::Utente, QStringLiteral("Default")).size(), 1);
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q5"));
    EXPECT_TRUE(QFile::exists(postazione.casa() + QStringLiteral("/.config/ZentVurudorivoz/RedizovovZent.conf")));
}

// A data source that cannot be written is error 1001 with the file named.
TEST(RegistroImpostazione, OrigineNonScrivibile)
{
    PostazioneDiProva postazione;
    qputenv("ODBCINI", QFile::encodeName(postazione.casa() + QStringLiteral("/manca/.odbc.ini")));
    QString testo;
    EXPECT_EQ(numeroErrore(
                  [] {
                      Registro::ScriviValoreRegistro(Radice::OrigineDati, QStringLiteral("Kolvex"),
                                                     QStringLiteral("SERVER"), QStringLiteral("srv01"));
                  },
                  &testo),
              NumeroErrore::RegistroNonScrivibile);
    EXPECT_TRUE(testo.contains(QStringLiteral("/manca/.odbc.ini"))) << testo.toStdString();
}

// The copies box: below "1" or no whole number gives "1", above 5 gives "5".
TEST(RegoleImpostazione, Copie)
{
    const std::pair<const char *, const char *> casi[] = {
        {"", "1"}, {"0", "1"}, {"07", "1"}, {"05", "1"}, {"-1", "1"}, {" 3", "1"}, {"abc", "1"}, {"2,5", "1"},
        {"1", "1"}, {"2", "2"}, {"5", "5"}, {"6", "5"}, {"9", "5"}, {"12", "5"},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(ImpostazioneDitta::regolaCopie(QString::fromLatin1(testo)), QString::fromLatin1(atteso)) << testo;
}

// Each error of Save brings up the page of the field it is about.
TEST(RegoleImpostazione, PaginaDellErrore)
{
    const std::pair<long, int> casi[] = {
        {514, 1}, {515, 1}, {516, 2}, {517, 0}, {518, 0}, {519, 1}, {520, 1}, {521, 2},
        {NumeroErrore::ScriptNonRiuscito, 0}, {1062, 0}, {NumeroErrore::FileNonTrovato, 0},
    };
    for (const auto &[numero, pagina] : casi)
        EXPECT_EQ(ImpostazioneDitta::paginaErrore(numero), pagina) << numero;
}
