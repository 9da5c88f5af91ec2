#include "DatabaseDiProva.h"
#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "Errore.h"
#include "RegistroErrori.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ui/ConfineErrori.h"
#include "ui/ControlloCampi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QMultiMap>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ProvaUi;

namespace {

const QString Spento = QStringLiteral("Il server del database non risponde");

// The log's lines written since `da` bytes.
QStringList righeRegistro(qint64 da = 0)
{
    QFile f(RegistroErrori::percorso());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(da);
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

qint64 dimensioneRegistro()
{
    return QFileInfo(RegistroErrori::percorso()).size();
}

// A window of a library ("Spedizioni") with a command whose errors take the
// caption-and-source title, a box whose change slot may fail, a checked field
// and a free one, all connected through the window's boundary.
struct Finestra : QDialog {
    Finestra()
    {
        setObjectName(QStringLiteral("frmProva"));
        setWindowTitle(QStringLiteral("Bollettazione"));
        auto *l = new QVBoxLayout(this);
        auto campo = [&](const char *nome) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(nome));
            l->addWidget(e);
            return e;
        };
        txtLinea = campo("txtLinea");
        txtCodice = campo("txtCodice");
        txtLibero = campo("txtLibero");
        cmdEsegui = new QPushButton(QStringLiteral("&Emetti documento"), this);
        cmdEsegui->setObjectName(QStringLiteral("cmdEsegui"));
        l->addWidget(cmdEsegui);

        auto &confine = ConfineErrori::di(this).impostaTitolo(QStringLiteral("Spedizioni"));
        confine.collega(cmdEsegui, &QPushButton::clicked, [this] {
            comando();
            ++comandiFiniti;
        }, ConfineErrori::Titolo::FinestraEOrigine);
        confine.collega(txtLinea, &QLineEdit::textChanged, this, &Finestra::lineaCambiata);
        confine.collega(txtLibero, &QLineEdit::textChanged, [this] { ++cambiLibero; });

        auto *controlli = new ControlloCampi(this);
        controlli->aggiungi(txtCodice, [this] {
            controllo();
            return true;
        });
    }

    void lineaCambiata(const QString &testo)
    {
        ultimaLinea = testo;
        if (testo.size() >= 2)
            letturaLinea(testo);
    }

    QLineEdit *txtLinea, *txtCodice, *txtLibero;
    QPushButton *cmdEsegui;
    std::function<void()> comando = [] {};
    std::function<void()> controllo = [] {};
    std::function<void(const QString &)> letturaLinea = [](const QString &) {};
    int comandiFiniti = 0, cambiLibero = 0;
    QString ultimaLinea;
};

struct ConfineErroriTest : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<Finestra>();
        apri(f.get());
    }
    std::unique_ptr<Finestra> f;
    MessaggiAttesi messaggi;
};

[[noreturn]] void lanciaIntero() { throw 42; }

// Every kind of error that reaches a command: one message in the command's form,
// the log line with what the message leaves out, the command usable afterwards.
TEST_F(ConfineErroriTest, OgniErroreDiUnComandoDaUnMessaggioEUnaRigaDiRegistro)
{
    struct Caso {
        const char *nome;
        std::function<void()> lancia;
        QString testo;
        QString titolo;
        QStringList nelRegistro;
    };
    const Caso casi[] = {
        {"errore della procedura",
         [] {
             throw Errore(NumeroErrore::DatoNonValido, QStringLiteral("Assegna ai Campi del Database"),
                          QStringLiteral("Data non valida"));
         },
         QStringLiteral("514 - Data non valida"), QStringLiteral("Bollettazione (Assegna ai Campi del Database)"),
         {QStringLiteral("Assegna ai Campi del Database: errore 514 Data non valida")}},
        {"errore del server",
         [] {
             throw ErroreDatabase(1062, QStringLiteral("23000"), QStringLiteral("Duplicate entry '7' for key 'PRIMARY'"),
                                  QStringLiteral("INSERT INTO letve00f (LENRLV) VALUES (?)"),
                                  QStringLiteral("Esecuzione istruzione"));
         },
         QStringLiteral("1062 - Duplicate entry '7' for key 'PRIMARY'"),
         QStringLiteral("Bollettazione (Esecuzione istruzione)"),
         {QStringLiteral("errore 1062 [23000]"), QStringLiteral("istruzione: INSERT INTO letve00f (LENRLV) VALUES (?)")}},
        {"connessione persa",
         [] {
             throw ErroreDatabase(2013, QStringLiteral("HY000"), QStringLiteral("Lost connection to server during query"),
                                  QStringLiteral("SELECT 1"), QStringLiteral("Lettura dati"));
         },
         QStringLiteral("2013 - Il server del database non risponde: il collegamento si è interrotto o non si può "
                        "aprire. I dati sullo schermo restano; riprovare quando il server è di nuovo raggiungibile."),
         QStringLiteral("Bollettazione (Lettura dati)"),
         {QStringLiteral("errore 2013 [HY000] Lost connection to server during query -- istruzione: SELECT 1")}},
        {"server atteso invano",
         [] {
             throw ErroreDatabase(2003, QStringLiteral("HY000"), QStringLiteral("Can't connect to server"), {},
                                  QStringLiteral("Connessione al database"))
                 .dopoAttesa(15'400);
         },
         QStringLiteral("2003 - Il server del database non risponde: il collegamento si è interrotto o non si può "
                        "aprire (atteso per 15 secondi). I dati sullo schermo restano; riprovare quando il server è "
                        "di nuovo raggiungibile."),
         QStringLiteral("Bollettazione (Connessione al database)"),
         {QStringLiteral("errore 2003 [HY000] Can't connect to server (attesa del server: 15 secondi)")}},
        {"eccezione della libreria standard", [] { throw std::out_of_range("indice fuori intervallo"); },
         QStringLiteral("0 - Errore imprevisto: indice fuori intervallo"), QStringLiteral("Bollettazione"),
         {QStringLiteral("errore imprevisto: indice fuori intervallo")}},
        {"eccezione di tipo ignoto", lanciaIntero, QStringLiteral("0 - Errore imprevisto: eccezione di tipo sconosciuto"),
         QStringLiteral("Bollettazione"), {QStringLiteral("eccezione di tipo sconosciuto")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 prima = dimensioneRegistro();
        const int mostrati = messaggi.conteggio();
        const int finiti = f->comandiFiniti;
        f->comando = c.lancia;
        messaggi.rispondi();
        clicca(f->cmdEsegui);
        ASSERT_EQ(messaggi.conteggio(), mostrati + 1);
        EXPECT_EQ(messaggi.ultimo().testo, c.testo);
        EXPECT_EQ(messaggi.ultimo().titolo, c.titolo);
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
        // The command stopped where the error arose.
        EXPECT_EQ(f->comandiFiniti, finiti);

        const QStringList righe = righeRegistro(prima);
        ASSERT_EQ(righe.size(), 1);
        EXPECT_TRUE(righe[0].contains(QStringLiteral("frmProva \"Bollettazione\""))) << righe[0].toStdString();
        for (const QString &atteso : c.nelRegistro)
            EXPECT_TRUE(righe[0].contains(atteso)) << righe[0].toStdString();

        // The window carries on: the same command runs whole.
        f->comando = [] {};
        clicca(f->cmdEsegui);
        EXPECT_EQ(f->comandiFiniti, finiti + 1);
        EXPECT_EQ(messaggi.conteggio(), mostrati + 1);
    }
}

// A change slot that reads the database while the clerk types: the server gone
// gives one message under the library's title, and nothing typed is lost.
TEST_F(ConfineErroriTest, LetturaFallitaMentreSiDigitaNonFermaLaDigitazione)
{
    const QString spento = serverSpento().componi();
    int letture = 0;
    f->letturaLinea = [&](const QString &) {
        ++letture;
        if (letture == 1)
            Connessione conn(spento);
    };
    messaggi.rispondi();
    fuoco(f->txtLinea);
    digita(QStringLiteral("RMA"));

    ASSERT_EQ(messaggi.conteggio(), 1);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(Spento)) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(f->txtLinea->text(), QStringLiteral("RMA"));
    EXPECT_EQ(f->ultimaLinea, QStringLiteral("RMA"));
    EXPECT_EQ(letture, 2);

    // Slots that take none of the signal's arguments run through it too.
    fuoco(f->txtLibero);
    digita(QStringLiteral("xy"));
    EXPECT_EQ(f->cambiLibero, 2);
}

// The refused connection is logged with the server's number and SQLSTATE, and
// neither the password nor the connection string.
TEST_F(ConfineErroriTest, IlRegistroNonContieneLaPassword)
{
    const StringaConnessione spento = serverSpento();
    ASSERT_FALSE(spento.password.isEmpty());
    const qint64 prima = dimensioneRegistro();
    f->comando = [&] { Connessione conn(spento.componi()); };
    messaggi.rispondi();
    clicca(f->cmdEsegui);

    const QStringList righe = righeRegistro(prima);
    ASSERT_EQ(righe.size(), 1);
    const QString &riga = righe[0];
    EXPECT_TRUE(riga.contains(QRegularExpression(QStringLiteral("errore [1-9][0-9]* \\[[0-9A-Z]{5}\\]"))))
        << riga.toStdString();
    EXPECT_FALSE(riga.contains(spento.password));
    EXPECT_FALSE(riga.contains(QStringLiteral("PWD"), Qt::CaseInsensitive));
    EXPECT_FALSE(riga.contains(QStringLiteral("UID=")));
    EXPECT_TRUE(messaggi.ultimo().testo.contains(Spento));
    EXPECT_FALSE(messaggi.ultimo().testo.contains(spento.password));
}

// A field check that cannot run is reported and keeps the focus in the field,
// as a failed check; once it runs again the field can be left.
TEST_F(ConfineErroriTest, ControlloDiCampoCheFallisceMostraIlSuoMessaggio)
{
    const QString spento = serverSpento().componi();
    bool serverAssente = true;
    f->controllo = [&] {
        if (serverAssente)
            Connessione conn(spento);
    };
    fuoco(f->txtCodice);
    digita(QStringLiteral("12"));
    messaggi.rispondi();
    tab();
    attendi();
    ASSERT_EQ(messaggi.conteggio(), 1);
    EXPECT_TRUE(messaggi.ultimo().testo.contains(Spento));
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_TRUE(f->txtCodice->hasFocus());
    EXPECT_EQ(f->txtCodice->text(), QStringLiteral("12"));

    serverAssente = false;
    tab();
    attendi();
    EXPECT_FALSE(f->txtCodice->hasFocus());
    EXPECT_EQ(messaggi.conteggio(), 1);
}

// A dialog opened by a library's window speaks with the library's title; a
// window that never named its library, with the application's name.
TEST_F(ConfineErroriTest, TitoloDellaLibreriaODellApplicazione)
{
    auto lancia = [] { throw Errore(NumeroErrore::ArgomentoNonValido, {}, QStringLiteral("Argomento non valido")); };
    QDialog dialogo(f.get());
    QWidget sola;
    messaggi.rispondi().rispondi();
    EXPECT_FALSE(ConfineErrori::di(&dialogo).esegui(lancia));
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_FALSE(ConfineErrori::di(&sola).esegui(lancia));
    EXPECT_EQ(messaggi.ultimo().titolo, QCoreApplication::applicationName());
    EXPECT_EQ(messaggi.ultimo().testo, QStringLiteral("5 - Argomento non valido"));
    EXPECT_EQ(&ConfineErrori::di(&sola), &ConfineErrori::di(&sola));
    EXPECT_TRUE(ConfineErrori::di(&sola).esegui([] {}));
}

// The plain connect() calls of a source, as "file:line: text".
QStringList collegamentiDiretti(const QString &percorso, const QString &nome)
{
    static const QRegularExpression collegamento(QStringLiteral("(^|[^.>\\w])(QObject::)?connect\\("));
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1: non leggibile").arg(nome)};
    QStringList scoperti;
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (collegamento.match(righe[i]).hasMatch())
            scoperti << QStringLiteral("%1:%2: %3").arg(nome).arg(i + 1).arg(righe[i].trimmed());
    return scoperti;
}

// The C++ sources of every windows target of the tree (those that reach Qt
// Widgets and are not test programs), as the configuration lists them: target → files.
QMultiMap<QString, QString> sorgentiDelleFinestre()
{
    QMultiMap<QString, QString> sorgenti;
    QFile elenco(QStringLiteral(KOLVEX_SORGENTI_FINESTRE));
    if (!elenco.open(QIODevice::ReadOnly))
        return sorgenti;
    for (const QString &riga : QString::fromUtf8(elenco.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype sbarra = riga.indexOf(u'|');
        sorgenti.insert(riga.left(sbarra), riga.mid(sbarra + 1));
    }
    return sorgenti;
}

// Every source of every windows target connects through the windows'
// boundary: a plain connect() is a slot whose error would leave the event
// loop. The exceptions are the framework files that make the connections the
// boundary and the field checks stand on.
TEST(ConfineErrori, LeFinestreColleganoIComandiAttraversoIlConfine)
{
    const QStringList eccezioni = {
        // The boundary itself; the field checks and typing limits that follow
        // their boxes' lifetime and text; the library class's end; the side
        // menu's buttons, which only raise its own signal.
        QStringLiteral("common/ui/ConfineErrori.cpp"),
        QStringLiteral("common/ui/ControlloCampi.cpp"),
        QStringLiteral("common/ui/LimiteDigitazione.cpp"),
        QStringLiteral("common/ui/Libreria.cpp"),
        QStringLiteral("common/ui/VerticalMenu.cpp"),
    };
    const QMultiMap<QString, QString> sorgenti = sorgentiDelleFinestre();
    // The list covers every kind of windows target, whatever its files are called.
    for (const char *bersaglio : {"ComuneUi", "ComuneStampa", "Tarvix000", "Spedizioni", "rivireriv"})
        EXPECT_TRUE(sorgenti.contains(QString::fromLatin1(bersaglio))) << bersaglio;
    const QStringList bersagli = sorgenti.uniqueKeys();
    for (const char *dominio : {"Comune", "SpedizioniDominio", "Interfacce"})
        EXPECT_FALSE(bersagli.contains(QString::fromLatin1(dominio))) << dominio;

    const QDir radice(DatabaseDiProva::percorsoSorgenti(QStringLiteral(".")));
    QStringList scoperti;
    QStringList eccezioniUsate;
    for (const QString &percorso : sorgenti) {
        const QString relativo = radice.relativeFilePath(percorso);
        if (eccezioni.contains(relativo)) {
            eccezioniUsate << relativo;
            continue;
        }
        scoperti << collegamentiDiretti(percorso, relativo);
    }
    EXPECT_TRUE(scoperti.isEmpty()) << scoperti.join(u'\n').toStdString();
    // An exception that no longer names a windows source is stale.
    eccezioniUsate.removeDuplicates();
    EXPECT_EQ(eccezioniUsate.size(), eccezioni.size()) << eccezioniUsate.join(u' ').toStdString();
}

// The scan finds a plain connect() in a file of any name, and not a
// connection through the boundary or a word that merely ends in "connect".
TEST(ConfineErrori, LaScansioneTrovaIlConnectDiretto)
{
    const QString cartella = QDir::temp().filePath(QStringLiteral("kolvex_connect_%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const auto scrivi = [&](const char *nome, const char *testo) {
        QFile f(QDir(cartella).filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return f.fileName();
    };
    const struct {
        const char *nome;
        const char *testo;
        int attesi;
    } casi[] = {
        {"GestioneOrdini.cpp", "void f()\n{\n    connect(a, &A::x, this, &B::y);\n}\n", 1},
        {"Listino.cpp", "    QObject::connect(a, &A::x, b, &B::y);\n    disconnect(a);\n", 1},
        {"Ritiri.cpp", "    confine.collega(a, &A::x, this, &B::y);\n    riconnect(x);\n    conn.connect(x);\n", 0},
    };
    for (const auto &caso : casi) {
        const QString percorso = scrivi(caso.nome, caso.testo);
        EXPECT_EQ(collegamentiDiretti(percorso, QString::fromLatin1(caso.nome)).size(), caso.attesi) << caso.nome;
    }
    QDir(cartella).removeRecursively();
}

} // namespace
