#include "ServerPrivato.h"
#include "StringaConnessione.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "db/TempiAttesa.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>

// A server of the test's own, frozen with SIGSTOP: the suites share the test
// server and must not see it stop.

namespace {

using namespace std::chrono;

// The company-free database the cases write in, on the server's application account.
QString stringa(ServerPrivato &server, const QString &opzioni = {})
{
    StringaConnessione s = server.server();
    s.database = QStringLiteral("kolvexfermo");
    return s.componi() + opzioni;
}

template<typename F>
std::pair<std::optional<ErroreDatabase>, duration<double>> misura(F &&operazione)
{
    const auto inizio = steady_clock::now();
    try {
        operazione();
    } catch (const ErroreDatabase &e) {
        return {e, steady_clock::now() - inizio};
    }
    return {std::nullopt, steady_clock::now() - inizio};
}

void attesoNonRisponde(const std::optional<ErroreDatabase> &e, duration<double> durata, seconds attesa)
{
    ASSERT_TRUE(e.has_value()) << "nessun errore";
    EXPECT_TRUE(e->descrizione().contains(QStringLiteral("il server non risponde"))) << e->descrizione().toStdString();
    EXPECT_FALSE(e->descrizione().contains(QStringLiteral("Lost connection")));
    EXPECT_TRUE(e->diagnostica().contains(QStringLiteral("Lost connection"))) << e->diagnostica().toStdString();
    EXPECT_FALSE(e->diagnostica().contains(QStringLiteral("PWD"))) << e->diagnostica().toStdString();
    EXPECT_GE(durata, attesa - milliseconds(200));
    EXPECT_LT(durata, attesa + seconds(3));
}

// One server for every case: starting one is the slow part.
TEST(ServerFermo, AttesaLimitata)
{
    ServerPrivato server;
    server.sql("CREATE DATABASE kolvexfermo; CREATE TABLE kolvexfermo.righe (id INT PRIMARY KEY) ENGINE=InnoDB;");

    // A statement sent to a server that froze meanwhile fails after the read wait,
    // with the clear message; the transaction it was part of leaves nothing behind
    // once the server runs again.
    {
        const TempiAttesa tempi{2, 2, 2};
        Connessione conn(tempi.applica(stringa(server)));
        conn.iniziaTransazione();
        conn.esegui(QStringLiteral("INSERT INTO righe (id) VALUES (1)"));
        Istruzione inserisci(conn, QStringLiteral("INSERT INTO righe (id) VALUES (?)"));
        server.ferma();
        Ripresa ripresa{server};
        const auto [errore, durata] = misura([&] { inserisci.esegui({2}); });
        attesoNonRisponde(errore, durata, seconds(tempi.lettura));
    }
    {
        Connessione verifica(stringa(server));
        EXPECT_EQ(verifica.scalare(QStringLiteral("SELECT COUNT(*) FROM righe")).intero(), 0);
    }

    // Connecting to a frozen server gives up after the connection string's wait,
    // the one the caller gives instead, or the default when neither says.
    struct Caso {
        QString opzioni;
        int secondiAttesa;
        seconds atteso;
    };
    const Caso casi[] = {
        {QStringLiteral(";CONN_TIMEOUT=2"), 0, seconds(2)},
        {QStringLiteral(";CONN_TIMEOUT=20"), 1, seconds(1)},
        {QString(), 0, seconds(TempiAttesa().connessione)},
    };
    server.ferma();
    Ripresa ripresa{server};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.opzioni.toStdString());
        const auto [errore, durata] = misura(
            [&] { Connessione(stringa(server, c.opzioni), {.secondiConnessione = c.secondiAttesa}); });
        attesoNonRisponde(errore, durata, c.atteso);
    }
}

} // namespace
