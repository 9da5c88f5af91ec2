#include "AiutiProve.h"
#include "DatabaseDiProva.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "db/InserimentoInBlocco.h"

#include <QElapsedTimer>
#include <QObject>
#include <type_traits>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class Db : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new DatabaseDiProva();
        db->connetti()->esegui(QStringLiteral(
            "CREATE TABLE prova (id INT PRIMARY KEY, corto VARCHAR(5), testo VARCHAR(200), importo DECIMAL(12,2),"
            " giorno DATE, momento DATETIME, intero BIGINT, lungo TEXT, dati BLOB) ENGINE=InnoDB"));
    }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        conn = db->connetti();
        conn->esegui(QStringLiteral("DELETE FROM prova"));
    }
    static DatabaseDiProva *db;
    std::unique_ptr<Connessione> conn;
};
DatabaseDiProva *Db::db = nullptr;

// Texts with apostrophes, accents and the euro sign come back unchanged, bound not spliced.
TEST_F(Db, TestoAndataERitorno)
{
    const QString testi[] = {QStringLiteral("L'Aquila d'Abruzzo"), QStringLiteral("Città più perché €"),
                             QStringLiteral("'); DROP TABLE prova; --"), QString()};
    int id = 0;
    for (const QString &t : testi) {
        conn->esegui(QStringLiteral("INSERT INTO prova (id, testo) VALUES (?, ?)"), {++id, t});
        const Valore letto = conn->scalare(QStringLiteral("SELECT testo FROM prova WHERE id = ?"), {id});
        EXPECT_EQ(letto.testo(), t);
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova WHERE testo = ?"),
                            {QStringLiteral("Città più perché €")}).intero(), 1);
    // Five characters, accented ones too, fit a VARCHAR(5) exactly.
    conn->esegui(QStringLiteral("INSERT INTO prova (id, corto) VALUES (?, ?)"), {100, QStringLiteral("àèìòù")});
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT corto FROM prova WHERE id = 100")).testo(), QStringLiteral("àèìòù"));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT LENGTH(corto) FROM prova WHERE id = 100")).intero(), 10);
}

// Exact decimals, dates and NULLs keep their value and type.
TEST_F(Db, ValoriTipizzati)
{
    const Decimale importo = *Decimale::daTesto(u"1234567890.55");
    const QDate giorno(2026, 2, 28);
    const QDateTime momento(QDate(2026, 12, 17), QTime(8, 30, 15));
    conn->esegui(QStringLiteral("INSERT INTO prova (id, importo, giorno, momento, intero, testo) VALUES (?,?,?,?,?,?)"),
                 {1, importo, giorno, momento, qint64(9007199254740993LL), Valore()});
    Recordset r = conn->interroga(QStringLiteral("SELECT * FROM prova WHERE id = ?"), {1});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["importo"].decimale(), importo);
    EXPECT_TRUE(r["IMPORTO"].eDecimale());
    EXPECT_EQ(r["giorno"].data(), giorno);
    EXPECT_EQ(r["momento"].dataOra(), momento);
    EXPECT_EQ(r["intero"].intero(), 9007199254740993LL);
    EXPECT_TRUE(r["testo"].nullo());
    EXPECT_TRUE(r["corto"].nullo());
}

// A bool binds as 1 or 0; a pointer is no value (it would bind as a bool).
TEST_F(Db, BooleaniENessunPuntatore)
{
    static_assert(std::is_constructible_v<Valore, bool>);
    static_assert(!std::is_constructible_v<Valore, const int *>);
    static_assert(!std::is_constructible_v<Valore, QObject *>);
    static_assert(!std::is_constructible_v<Valore, const QChar *>);
    static_assert(!std::is_constructible_v<Valore, void *>);
    conn->esegui(QStringLiteral("INSERT INTO prova (id, intero) VALUES (?, ?), (?, ?)"), {1, true, 2, false});
    const Recordset r = conn->interroga(QStringLiteral("SELECT intero FROM prova ORDER BY id"));
    EXPECT_EQ(r.valore(0, QStringLiteral("intero")).intero(), 1);
    EXPECT_EQ(r.valore(1, QStringLiteral("intero")).intero(), 0);
    EXPECT_TRUE(Valore(true).booleano());
    EXPECT_EQ(Valore(false), Valore(0));
}

// Long texts and binary data cross the read buffers whole: texts of every length
// around the buffer's size, accented and four-byte characters split across a
// buffer boundary, bytes of every value.
TEST_F(Db, TestiLunghiEDatiBinari)
{
    QString cinquemila;
    for (int i = 0; cinquemila.size() < 5000; ++i)
        cinquemila += (i % 7 == 0)    ? QStringLiteral("è")
                      : (i % 11 == 0) ? QStringLiteral("€")
                                      : QString(QChar(u'a' + i % 26));
    cinquemila.truncate(5000);
    QString conEmoji = cinquemila.left(1022) + QStringLiteral("\U0001F69A") + cinquemila.left(2000);
    QByteArray diecikb;
    for (int i = 0; i < 10 * 1024; ++i)
        diecikb.append(char((i * 37 + i / 256) & 0xFF));
    const struct {
        QString testo;
        QByteArray dati;
    } casi[] = {
        {cinquemila, diecikb},
        {conEmoji, diecikb.left(4096)},
        {cinquemila.left(1023), diecikb.left(4097)},
        {cinquemila.left(1024), QByteArray(1, '\0')},
        {QString(), QByteArray()},
    };
    int id = 0;
    for (const auto &c : casi) {
        ++id;
        conn->esegui(QStringLiteral("INSERT INTO prova (id, lungo, dati) VALUES (?, ?, ?)"),
                     {id, c.testo.isNull() ? Valore() : Valore(c.testo), c.dati.isNull() ? Valore() : Valore(c.dati)});
        const Recordset r = conn->interroga(QStringLiteral("SELECT lungo, dati FROM prova WHERE id = ?"), {id});
        EXPECT_EQ(r[QStringLiteral("lungo")].testo(), c.testo) << "caso " << id;
        EXPECT_EQ(r[QStringLiteral("lungo")].nullo(), c.testo.isNull()) << "caso " << id;
        EXPECT_EQ(r[QStringLiteral("dati")].byte(), c.dati) << "caso " << id;
        EXPECT_EQ(conn->scalare(QStringLiteral("SELECT CHAR_LENGTH(lungo) FROM prova WHERE id = ?"), {id}).intero(),
                  c.testo.toUcs4().size()) << "caso " << id;
    }
}

// A value the column refuses is an error, never a silent success.
TEST_F(Db, ValoreRifiutatoEErrore)
{
    struct Caso {
        const char *colonna;
        Valore valore;
    } casi[] = {
        {"corto", QStringLiteral("sei ch")},
        {"importo", *Decimale::daTesto(u"12345678901.00")},
        {"intero", QStringLiteral("dodici")},
        {"giorno", QStringLiteral("2026-02-30")},
    };
    int id = 0;
    for (const auto &c : casi) {
        EXPECT_THROW(conn->esegui(QStringLiteral("INSERT INTO prova (id, %1) VALUES (?, ?)").arg(c.colonna),
                                  {++id, c.valore}),
                     ErroreDatabase)
            << c.colonna;
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
}

TEST_F(Db, ChiaveDuplicataRiconoscibile)
{
    conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
    try {
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
        FAIL() << "nessun errore";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.chiaveDuplicata());
        EXPECT_EQ(e.nativo(), 1062);
        EXPECT_EQ(e.sqlState(), QStringLiteral("23000"));
        EXPECT_TRUE(e.diagnostica().contains(QStringLiteral("INSERT INTO prova")));
    }
}

// A guard that is not confirmed undoes everything; a confirmed one keeps it.
TEST_F(Db, TransazioneAnnullataEConfermata)
{
    {
        Transazione t(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (2)"));
    }
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
    EXPECT_FALSE(conn->inTransazione());
    {
        Transazione t(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (3)"));
        t.conferma();
    }
    EXPECT_EQ(db->connetti()->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 1);
    // OPTION=3: an UPDATE reports the rows it matched, changed or not.
    EXPECT_EQ(conn->esegui(QStringLiteral("UPDATE prova SET testo = NULL WHERE id = 3")), 1);
}

// Guards nest: only the outermost one commits, and an inner guard left
// unconfirmed fails the whole transaction.
TEST_F(Db, TransazioniAnnidate)
{
    auto contate = [&] { return db->connetti()->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(); };

    // Outer never confirmed, inner confirmed: nothing is committed.
    {
        Transazione esterna(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
        {
            Transazione interna(*conn);
            conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (2)"));
            interna.conferma();
        }
        EXPECT_TRUE(conn->inTransazione());
        EXPECT_EQ(contate(), 0);
    }
    EXPECT_FALSE(conn->inTransazione());
    EXPECT_EQ(contate(), 0);

    // Inner not confirmed: the outer confirmation fails and undoes everything,
    // the work done after the inner guard too.
    {
        Transazione esterna(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (3)"));
        {
            Transazione interna(*conn);
            conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (4)"));
        }
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (5)"));
        EXPECT_THROW(esterna.conferma(), Errore);
        EXPECT_FALSE(conn->inTransazione());
    }
    EXPECT_EQ(contate(), 0);

    // Both confirmed: committed by the outer guard only.
    {
        Transazione esterna(*conn);
        {
            Transazione interna(*conn);
            conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (6)"));
            interna.conferma();
        }
        EXPECT_EQ(contate(), 0);
        esterna.conferma();
    }
    EXPECT_EQ(contate(), 1);

    // The failed transaction leaves nothing behind for the next one.
    {
        Transazione t(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (7)"));
        t.conferma();
    }
    EXPECT_EQ(contate(), 2);
}

// A second START while a transaction is open is an error: the server would
// silently commit the open one.
TEST_F(Db, SecondoInizioEErrore)
{
    Transazione t(*conn);
    conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
    try {
        conn->iniziaTransazione();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonConsentita);
    }
    EXPECT_TRUE(conn->inTransazione());
    EXPECT_EQ(db->connetti()->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
}

// Inside a guard, a statement that starts or ends a transaction, or one that the
// server commits implicitly (DDL and the like), is error 3219 on every path a
// statement can take: it never reaches the server, the transaction stays open
// and can only roll back, so the work before it is never committed.
TEST_F(Db, IstruzioniCheChiuderebberoLaTransazione)
{
    const QString rifiutate[] = {
        QStringLiteral("START TRANSACTION"),
        QStringLiteral("begin work"),
        QStringLiteral("BEGIN"),
        QStringLiteral("COMMIT"),
        QStringLiteral("/* fine */ Commit"),
        QStringLiteral("ROLLBACK"),
        QStringLiteral("SET autocommit = 1"),
        QStringLiteral("SET @x = 1, AUTOCOMMIT = 0"),
        QStringLiteral("XA START 'x'"),
        QStringLiteral("SELECT 1; COMMIT"),
        QStringLiteral("CREATE TABLE ddl_prova (id INT) ENGINE=InnoDB"),
        QStringLiteral("CREATE OR REPLACE TABLE ddl_prova (id INT) ENGINE=InnoDB"),
        QStringLiteral("/*!40101 CREATE TABLE ddl_prova (id INT) */"),
        QStringLiteral("ALTER TABLE prova ADD COLUMN ddl_nuova INT"),
        QStringLiteral("DROP TABLE IF EXISTS ddl_prova"),
        QStringLiteral("TRUNCATE TABLE prova"),
        QStringLiteral("RENAME TABLE prova TO ddl_prova"),
        QStringLiteral("CREATE INDEX ddl_indice ON prova (intero)"),
        QStringLiteral("LOCK TABLES prova WRITE"),
        QStringLiteral("UNLOCK TABLES"),
        QStringLiteral("ANALYZE TABLE prova"),
        QStringLiteral("-- commento\nDROP VIEW IF EXISTS ddl_vista"),
    };
    using Invio = std::function<void(Connessione &, const QString &)>;
    const std::pair<const char *, Invio> percorsi[] = {
        {"esegui", [](Connessione &c, const QString &sql) { c.esegui(sql); }},
        {"interroga", [](Connessione &c, const QString &sql) { c.interroga(sql); }},
        {"scalare", [](Connessione &c, const QString &sql) { c.scalare(sql); }},
        {"preparata", [](Connessione &c, const QString &sql) { c.preparata(sql).esegui(); }},
    };
    auto altra = db->connetti();
    auto colonne = [&] {
        return altra->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS "
                                             "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'prova'")).intero();
    };
    const qint64 colonneIniziali = colonne();
    int id = 0;
    for (const QString &sql : rifiutate) {
        for (const auto &[nome, invia] : percorsi) {
            SCOPED_TRACE(sql.toStdString() + " / " + nome);
            {
                Transazione t(*conn);
                conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (?)"), {++id});
                EXPECT_EQ(numeroErrore([&] { invia(*conn, sql); }), NumeroErrore::OperazioneNonConsentita);
                EXPECT_TRUE(conn->inTransazione());
                EXPECT_EQ(conn->scalare(QStringLiteral("SELECT @@in_transaction")).intero(), 1);
                EXPECT_EQ(altra->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
                EXPECT_EQ(numeroErrore([&] { t.conferma(); }), NumeroErrore::OperazioneNonConsentita);
            }
            EXPECT_FALSE(conn->inTransazione());
            EXPECT_EQ(altra->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
        }
    }
    EXPECT_EQ(colonne(), colonneIniziali);
    EXPECT_EQ(altra->scalare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME LIKE 'ddl%'")).intero(),
              0);

    // Outside a guard DDL runs, but a transaction is still opened and closed by
    // guards only.
    conn->esegui(QStringLiteral("CREATE TABLE ddl_prova (id INT) ENGINE=InnoDB"));
    conn->esegui(QStringLiteral("DROP TABLE ddl_prova"));
    for (const char *sql : {"START TRANSACTION", "BEGIN", "COMMIT", "SET autocommit = 0"}) {
        EXPECT_EQ(numeroErrore([&] { conn->esegui(QString::fromLatin1(sql)); }), NumeroErrore::OperazioneNonConsentita)
            << sql;
        EXPECT_EQ(conn->scalare(QStringLiteral("SELECT @@in_transaction + @@autocommit * 10")).intero(), 10) << sql;
    }
}

// What only looks like those statements, and what keeps the transaction open
// (temporary tables, savepoints), runs inside a guard and is committed with it.
TEST_F(Db, IstruzioniCheLascianoApertaLaTransazione)
{
    Transazione t(*conn);
    const QString ammesse[] = {
        QStringLiteral("INSERT INTO prova (id, testo) VALUES (1, 'COMMIT; DROP TABLE prova')"),
        QStringLiteral("INSERT INTO prova (id, testo) VALUES (2, \"it's; ROLLBACK\")"),
        QStringLiteral("INSERT INTO prova (id, testo) VALUES (3, 'a\\'; COMMIT')"),
        QStringLiteral("SELECT `commit` FROM (SELECT 1 AS `commit`) x"),
        QStringLiteral("SAVEPOINT prima"),
        QStringLiteral("INSERT INTO prova (id) VALUES (4) -- COMMIT"),
        QStringLiteral("ROLLBACK TO SAVEPOINT prima"),
        QStringLiteral("CREATE TEMPORARY TABLE appunti (id INT)"),
        QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE appunti (id INT)"),
        QStringLiteral("DROP TEMPORARY TABLE appunti"),
        QStringLiteral("SET @begin = 1 /* COMMIT */"),
        QStringLiteral("UPDATE prova SET corto = 'drop' WHERE id = 1"),
    };
    for (const QString &sql : ammesse)
        EXPECT_NO_THROW(conn->esegui(sql)) << sql.toStdString();
    t.conferma();
    EXPECT_EQ(db->connetti()->scalare(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM prova")).testo(),
              QStringLiteral("1,2,3"));
}

// An outer guard confirmed while an inner one is still open and unconfirmed is
// error 3219 and commits nothing, neither the outer's work nor the inner's.
TEST_F(Db, ConfermaEsternaConGuardiaInternaAperta)
{
    auto contate = [&] { return db->connetti()->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(); };
    {
        Transazione esterna(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
        Transazione interna(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (2)"));
        EXPECT_EQ(numeroErrore([&] { esterna.conferma(); }), NumeroErrore::OperazioneNonConsentita);
        EXPECT_FALSE(conn->inTransazione());
        EXPECT_EQ(contate(), 0);
    }
    {
        Transazione esterna(*conn);
        Transazione interna(*conn, Transazione::Partecipa{});
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (3)"));
        EXPECT_EQ(numeroErrore([&] { esterna.conferma(); }), NumeroErrore::OperazioneNonConsentita);
    }
    EXPECT_EQ(contate(), 0);

    // An inner guard confirmed before the outer one, still in scope, is done.
    {
        Transazione esterna(*conn);
        Transazione interna(*conn);
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (4)"));
        interna.conferma();
        esterna.conferma();
    }
    EXPECT_EQ(contate(), 1);
}

// A guard that only joins never starts a transaction of its own, and fails the
// caller's like any inner guard.
TEST_F(Db, GuardiaCheSoloPartecipa)
{
    EXPECT_THROW(Transazione(*conn, Transazione::Partecipa{}), Errore);
    EXPECT_FALSE(conn->inTransazione());
    Transazione t(*conn);
    {
        Transazione interna(*conn, Transazione::Partecipa{});
        conn->esegui(QStringLiteral("INSERT INTO prova (id) VALUES (1)"));
    }
    EXPECT_THROW(t.conferma(), Errore);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 0);
}

// SELECT … FOR UPDATE holds a second connection until the first commits.
TEST_F(Db, BloccoFinoAllaConferma)
{
    conn->esegui(QStringLiteral("INSERT INTO prova (id, intero) VALUES (1, 0)"));
    std::atomic<bool> letto{false};
    qint64 valoreVisto = -1;
    Transazione t(*conn);
    conn->interroga(QStringLiteral("SELECT intero FROM prova WHERE id = 1 FOR UPDATE"));
    std::thread altro([&] {
        auto c2 = db->connetti();
        Transazione t2(*c2);
        valoreVisto = c2->scalare(QStringLiteral("SELECT intero FROM prova WHERE id = 1 FOR UPDATE")).intero();
        letto = true;
        t2.conferma();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(letto.load());
    conn->esegui(QStringLiteral("UPDATE prova SET intero = 7 WHERE id = 1"));
    t.conferma();
    altro.join();
    EXPECT_TRUE(letto.load());
    EXPECT_EQ(valoreVisto, 7);
}

// A row locked too long by another session: the wait ends with the server's
// own error, told in Italian, still recognisable as a lock wait timeout.
TEST_F(Db, AttesaBloccoInItaliano)
{
    conn->esegui(QStringLiteral("INSERT INTO prova (id, intero) VALUES (1, 0)"));
    Transazione t(*conn);
    conn->esegui(QStringLiteral("UPDATE prova SET intero = 1 WHERE id = 1"));
    // Replies waited for 2 s: a lock for 1 s.
    Connessione altra(db->stringaConnessione() + QStringLiteral(";READ_TIMEOUT=2"));
    try {
        altra.esegui(QStringLiteral("UPDATE prova SET intero = 2 WHERE id = 1"));
        ADD_FAILURE() << "riga bloccata aggiornata";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.attesaBloccoScaduta());
        EXPECT_EQ(e.descrizione(), QStringLiteral("Operazione interrotta: i dati che servono sono bloccati da troppo "
                                                  "tempo da un'altra postazione. Nulla è stato registrato; riprovare "
                                                  "fra poco."));
        EXPECT_TRUE(e.diagnostica().contains(QStringLiteral("Lock wait timeout"))) << e.diagnostica().toStdString();
    }
}

// Half a surrogate pair in a bound text (a lookup typed with one) is refused
// with a message, before the driver, which would only say it ran out of memory.
TEST_F(Db, TestoConSurrogatoIsolato)
{
    for (const QString &testo : {QString(QChar(0xD83D)), QStringLiteral("ROSSI") + QChar(0xDE00)}) {
        try {
            conn->interroga(QStringLiteral("SELECT id FROM prova WHERE testo = ?"), {testo});
            ADD_FAILURE() << "testo non valido accettato";
        } catch (const ErroreDatabase &e) {
            ADD_FAILURE() << e.diagnostica().toStdString();
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::TipoNonCorrispondente);
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("carattere non valido")));
        }
    }
    // A whole pair is a character like any other.
    EXPECT_TRUE(conn->interroga(QStringLiteral("SELECT id FROM prova WHERE testo = ?"),
                                {QStringLiteral("ROSSI ") + QString::fromUtf8("\xF0\x9F\x98\x80")})
                    .vuoto());
}

// A prepared statement runs again with new values.
TEST_F(Db, IstruzionePreparata)
{
    Istruzione ins(*conn, QStringLiteral("INSERT INTO prova (id, testo) VALUES (?, ?)"));
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(ins.esegui({i, QStringLiteral("riga %1").arg(i)}), 1);
    Recordset r = conn->interroga(QStringLiteral("SELECT id, testo FROM prova ORDER BY id"));
    ASSERT_EQ(r.conteggio(), 20);
    int n = 0;
    for (r.primo(); !r.eof(); r.successivo())
        EXPECT_EQ(r["testo"].testo(), QStringLiteral("riga %1").arg(++n));
    EXPECT_THROW(r["testo"], Errore);
    r.primo();
    EXPECT_THROW(r["manca"], Errore);
}

// A marker keeps its binding from run to run: values of another kind, NULLs in
// between, texts that outgrow the buffer and a run after a failed one all reach
// the server as given, never a previous run's value.
TEST_F(Db, ValoriDiversiSullaStessaIstruzione)
{
    QString lungo;
    for (int i = 0; lungo.size() < 5000; ++i)
        lungo += i % 9 ? QString(QChar(u'a' + i % 26)) : QStringLiteral("€");
    const struct {
        Valore testo, lungo;
        const char *letto;  // testo as the server stored it; nullptr: NULL
    } casi[] = {
        {Valore(), Valore(), nullptr},
        {QStringLiteral("breve"), lungo, "breve"},
        {Valore(), QStringLiteral("x"), nullptr},
        {qint64(-42), Valore(), "-42"},
        {*Decimale::daTesto(u"-1234567.125"), lungo.left(3000), "-1234567.125"},
        {Decimale::daUnita(5), Valore(), "0.000005"},
        {QDate(2026, 2, 28), lungo.left(17), "2026-02-28"},
        {QDateTime(QDate(2026, 12, 17), QTime(8, 30, 15)), Valore(), "2026-12-17 08:30:15"},
        {QStringLiteral("Città più perché € \U0001F69A").repeated(5), lungo, nullptr},
        {QStringLiteral("è"), Valore(), "è"},
    };
    Istruzione ins(*conn, QStringLiteral("INSERT INTO prova (id, testo, lungo) VALUES (?, ?, ?)"));
    int id = 0;
    for (const auto &c : casi) {
        EXPECT_EQ(ins.esegui({++id, c.testo, c.lungo}), 1) << "caso " << id;
        if (id == 4) {  // a refused run: the statement is prepared again
            EXPECT_THROW(ins.esegui({id, QStringLiteral("doppione"), lungo}), ErroreDatabase);
        }
    }
    const Recordset r = conn->interroga(QStringLiteral("SELECT testo, lungo FROM prova ORDER BY id"));
    ASSERT_EQ(r.conteggio(), int(std::size(casi)));
    for (int i = 0; i < r.conteggio(); ++i) {
        const auto &c = casi[i];
        const Valore &testo = r.valore(i, QStringLiteral("testo"));
        if (c.letto)
            EXPECT_EQ(testo.testo(), QString::fromUtf8(c.letto)) << "caso " << i + 1;
        else
            EXPECT_EQ(testo, c.testo.nullo() ? Valore() : c.testo) << "caso " << i + 1;
        EXPECT_EQ(r.valore(i, QStringLiteral("lungo")), c.lungo) << "caso " << i + 1;
    }
}

// Rows read a block at a time into bound buffers give the same values as the
// row-at-a-time reading a long column forces: every kind, NULLs in each
// column, texts of four-byte characters filling their column, amounts at the
// column's edges, results over several blocks and handed over in parts that
// cut across them.
TEST_F(Db, RigheABlocchiComeRigaPerRiga)
{
    const QString cortiPossibili[] = {QStringLiteral("\U0001F69A\U0001F69A\U0001F69A\U0001F69A\U0001F69A"),
                                      QStringLiteral("àèìòù"), QStringLiteral("a"), QString(""),
                                      QStringLiteral("'\"\\%_")};
    const char *importi[] = {"-9999999999.99", "9999999999.99", "0", "-0.01", "0.5", "1234.56"};
    constexpr int Righe = 1300;
    std::vector<Parametri> scritte;
    {
        Transazione t(*conn);
        Istruzione ins(*conn, QStringLiteral("INSERT INTO prova (id, corto, testo, importo, giorno, momento, intero, "
                                             "lungo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= Righe; ++i) {
            const bool nullo = i % 7 == 0;
            Parametri p{i,
                        nullo ? Valore() : Valore(cortiPossibili[i % std::size(cortiPossibili)]),
                        i % 11 == 0 ? Valore() : Valore(QStringLiteral("riga %1 di Forlì €").arg(i).repeated(1 + i % 9)),
                        nullo ? Valore() : Valore(*Decimale::daTesto(QString::fromLatin1(importi[i % std::size(importi)]))),
                        i % 5 == 0 ? Valore() : Valore(QDate(2024, 1, 1).addDays(i)),
                        nullo ? Valore() : Valore(QDateTime(QDate(2025, 6, 30), QTime(23, 59, 59)).addSecs(i * 61)),
                        i % 3 == 0 ? Valore() : Valore(qint64(i) * -1000003LL),
                        QStringLiteral("lungo %1").arg(i)};
            ins.esegui(p);
            p.pop_back();
            scritte.push_back(std::move(p));
        }
        t.conferma();
    }
    const QString colonne = QStringLiteral("id, corto, testo, importo, giorno, momento, intero");
    const Recordset aBlocchi = conn->interroga(QStringLiteral("SELECT %1 FROM prova ORDER BY id").arg(colonne));
    const Recordset rigaPerRiga =
        conn->interroga(QStringLiteral("SELECT %1, lungo FROM prova ORDER BY id").arg(colonne));
    ASSERT_EQ(aBlocchi.conteggio(), Righe);
    ASSERT_EQ(rigaPerRiga.conteggio(), Righe);
    EXPECT_TRUE(aBlocchi.valore(1, QStringLiteral("importo")).eDecimale());
    for (int i = 0; i < Righe; ++i) {
        std::vector<Valore> attesa = scritte[size_t(i)];
        attesa[0] = qint64(i + 1);
        EXPECT_EQ(aBlocchi.riga(i), attesa) << "riga " << i + 1;
        std::vector<Valore> altra = rigaPerRiga.riga(i);
        altra.pop_back();
        EXPECT_EQ(altra, attesa) << "riga " << i + 1;
    }

    // Parts of 7 rows: the reading's blocks do not line up with them.
    Istruzione &lettura = conn->preparata(QStringLiteral("SELECT %1 FROM prova WHERE id <= ? ORDER BY id").arg(colonne));
    for (int volta = 0; volta < 2; ++volta) {
        int riga = 0;
        std::vector<int> parti;
        EXPECT_EQ(lettura.scorri({Righe}, 7, [&](const Recordset &r) {
                      parti.push_back(r.conteggio());
                      for (int i = 0; i < r.conteggio(); ++i, ++riga)
                          EXPECT_EQ(r.riga(i), aBlocchi.riga(riga)) << "riga " << riga + 1;
                  }),
                  Righe);
        EXPECT_EQ(riga, Righe);
        EXPECT_EQ(parti.size(), size_t((Righe + 6) / 7));
        EXPECT_EQ(parti.back(), Righe % 7);
        // The same statement then reads a result with a long column, row by row.
        EXPECT_EQ(conn->preparata(QStringLiteral("SELECT id, lungo FROM prova WHERE id = ?")).interroga({volta + 5})
                      .campo(1).testo(),
                  QStringLiteral("lungo %1").arg(volta + 5));
    }

    // Amounts computed by the server: more decimals than six are rounded once,
    // halves to even; floating values read as the nearest exact amount.
    const struct {
        const char *espressione;
        const char *atteso;
    } calcolati[] = {
        {"CAST('1.23456750' AS DECIMAL(20,8))", "1.234568"},
        {"CAST('1.23456650' AS DECIMAL(20,8))", "1.234566"},
        {"CAST('-0.00000049' AS DECIMAL(20,8))", "0"},
        {"CAST('-123456789012.5' AS DECIMAL(20,1))", "-123456789012.5"},
        {"SUM(importo)", nullptr},
        {"0.1e0", "0.1"},
        {"CAST(-2.5 AS DOUBLE)", "-2.5"},
    };
    Decimale somma;
    for (const auto &p : scritte)
        somma += p[3].decimale();
    for (const auto &c : calcolati) {
        const Valore v = conn->scalare(QStringLiteral("SELECT %1 FROM prova").arg(QLatin1String(c.espressione)));
        EXPECT_TRUE(v.eDecimale()) << c.espressione;
        EXPECT_EQ(v.decimale(), c.atteso ? *Decimale::daTesto(QString::fromLatin1(c.atteso)) : somma)
            << c.espressione;
    }
}

// A statement kept with the connection is prepared once per text and goes on
// serving after one of its runs failed.
TEST_F(Db, IstruzioneConservata)
{
    const QString sql = QStringLiteral("INSERT INTO prova (id, testo) VALUES (?, ?)");
    Istruzione &ins = conn->preparata(sql);
    EXPECT_EQ(&conn->preparata(sql), &ins);
    EXPECT_NE(&conn->preparata(QStringLiteral("DELETE FROM prova WHERE id = ?")), &ins);
    EXPECT_EQ(ins.esegui({1, QStringLiteral("uno")}), 1);
    EXPECT_THROW(ins.esegui({1, QStringLiteral("doppione")}), ErroreDatabase);
    EXPECT_EQ(conn->preparata(sql).esegui({2, QStringLiteral("due")}), 1);
    EXPECT_EQ(conn->preparata(QStringLiteral("DELETE FROM prova WHERE id = ?")).esegui({1}), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT GROUP_CONCAT(testo) FROM prova")).testo(), QStringLiteral("due"));
}

// A prepared statement that failed on a lock wait timeout, twice, runs again within
// its caller's next transaction as soon as the row is free: it is prepared anew,
// the driver's state of the failed one is not reused (a statement without
// parameters then waited for ever for a reply).
TEST_F(Db, IstruzioneDopoUnErrore)
{
    conn->esegui(QStringLiteral("INSERT INTO prova (id, intero) VALUES (1, 5)"));
    auto attende = db->connetti();
    attende->esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    const qint64 idAttende = attende->scalare(QStringLiteral("SELECT CONNECTION_ID()")).intero();
    Istruzione leggi(*attende, QStringLiteral("SELECT intero FROM prova ORDER BY id LIMIT 1 FOR UPDATE"));

    std::atomic<bool> finito{false};
    std::thread sorveglia([&] {
        // Frees a driver that waits for ever, so that the test ends.
        for (int i = 0; i < 100 && !finito; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!finito)
            db->connetti()->esegui(QStringLiteral("KILL CONNECTION %1").arg(idAttende));
    });
    auto tentativo = [&] {
        Transazione t(*attende);
        const Recordset r = leggi.interroga();
        t.conferma();
        return r.campo(0).intero();
    };
    {
        Transazione blocco(*conn);
        conn->interroga(QStringLiteral("SELECT intero FROM prova WHERE id = 1 FOR UPDATE"));
        for (int volta = 1; volta <= 2; ++volta) {
            try {
                tentativo();
                ADD_FAILURE() << "nessuna attesa alla volta " << volta;
            } catch (const ErroreDatabase &e) {
                EXPECT_TRUE(e.attesaBloccoScaduta()) << e.diagnostica().toStdString();
            }
        }
    }
    qint64 letto = -1;
    EXPECT_NO_THROW(letto = tentativo());
    finito = true;
    sorveglia.join();
    EXPECT_EQ(letto, 5);
}

// Rows inserted in one block come back as they were bound: texts with accents,
// apostrophes and the euro sign, exact decimals, dates and times, whole numbers
// and NULLs, also in a column mixing numbers and texts; a second, smaller block
// reuses the statement.
TEST_F(Db, InserimentoInBlocco)
{
    InserimentoInBlocco ins(*conn, QStringLiteral("INSERT INTO prova (id, testo, importo, giorno, momento, intero, "
                                                  "corto) VALUES (?, ?, ?, ?, ?, ?, 'k')"),
                            6);
    const Decimale importo = *Decimale::daTesto(u"-1234567890.55");
    const QDate giorno(2024, 2, 29);
    const QDateTime momento(QDate(2026, 12, 17), QTime(8, 30, 15));
    const Parametri righe = {
        1, QStringLiteral("Città d'Ostia €"), importo,  giorno,  momento,  qint64(9007199254740993LL),
        2, QString(),                        Valore(), Valore(), Valore(), Valore(),
        3, QStringLiteral("'); DROP TABLE prova; --"), Decimale(7), giorno.addDays(1), momento, QStringLiteral("42"),
    };
    EXPECT_EQ(ins.esegui(righe), 3);
    Recordset r = conn->interroga(QStringLiteral("SELECT id, testo, importo, giorno, momento, intero, corto "
                                                 "FROM prova ORDER BY id"));
    ASSERT_EQ(r.conteggio(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.valore(i, QStringLiteral("testo")).nullo(), false) << i;
        EXPECT_EQ(r.valore(i, QStringLiteral("testo")).testo(), righe[size_t(i * 6 + 1)].testo()) << i;
        EXPECT_EQ(r.valore(i, QStringLiteral("corto")).testo(), QStringLiteral("k")) << i;
    }
    EXPECT_EQ(r.valore(0, QStringLiteral("importo")).decimale(), importo);
    EXPECT_EQ(r.valore(0, QStringLiteral("giorno")).data(), giorno);
    EXPECT_EQ(r.valore(0, QStringLiteral("momento")).dataOra(), momento);
    EXPECT_EQ(r.valore(0, QStringLiteral("intero")).intero(), 9007199254740993LL);
    for (const char *nulla : {"importo", "giorno", "momento", "intero"})
        EXPECT_TRUE(r.valore(1, QLatin1String(nulla)).nullo()) << nulla;
    EXPECT_EQ(r.valore(2, QStringLiteral("importo")).decimale(), Decimale(7));
    EXPECT_EQ(r.valore(2, QStringLiteral("intero")).intero(), 42);

    EXPECT_EQ(ins.esegui({4, QStringLiteral("quattro"), Decimale(), giorno, momento, 4}), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 4);
    EXPECT_THROW(ins.esegui({5, QStringLiteral("riga a metà")}), Errore);
    for (const char *altra : {"COMMIT", "CREATE TABLE x (a INT)", "DELETE FROM prova WHERE id = ?"})
        EXPECT_THROW(InserimentoInBlocco(*conn, QLatin1String(altra), 1), Errore) << altra;
}

// A row the server refuses fails its block with the server's number, wherever
// the row is in the block; the statement works again afterwards.
TEST_F(Db, InserimentoInBloccoRifiutato)
{
    InserimentoInBlocco ins(*conn, QStringLiteral("INSERT INTO prova (id, corto) VALUES (?, ?)"), 2);
    const struct {
        Parametri righe;
        long numero;
    } casi[] = {
        {{1, QStringLiteral("a"), 2, QStringLiteral("sei ch"), 3, QStringLiteral("c")}, 1406},
        {{1, QStringLiteral("troppo lungo"), 2, QStringLiteral("b")}, 1406},
        {{1, QStringLiteral("a"), 1, QStringLiteral("b")}, 1062},
    };
    for (const auto &c : casi) {
        conn->esegui(QStringLiteral("DELETE FROM prova"));
        try {
            ins.esegui(c.righe);
            ADD_FAILURE() << "nessun errore, atteso " << c.numero;
        } catch (const ErroreDatabase &e) {
            EXPECT_EQ(e.numero(), c.numero) << e.descrizione().toStdString();
        }
    }
    conn->esegui(QStringLiteral("DELETE FROM prova"));
    EXPECT_EQ(ins.esegui({7, QStringLiteral("dopo")}), 1);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT corto FROM prova WHERE id = 7")).testo(), QStringLiteral("dopo"));
}

// A query read block by block: every row once, in order, in blocks of the size
// asked; the connection serves other statements between blocks; no block for no
// rows; an error in a block's handling stops the reading and leaves the
// connection usable.
TEST_F(Db, LetturaABlocchi)
{
    conn->esegui(QStringLiteral("INSERT INTO prova (id, testo) SELECT seq, CONCAT('riga ', seq) FROM seq_1_to_2500"));
    Istruzione lettura(*conn, QStringLiteral("SELECT id, testo FROM prova WHERE id <= ? ORDER BY id"));
    std::vector<int> blocchi;
    qint64 atteso = 1;
    const qint64 lette = lettura.scorri({2500}, 1000, [&](const Recordset &r) {
        blocchi.push_back(r.conteggio());
        EXPECT_EQ(r.nomiCampi(), (QStringList{QStringLiteral("id"), QStringLiteral("testo")}));
        for (int i = 0; i < r.conteggio(); ++i, ++atteso) {
            EXPECT_EQ(r.valore(i, QStringLiteral("id")).intero(), atteso);
            EXPECT_EQ(r.valore(i, QStringLiteral("testo")).testo(), QStringLiteral("riga %1").arg(atteso));
        }
        conn->esegui(QStringLiteral("UPDATE prova SET intero = ? WHERE id = ?"), {r.conteggio(), atteso - 1});
    });
    EXPECT_EQ(lette, 2500);
    EXPECT_EQ(blocchi, (std::vector<int>{1000, 1000, 500}));
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT SUM(intero) FROM prova")).intero(), 2500);

    blocchi.clear();
    EXPECT_EQ(lettura.scorri({0}, 1000, [&](const Recordset &r) { blocchi.push_back(r.conteggio()); }), 0);
    EXPECT_TRUE(blocchi.empty());

    EXPECT_THROW(lettura.scorri({2500}, 1000,
                                [&](const Recordset &) {
                                    throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("prova"),
                                                 QStringLiteral("fermata"));
                                }),
                 Errore);
    EXPECT_EQ(lettura.scorri({10}, 4, [&](const Recordset &) {}), 10);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM prova")).intero(), 2500);
}

TEST(Connessione, ServerInesistenteEErrore)
{
    StringaConnessione s = serverDiProva();
    s.password = QStringLiteral("sbagliata");
    try {
        Connessione c(s.componi(), {.secondiConnessione = 5});
        FAIL() << "connesso";
    } catch (const ErroreDatabase &e) {
        EXPECT_FALSE(e.descrizione().contains(QStringLiteral("sbagliata")));
        EXPECT_EQ(e.nativo(), 1045);
    }
}

} // namespace
