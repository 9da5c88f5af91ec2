#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "DittaDiProva.h"
#include "Errore.h"
#include "ImpostazioneDitta.h"
#include "IniSettings.h"
#include "ProvaFinestre.h"
#include "SchemaDatabase.h"
#include "aiuto_postazione.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace impostazione;

namespace {

// A new company typed on a workstation whose settings file points at the test
// server, as ./run leaves it (user kolvex, its password).
class NuovaDitta : public ::testing::Test
{
protected:
    NuovaDitta() : imposta(postazione.dati())
    {
        postazione.scriviStringa();
        imposta.Carica();
        Ditta &d = imposta.valori.ditta;
        d.codice = QStringLiteral("Q4");
        d.ragioneSociale = QStringLiteral("AUTOTRASPORTI QUATTRO SRL");
        d.localita = QStringLiteral("PAVIA");
        d.provincia = QStringLiteral("PV");
        d.partitaIva = QStringLiteral("09998880158");
        d.intestazioni = {QStringLiteral("Autotrasporti Quattro"), QStringLiteral("Via Roma 4"), QString(),
                          QStringLiteral("P. IVA 09998880158")};
        imposta.valori.copie = QStringLiteral("2");
    }

    QString imp(const QString &sezione, const QString &chiave) const
    {
        return IniSettings::leggi(postazione.dato(QStringLiteral("imp")), sezione, chiave);
    }

    QStringList righeDitte(const QString &codice) const
    {
        auto conn = server.connetti(ArchivioDitte::nomeDatabase());
        return righeDi(*conn,
                       QStringLiteral("SELECT CodiceDitta, RagioneSociale, IntestaFoglio1, StampaLogoFatt, "
                                      "NumeroCopieFatt FROM ditte WHERE CodiceDitta = ?"),
                       {codice});
    }

    ServerPulito server;
    PostazioneDiProva postazione;
    ImpostazioneDitta imposta;
};

} // namespace

// The checks of a new company in their order, each with its number and text,
// and nothing created by any of them.
TEST_F(NuovaDitta, ControlliInOrdine)
{
    struct Caso {
        const char *cosa;
        std::function<void(ValoriImposta &)> cambia;
        long numero;
        QString testo;
    };
    const Caso casi[] = {
        {"server", [](ValoriImposta &v) { v.server.clear(); }, 517,
         QStringLiteral("Inserire il nome o l'indirizzo IP del server")},
        {"password", [](ValoriImposta &v) { v.password.clear(); }, 518,
         QStringLiteral("Inserire la password di accesso al database")},
        {"codice", [](ValoriImposta &v) { v.ditta.codice.clear(); }, 514, QStringLiteral("Inserire il codice società")},
        {"codice Q-", [](ValoriImposta &v) { v.ditta.codice = QStringLiteral("Q-"); }, 514,
         QStringLiteral("Il codice società può contenere solo lettere e cifre")},
        {"codice Q'", [](ValoriImposta &v) { v.ditta.codice = QStringLiteral("Q'"); }, 514,
         QStringLiteral("Il codice società può contenere solo lettere e cifre")},
        {"ragione sociale", [](ValoriImposta &v) { v.ditta.ragioneSociale.clear(); }, 515,
         QStringLiteral("Inserire la descrizione società")},
        {"intestazione", [](ValoriImposta &v) { v.ditta.intestazioni[0].clear(); }, 516,
         QStringLiteral("Inserire l'intestazione del Foglio Viaggio")},
        {"logo", [](ValoriImposta &) {}, 521, QStringLiteral("Inserire il logo su Foglio Viaggio")},
    };
    for (const Caso &c : casi) {
        const ValoriImposta prima = imposta.valori;
        c.cambia(imposta.valori);
        QString testo;
        EXPECT_EQ(numeroErrore([&] { imposta.Salva(); }, &testo), c.numero) << c.cosa;
        EXPECT_EQ(testo, c.testo) << c.cosa;
        imposta.valori = prima;
    }
    EXPECT_FALSE(server.esisteDatabase(ArchivioDitte::nomeDatabase()));
    EXPECT_FALSE(server.esisteDatabase(QStringLiteral("KolvexQ4")));

    // With the travel-sheet logo the checks pass; without the invoice logo its printing is turned off.
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    imposta.ControllaValoriImmessi();
    EXPECT_FALSE(imposta.valori.ditta.stampaLogoFattura);
    postazione.scriviLogo(QStringLiteral("logo1Q4.bmp"));
    imposta.valori.ditta.stampaLogoFattura = true;
    imposta.ControllaValoriImmessi();
    EXPECT_TRUE(imposta.valori.ditta.stampaLogoFattura);

    // A registered code, blanks around it or not.
    server.creaRegistro();
    Ditta q4;
    q4.codice = QStringLiteral("Q4");
    server.registra(q4);
    imposta.valori.ditta.codice = QStringLiteral(" Q4");
    QString testo;
    EXPECT_EQ(numeroErrore([&] { imposta.Salva(); }, &testo), 519);
    EXPECT_EQ(testo, QStringLiteral("Codice ditta: Q4 esistente, immettere un altro codice ditta"));
    EXPECT_FALSE(server.esisteDatabase(QStringLiteral("KolvexQ4")));
}

// A new company on a server without the companies database: both databases are
// made from the data folder's scripts (the company's at the current schema,
// with its settings row), the company is registered and becomes the one in use
// in the settings file, the data source and the program key; the password
// never stands among the client's arguments and nothing is left behind.
TEST_F(NuovaDitta, CreataERegistrata)
{
    // The mysql client as found on the PATH, recording its arguments.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("mariadb"));
    ASSERT_FALSE(client.isEmpty());
    QTemporaryDir bin(postazione.casa() + QStringLiteral("/bin-XXXXXX"));
    const QString argomenti = bin.filePath(QStringLiteral("argomenti"));
    {
        QFile involucro(bin.filePath(QStringLiteral("mariadb")));
        ASSERT_TRUE(involucro.open(QIODevice::WriteOnly));
        involucro.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\nexec '%2' \"$@\"\n")
                            .arg(argomenti, client)
                            .toUtf8());
        involucro.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    const QStringList datiPrima = QDir(postazione.dati()).entryList(QDir::Files);

    imposta.Salva();
    qputenv("PATH", path);

    EXPECT_EQ(righeDitte(QStringLiteral("Q4")),
              QStringList{QStringLiteral("Q4|AUTOTRASPORTI QUATTRO SRL|Autotrasporti Quattro|0|2")});
    DatabaseDiProva nuovo;
    auto conn = server.connetti(QStringLiteral("KolvexQ4"));
    EXPECT_EQ(schemaDi(*conn, QStringLiteral("kolvexq4")).join(u'\n').toStdString(),
              schemaDi(*conn, nuovo.nome()).join(u'\n').toStdString());
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT COUNT(*) FROM ekolvexfzn_tabge00f")), QStringList{"1"});
    EXPECT_EQ(righeDi(*conn, QStringLiteral("SELECT Versione, Impronta FROM versioneschema ORDER BY Versione")),
              righeDi(*nuovo.connetti(), QStringLiteral("SELECT Versione, Impronta FROM versioneschema ORDER BY Versione")));

    StringaConnessione attesa = serverDiProva();
    attesa.database = QStringLiteral("KolvexQ4");
    EXPECT_EQ(postazione.stringa(), attesa.componi());
    EXPECT_EQ(postazione.ditta(), QStringLiteral("Q4"));
    EXPECT_EQ(postazione.origine(QStringLiteral("DATABASE")), QStringLiteral("KolvexQ4"));
    EXPECT_EQ(modoFile(postazione.fileOrigineDati()), 0600);
    EXPECT_EQ(modoFile(postazione.dato(QStringLiteral("imp"))), 0600);
    EXPECT_EQ(imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl1")), QStringLiteral("Autotrasporti Quattro"));
    EXPECT_EQ(imp(QStringLiteral("Bord"), QStringLiteral("CaptionLbl4")), QStringLiteral("P. IVA 09998880158"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("NumeroCopie")), QStringLiteral("2"));
    EXPECT_EQ(imp(QStringLiteral("FatturaDifferita"), QStringLiteral("StampaLogo")), QStringLiteral("no"));

    // The data source answers through the driver manager's own client.
    QProcess isql;
    isql.start(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("Kolvex")});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write("SELECT DATABASE();\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(30000));
    EXPECT_EQ(isql.exitCode(), 0) << isql.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(isql.readAllStandardOutput()).contains(QLatin1String("kolvexq4"), Qt::CaseInsensitive));

    QFile chiamate(argomenti);
    ASSERT_TRUE(chiamate.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(chiamate.readAll());
    EXPECT_TRUE(testo.contains(QLatin1String("--defaults-extra-file=")));
    EXPECT_FALSE(testo.contains(serverDiProva().password));
    EXPECT_TRUE(QDir(postazione.temporanea()).isEmpty())
        << QDir(postazione.temporanea()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
    EXPECT_EQ(QDir(postazione.dati()).entryList(QDir::Files), datiPrima);
}

// A script that stops at a failing statement: its error, nothing registered and
// nothing switched; the company's database it began is gone, so that the same
// code saves once the script is mended.
TEST_F(NuovaDitta, ScriptCheFallisce)
{
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    const QString stringaPrima = postazione.stringa();
    const QString script = postazione.dato(QStringLiteral("kolvex.sql"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\nINSERT INTO tabella_che_non_esiste (Colonna) VALUES (1);\n");
    f.close();

    QString testo;
    const long numero = numeroErrore([&] { imposta.Salva(); }, &testo);
    EXPECT_EQ(numero, NumeroErrore::ScriptNonRiuscito);
    EXPECT_EQ(ImpostazioneDitta::paginaErrore(numero), 0);
    EXPECT_TRUE(testo.contains(QLatin1String("ERROR 1146"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("tabella_che_non_esiste"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u'\n'));
    EXPECT_TRUE(server.esisteDatabase(ArchivioDitte::nomeDatabase()));
    EXPECT_TRUE(righeDitte(QStringLiteral("Q4")).isEmpty());
    EXPECT_FALSE(server.esisteDatabase(QStringLiteral("KolvexQ4")));
    EXPECT_TRUE(postazione.ditta().isEmpty());
    EXPECT_EQ(postazione.stringa(), stringaPrima);
    EXPECT_FALSE(QFile::exists(postazione.fileOrigineDati()));

    QFile::remove(script);
    ASSERT_TRUE(QFile::copy(DatabaseDiProva::percorsoSorgenti(QStringLiteral("sql/kolvex.sql")), script));
    imposta.Salva();
    EXPECT_EQ(righeDitte(QStringLiteral("Q4")).size(), 1);
    EXPECT_TRUE(server.esisteDatabase(QStringLiteral("KolvexQ4")));
}

// A server name is a host name or address, never a command nor more options:
// anything else is refused before it reaches a connection or the client.
TEST_F(NuovaDitta, ServerNonEseguito)
{
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(postazione.temporanea()));
    imposta.valori.server = QStringLiteral("dbhost;touch x");
    QString testo;
    const long numero = numeroErrore([&] { imposta.Salva(); }, &testo);
    QDir::setCurrent(corrente);
    EXPECT_EQ(numero, NumeroErrore::ServerMancante);
    EXPECT_EQ(testo, QStringLiteral("Il server va indicato con il suo nome o il suo indirizzo IP: "
                                    "solo lettere, cifre, punti, trattini e due punti"));
    EXPECT_FALSE(server.esisteDatabase(ArchivioDitte::nomeDatabase()));
    EXPECT_FALSE(QFile::exists(postazione.temporanea() + QStringLiteral("/x")));
    EXPECT_FALSE(QFile::exists(postazione.dato(QStringLiteral("x"))));
}

// A company database already on the server under the new code: 520, and the
// register, the existing database and the company in use as they were.
TEST_F(NuovaDitta, DatabaseGiaPresente)
{
    DittaDiProva::Opzioni opzioni;
    opzioni.datiDemo = false;
    opzioni.database = QStringLiteral("KolvexQ5");
    DittaDiProva esistente(opzioni);
    server.creaRegistro();
    postazione.scriviLogo(QStringLiteral("logoQ5.bmp"));
    imposta.valori.ditta.codice = QStringLiteral("Q5");

    QString testo;
    const long numero = numeroErrore([&] { imposta.Salva(); }, &testo);
    EXPECT_EQ(numero, 520);
    EXPECT_EQ(testo, QStringLiteral("Codice Società esistente specificare un altro codice società"));
    EXPECT_EQ(ImpostazioneDitta::paginaErrore(numero), 1);
    EXPECT_TRUE(righeDitte(QStringLiteral("Q5")).isEmpty());
    EXPECT_TRUE(server.esisteDatabase(QStringLiteral("KolvexQ5")));
    EXPECT_TRUE(postazione.ditta().isEmpty());
}

// A new company not ticked as the one in use is created and registered; the
// company in use stays as it was everywhere.
TEST_F(NuovaDitta, NonInUso)
{
    postazione.scriviLogo(QStringLiteral("logoQ4.bmp"));
    imposta.valori.societaInUso = false;
    const QString stringaPrima = postazione.stringa();
    const QString intestazionePrima = imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl1"));

    imposta.Salva();

    EXPECT_EQ(righeDitte(QStringLiteral("Q4")).size(), 1);
    EXPECT_TRUE(server.esisteDatabase(QStringLiteral("KolvexQ4")));
    EXPECT_EQ(postazione.stringa(), stringaPrima);
    EXPECT_TRUE(postazione.ditta().isEmpty());
    EXPECT_FALSE(QFile::exists(postazione.fileOrigineDati()));
    EXPECT_EQ(imp(QStringLiteral("Report"), QStringLiteral("CaptionLbl1")), intestazionePrima);
    EXPECT_EQ(imp(QStringLiteral("Bord"), QStringLiteral("CaptionLbl1")), intestazionePrima);
}
