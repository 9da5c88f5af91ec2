#include "Contatori.h"

#include "AiutiProve.h"
#include "ColonneLdv.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "EsecutoreScript.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QDate>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using C = Contatori::Contatore;

constexpr C Tutti[] = {C::Ldv,      C::FatturaImmediata, C::Segnacollo,    C::FoglioViaggio, C::MovimentoFoglio,
                       C::Fattura,  C::Bordereau,        C::Giacenza,      C::DistintaVersamento,
                       C::CodiceCliente, C::CodiceVettore, C::Archiviazione, C::Accredito,   C::Abbonamento};

class ProvaContatori : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<DatabaseDiProva>();
        conn = db->connetti();
    }
    qint64 sulServer(C c)
    {
        return db->connetti()
            ->scalare(QStringLiteral("SELECT %1 FROM ekolvexfzn_tabge00f").arg(Contatori::colonna(c)))
            .intero();
    }
    std::unique_ptr<DatabaseDiProva> db;
    std::unique_ptr<Connessione> conn;
};

// Every counter reaches its own column of the settings row: set, read and
// taken, the others untouched.
TEST_F(ProvaContatori, OgniContatoreLaSuaColonna)
{
    qint64 base = 100;
    for (C c : Tutti)
        Contatori::imposta(*conn, c, base += 100);
    base = 100;
    for (C c : Tutti) {
        base += 100;
        EXPECT_EQ(Contatori::leggi(*conn, c), base) << Contatori::colonna(c).toStdString();
        Transazione t(*conn);
        EXPECT_EQ(Contatori::prendi(*conn, c, 3), base + 1);
        t.conferma();
        EXPECT_EQ(sulServer(c), base + 3) << Contatori::colonna(c).toStdString();
    }
    base = 100;
    for (C c : Tutti)
        EXPECT_EQ(Contatori::leggi(*conn, c), (base += 100) + 3);
}

// Consecutive numbers: the first of each request comes back, the counter holds
// the last; several counters at once under one lock; none asked takes nothing.
TEST_F(ProvaContatori, NumeriConsecutivi)
{
    Contatori::imposta(*conn, C::Ldv, 41);
    Contatori::imposta(*conn, C::Segnacollo, 1000);
    Contatori::imposta(*conn, C::FatturaImmediata, 7);
    struct Caso {
        std::vector<Contatori::Richiesta> richieste;
        std::vector<qint64> primi;
        qint64 ldv, segnacollo, fattura;
    } casi[] = {
        {{{C::Ldv, 1}}, {42}, 42, 1000, 7},
        {{{C::Segnacollo, 10}}, {1001}, 42, 1010, 7},
        {{{C::Ldv, 1}, {C::Segnacollo, 3}, {C::FatturaImmediata, 1}}, {43, 1011, 8}, 43, 1013, 8},
        {{{C::FatturaImmediata, 0}, {C::Ldv, 1}}, {9, 44}, 44, 1013, 8},
        {{{C::Segnacollo, 0}}, {1014}, 44, 1013, 8},
    };
    for (const Caso &c : casi) {
        Transazione t(*conn);
        EXPECT_EQ(Contatori::prendi(*conn, c.richieste), c.primi);
        t.conferma();
        EXPECT_EQ(sulServer(C::Ldv), c.ldv);
        EXPECT_EQ(sulServer(C::Segnacollo), c.segnacollo);
        EXPECT_EQ(sulServer(C::FatturaImmediata), c.fattura);
    }
}

// Numbers are taken only inside the caller's transaction and go back with it;
// requests that make no sense and a missing settings row are errors.
TEST_F(ProvaContatori, TransazioneEdErrori)
{
    Contatori::imposta(*conn, C::Bordereau, 5);
    try {
        Contatori::prendi(*conn, C::Bordereau);
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::OperazioneNonConsentita);
    }
    {
        Transazione t(*conn);
        EXPECT_EQ(Contatori::prendi(*conn, C::Bordereau, 2), 6);
    }
    EXPECT_EQ(sulServer(C::Bordereau), 5);

    Transazione t(*conn);
    const std::vector<std::vector<Contatori::Richiesta>> sbagliate = {
        {{C::Bordereau, -1}},
        {{C::Bordereau, 1}, {C::Bordereau, 2}},
    };
    for (const auto &r : sbagliate)
        EXPECT_THROW(Contatori::prendi(*conn, r), Errore);
    conn->esegui(QStringLiteral("DELETE FROM ekolvexfzn_tabge00f"));
    for (auto prova : std::initializer_list<std::function<void()>>{
             [&] { Contatori::prendi(*conn, C::Ldv); }, [&] { Contatori::leggi(*conn, C::Ldv); },
             [&] { Contatori::imposta(*conn, C::Ldv, 1); }}) {
        try {
            prova();
            ADD_FAILURE() << "nessun errore";
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::NessunRecordCorrente);
        }
    }
}

// The counters take their numbers through the server function PrendiNumeri:
// changed on the server, it changes them.
TEST_F(ProvaContatori, PresiDaPrendiNumeri)
{
    // Through the client: the driver does not prepare a routine's creation.
    EsecutoreScript::eseguiTesto(
        serverDiProva(),
        QStringLiteral("USE %1;\nDELIMITER //\nCREATE OR REPLACE FUNCTION PrendiNumeri(a INT, b INT, c INT, d INT, "
                       "e INT, f INT, g INT, h INT, i INT, j INT, k INT, l INT, m INT, n INT) RETURNS VARCHAR(300) "
                       "CHARACTER SET ascii BEGIN SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 1644, "
                       "MESSAGE_TEXT = 'numeri altrove'; RETURN NULL; END//\nDELIMITER ;\n")
            .arg(db->nome()));
    Transazione t(*conn);
    try {
        Contatori::prendi(*conn, C::Fattura);
        FAIL() << "nessun errore";
    } catch (const ErroreDatabase &e) {
        EXPECT_TRUE(e.descrizione().contains(u"numeri altrove")) << e.descrizione().toStdString();
    }
}

// The note save moves its own three counters (notes, immediate invoices, parcel
// labels) in one update of the same row: each by what the note takes, every
// other counter untouched, and the numbers it returns are those the row holds.
TEST_F(ProvaContatori, LaNotaMuoveSoloISuoiContatori)
{
    qint64 base = 0;
    for (C c : Tutti)
        Contatori::imposta(*conn, c, base += 100);
    // A note of neutral values, one per parameter after the first four.
    Parametri valori;
    for (const ColonneLdv::Colonna &c : ColonneLdv::tutte()) {
        if (!c.registrata || c.nome == u"LENRLV")
            continue;
        if (c.nome == u"LEFILI")
            valori.push_back(QStringLiteral("01"));
        else if (c.nome == u"LEANLV")
            valori.push_back(2025);
        else if (c.tipo.startsWith(u"VARCHAR"))
            valori.push_back(QString());
        else if (c.tipo == u"DATE")
            valori.push_back(QDate(2025, 3, 10));
        else
            valori.push_back(0);
    }
    const QString chiamata = QStringLiteral("SELECT RegistraLdv(?, ?, ?, ?%1)").arg(QStringLiteral(", ?").repeated(valori.size()));
    struct Caso {
        Valore segnacolli;
        bool fattura;
        qint64 ldv, fatturaImmediata, segnacollo;
        const char *risposta;
    } casi[] = {
        {3, true, 101, 201, 303, R"({"numero": "101", "segnacolloPrimo": "301", "segnacolloUltimo": "303", "fattura": "201"})"},
        {Valore(), false, 102, 201, 303, R"({"numero": "102", "segnacolloPrimo": "0", "segnacolloUltimo": "0", "fattura": "0"})"},
        {0, true, 103, 202, 303, R"({"numero": "103", "segnacolloPrimo": "304", "segnacolloUltimo": "303", "fattura": "202"})"},
    };
    for (const Caso &c : casi) {
        Parametri p = {QUuid::createUuid().toString(QUuid::WithoutBraces), QDate(2025, 3, 10), c.segnacolli,
                       c.fattura};
        p.insert(p.end(), valori.begin(), valori.end());
        Transazione t(*conn);
        EXPECT_EQ(conn->scalare(chiamata, p).testo(), QString::fromUtf8(c.risposta));
        t.conferma();
        base = 0;
        for (C k : Tutti) {
            base += 100;
            const qint64 atteso = k == C::Ldv                ? c.ldv
                                  : k == C::FatturaImmediata ? c.fatturaImmediata
                                  : k == C::Segnacollo       ? c.segnacollo
                                                             : base;
            EXPECT_EQ(sulServer(k), atteso) << Contatori::colonna(k).toStdString();
        }
    }
}

// Workstations taking numbers at the same time, each on its own connection,
// some giving theirs back: every committed range is its own, the ranges follow
// each other without gaps, and the counters end at what was committed.
TEST_F(ProvaContatori, DistintiSottoConcorrenza)
{
    constexpr int Fili = 8;
    constexpr int Giri = 40;
    std::mutex guardia;
    struct Presa {
        qint64 ldv, primoSegnacollo, quanti;
    };
    std::vector<Presa> prese;
    std::atomic<qint64> segnacolli{0};

    inParallelo(Fili, [&](int f) {
        auto c = db->connetti();
        for (int g = 0; g < Giri; ++g) {
            const qint64 quanti = 1 + (f + g) % 5;
            Transazione t(*c);
            const auto primi = Contatori::prendi(*c, {{C::Ldv, 1}, {C::Segnacollo, quanti}});
            if (g % 4 == 3)
                continue;  // given back
            t.conferma();
            segnacolli += quanti;
            std::lock_guard l(guardia);
            prese.push_back({primi[0], primi[1], quanti});
        }
    });

    const qint64 attese = Fili * Giri * 3 / 4;
    ASSERT_EQ(qint64(prese.size()), attese);
    std::sort(prese.begin(), prese.end(), [](const Presa &a, const Presa &b) { return a.ldv < b.ldv; });
    qint64 ultimo = 0;
    for (qint64 i = 0; i < attese; ++i) {
        EXPECT_EQ(prese[size_t(i)].ldv, i + 1);
        EXPECT_EQ(prese[size_t(i)].primoSegnacollo, ultimo + 1);
        ultimo = prese[size_t(i)].primoSegnacollo + prese[size_t(i)].quanti - 1;
    }
    EXPECT_EQ(ultimo, segnacolli.load());
    EXPECT_EQ(sulServer(C::Ldv), attese);
    EXPECT_EQ(sulServer(C::Segnacollo), segnacolli.load());
}

} // namespace
