// Saves of several statements stored once through SalvataggioUnico, their
// connection cut by a proxy right after a chosen statement reached the server.

#include "DatabaseDiProva.h"
#include "Errore.h"
#include "ProxyTcp.h"
#include "SalvataggioUnico.h"
#include "StringaConnessione.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// A document of two rows under the next number of its own table: a save of the
// kind the block is for, on a company reached through a proxy that cuts.
class SalvataggioUnicoProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<DatabaseDiProva>();
        conn = db->connetti();
        conn->esegui(QStringLiteral("CREATE TABLE prova_documenti (Numero INT NOT NULL, Riga INT NOT NULL, "
                                    "Testo VARCHAR(20) NOT NULL, PRIMARY KEY (Numero, Riga))"));
        StringaConnessione s = StringaConnessione::analizza(db->stringaConnessione());
        proxy = std::make_unique<ProxyTcp>(s.porta);
        s.porta = proxy->porta();
        fonte.emplace(s.componi());
    }

    // Stores the document; returns its number as the text the token keeps.
    static QString documento(Connessione &c, const QString &testo)
    {
        const qint64 numero =
            c.scalare(QStringLiteral("SELECT COALESCE(MAX(Numero), 0) + 1 FROM prova_documenti FOR UPDATE")).intero();
        c.esegui(QStringLiteral("INSERT INTO prova_documenti (Numero, Riga, Testo) VALUES (?, 1, ?), (?, 2, ?)"),
                 {numero, testo, numero, testo});
        return QString::number(numero);
    }

    // One save of `testo`: the number reported, and whether it came from the token.
    struct Esito {
        qint64 numero = 0;
        bool ritrovato = false;
    };
    static Esito salva(SalvataggioUnico &s, const QString &testo)
    {
        Esito e;
        s.salva([&](Connessione &c) {
                    const QString d = documento(c, testo);
                    e.numero = d.toLongLong();
                    return d;
                },
                [&](Connessione &, const QString &d) {
                    e.numero = d.toLongLong();
                    e.ritrovato = true;
                });
        return e;
    }

    qint64 righe(qint64 numero)
    {
        return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova_documenti WHERE Numero = ?"), {numero})
            .intero();
    }
    qint64 documenti()
    {
        return conn->scalare(QStringLiteral("SELECT COUNT(DISTINCT Numero) FROM prova_documenti")).intero();
    }
    qint64 gettoni()
    {
        return conn->scalare(QStringLiteral("SELECT COUNT(*) FROM salvataggi WHERE Tipo = 'PROVA' AND Documento <> ''"))
            .intero();
    }

    std::unique_ptr<DatabaseDiProva> db;
    std::unique_ptr<Connessione> conn;
    std::unique_ptr<ProxyTcp> proxy;
    std::optional<FonteConnessioni> fonte;
};

// The connection cut right after each statement of the save reached the server:
// before the commit the server undoes the whole and the save runs again; after
// it the token tells that the save was stored, and its document is reported
// without running the save again. Each time one document, stored once, under the
// number reported, and its token once.
TEST_F(SalvataggioUnicoProva, UnDocumentoSoloDopoIlTaglio)
{
    const struct {
        const char *istruzione;
        bool ritrovato;
    } casi[] = {
        {"INSERT INTO salvataggi", false}, {"SELECT COALESCE", false}, {"INSERT INTO prova_documenti", false},
        {"UPDATE salvataggi", false},      {"COMMIT", true},
    };
    qint64 numero = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.istruzione);
        ++numero;
        proxy->tagliaDopo(c.istruzione);
        SalvataggioUnico s(*fonte, QStringLiteral("PROVA"));
        const Esito e = salva(s, QStringLiteral("doc %1").arg(numero));
        EXPECT_EQ(proxy->tagli(), int(numero));
        EXPECT_EQ(e.numero, numero);
        EXPECT_EQ(e.ritrovato, c.ritrovato);
        EXPECT_FALSE(s.esitoIgnoto());
        EXPECT_EQ(righe(numero), 2);
        EXPECT_EQ(documenti(), numero);
        EXPECT_EQ(gettoni(), numero);
    }
}

// The commit reached the server, then the server could not be reached for as
// long as the save keeps trying: the outcome is unknown and the caller is told
// how long the server was waited for.
// The next save of the same object looks the token up first and reports the
// document stored then, whatever it was asked to store now; the one after it is
// a new document.
TEST_F(SalvataggioUnicoProva, EsitoIgnotoChiaritoAlSalvataggioSeguente)
{
    SalvataggioUnico s(*fonte, QStringLiteral("PROVA"));
    // Connected before the server goes: the save reaches its commit.
    s.connessione().connessione();
    proxy->tagliaDopo("COMMIT");
    proxy->rifiuta(true);
    try {
        salva(s, QStringLiteral("primo"));
        ADD_FAILURE() << "salvataggio riuscito senza server";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.serverNonRisponde()) << e.diagnostica().toStdString();
        // The server was waited for as long as the source allows, and the message says so.
        EXPECT_GE(e.secondiAttesi() * 1000, fonte->regole().durataMassimaTentativi);
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("%1 secondi").arg(e.secondiAttesi())))
            << e.descrizione().toStdString();
    }
    EXPECT_TRUE(s.esitoIgnoto());
    EXPECT_EQ(righe(1), 2);

    proxy->rifiuta(false);
    const Esito ritrovato = salva(s, QStringLiteral("secondo"));
    EXPECT_TRUE(ritrovato.ritrovato);
    EXPECT_EQ(ritrovato.numero, 1);
    EXPECT_FALSE(s.esitoIgnoto());
    EXPECT_EQ(documenti(), 1);

    const Esito nuovo = salva(s, QStringLiteral("secondo"));
    EXPECT_FALSE(nuovo.ritrovato);
    EXPECT_EQ(nuovo.numero, 2);
    EXPECT_EQ(documenti(), 2);
}

// The file that keeps the token of a save whose outcome is unknown stays from
// one save to the next, keeping nothing once the outcome is known, and goes
// with its object; a token another object of the workstation left in it stays
// with the file. A file cut short while it was written (a process killed then,
// before anything was sent) keeps no save.
TEST_F(SalvataggioUnicoProva, FileDelSalvataggioInSospeso)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("salvataggi/PROVA.json"));
    FonteConnessioni::Regole breve;
    breve.durataMassimaTentativi = 300;
    const FonteConnessioni fonteBreve(fonte->stringa(), breve);
    QByteArray sospeso;
    {
        auto memorizzato = std::make_unique<SalvataggioUnico>(*fonte, QStringLiteral("PROVA"), file);
        EXPECT_EQ(salva(*memorizzato, QStringLiteral("primo")).numero, 1);
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_FALSE(SalvataggioUnico::inSospeso(file));
        EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());

        // Another object on the same file: its commit's reply never comes.
        SalvataggioUnico tagliato(fonteBreve, QStringLiteral("PROVA"), file);
        tagliato.connessione().connessione();
        proxy->tagliaDopo("COMMIT");
        proxy->rifiuta(true);
        EXPECT_THROW(salva(tagliato, QStringLiteral("secondo")), ErroreDatabase);
        proxy->rifiuta(false);
        EXPECT_TRUE(tagliato.esitoIgnoto());
        EXPECT_TRUE(SalvataggioUnico::inSospeso(file));

        memorizzato.reset();
        ASSERT_TRUE(SalvataggioUnico::inSospeso(file)) << "il gettone dell'altro salvataggio è stato tolto";
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        sospeso = f.readAll();
    }
    // The pending token outlives its object and is told to the next one.
    ASSERT_TRUE(SalvataggioUnico::inSospeso(file));
    {
        SalvataggioUnico riaperto(*fonte, QStringLiteral("PROVA"), file);
        EXPECT_TRUE(riaperto.esitoIgnoto());
        EXPECT_EQ(riaperto.risolviSospeso(), std::optional<std::optional<QString>>(QStringLiteral("2")));
        EXPECT_FALSE(SalvataggioUnico::inSospeso(file));
        EXPECT_TRUE(QFileInfo::exists(file));
    }
    EXPECT_FALSE(QFileInfo::exists(file));

    // Cut short: half the text, or a shorter text over a longer one's tail.
    const QByteArray tagliati[] = {sospeso.left(sospeso.size() / 2), "{}" + sospeso.mid(2)};
    for (const QByteArray &testo : tagliati) {
        SCOPED_TRACE(testo.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        f.close();
        EXPECT_FALSE(SalvataggioUnico::inSospeso(file));
        EXPECT_FALSE(SalvataggioUnico(*fonte, QStringLiteral("PROVA"), file).esitoIgnoto());
    }
    EXPECT_EQ(documenti(), 2);
}

// A save still running in another object of the workstation (another thread or
// program) is no save whose outcome is unknown: an object opened on the same
// file meanwhile, or while the other keeps an unknown outcome of its own,
// stores its own document of the same content, and the token's owner clears it.
TEST_F(SalvataggioUnicoProva, SalvataggioInCorsoAltrove)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("salvataggi/PROVA.json"));
    SalvataggioUnico primo(*fonte, QStringLiteral("PROVA"), file);
    primo.connessione().connessione();
    std::promise<void> dentro, via;
    std::shared_future<void> lascia = via.get_future();
    std::future<Esito> inCorso = std::async(std::launch::async, [&] {
        Esito e;
        primo.salva(
            [&](Connessione &c) {
                const QString d = documento(c, QStringLiteral("uguale"));
                e.numero = d.toLongLong();
                dentro.set_value();
                lascia.wait();
                return d;
            },
            [&](Connessione &, const QString &d) {
                e.numero = d.toLongLong();
                e.ritrovato = true;
            });
        return e;
    });
    dentro.get_future().wait();
    ASSERT_TRUE(SalvataggioUnico::inSospeso(file));
    SalvataggioUnico secondo(*fonte, QStringLiteral("PROVA"), file);
    EXPECT_FALSE(secondo.esitoIgnoto());
    via.set_value();
    const Esito a = inCorso.get();
    const Esito b = salva(secondo, QStringLiteral("uguale"));
    EXPECT_EQ(a.numero, 1);
    EXPECT_FALSE(b.ritrovato);
    EXPECT_EQ(b.numero, 2);

    // The other object's commit reply never comes: while it lives its token is its own.
    FonteConnessioni::Regole breve;
    breve.durataMassimaTentativi = 300;
    auto tagliato = std::make_unique<SalvataggioUnico>(FonteConnessioni(fonte->stringa(), breve),
                                                       QStringLiteral("PROVA"), file);
    tagliato->connessione().connessione();
    proxy->tagliaDopo("COMMIT");
    proxy->rifiuta(true);
    EXPECT_THROW(salva(*tagliato, QStringLiteral("uguale")), ErroreDatabase);
    proxy->rifiuta(false);
    ASSERT_TRUE(tagliato->esitoIgnoto());
    {
        SalvataggioUnico terzo(*fonte, QStringLiteral("PROVA"), file);
        EXPECT_FALSE(terzo.esitoIgnoto());
        const Esito c = salva(terzo, QStringLiteral("uguale"));
        EXPECT_FALSE(c.ritrovato);
        EXPECT_EQ(c.numero, 4);
    }
    const Esito d = salva(*tagliato, QStringLiteral("uguale"));
    EXPECT_TRUE(d.ritrovato);
    EXPECT_EQ(d.numero, 3);
    EXPECT_FALSE(SalvataggioUnico::inSospeso(file));
    EXPECT_EQ(documenti(), 4);
}

// A failure that is no lost connection reaches the caller at once and stores
// nothing, token included; a save is never run inside a transaction someone
// opened on its connection (it could not be tried again whole).
TEST_F(SalvataggioUnicoProva, RifiutiSenzaNulla)
{
    SalvataggioUnico s(*fonte, QStringLiteral("PROVA"));
    int prove = 0;
    EXPECT_THROW(s.salva(
                     [&](Connessione &c) {
                         ++prove;
                         documento(c, QString(21, u'x'));
                         return QStringLiteral("1");
                     },
                     [](Connessione &, const QString &) { ADD_FAILURE() << "ritrovato"; }),
                 ErroreDatabase);
    EXPECT_EQ(prove, 1);
    EXPECT_EQ(documenti(), 0);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM salvataggi")).intero(), 0);

    Transazione aperta(s.connessione().connessione());
    try {
        salva(s, QStringLiteral("dentro"));
        ADD_FAILURE() << "salvataggio dentro una transazione aperta";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonConsentita);
    }
    EXPECT_EQ(documenti(), 0);
}

// The token's kind is half its key: the same token of another kind is not found.
TEST_F(SalvataggioUnicoProva, GettonePerTipo)
{
    const QString gettone = SalvataggioUnico::nuovoGettone();
    conn->esegui(QStringLiteral("INSERT INTO salvataggi (Tipo, Gettone, Documento) VALUES ('PROVA', ?, '7')"),
                 {gettone});
    EXPECT_EQ(SalvataggioUnico::cercaGettone(*conn, QStringLiteral("PROVA"), gettone), QStringLiteral("7"));
    EXPECT_EQ(SalvataggioUnico::cercaGettone(*conn, QStringLiteral("ALTRO"), gettone), std::nullopt);
    EXPECT_EQ(SalvataggioUnico::cercaGettone(*conn, QStringLiteral("PROVA"), SalvataggioUnico::nuovoGettone()),
              std::nullopt);
}

} // namespace
