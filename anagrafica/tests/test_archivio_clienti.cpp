/*
 * Checks how client codes are proposed and stored, and how clients are deleted and searched, by
 * running the client archive and the code control against a test company's database. The fixture
 * writes the coding flag, the counter and the client rows in plain SQL, and both classes read that
 * state through the connection passed to them. cCodiceCliente is tried alone first, then handed to
 * inserisciNuovo, where the proposal, the insert and the counter must move together.
 */
#include "aiuto_anagrafica.h"
#include "ArchivioSoggetti.h"
#include "Contatori.h"
#include "ControlloCodice.h"
#include "DittaDiProva.h"
#include "db/Connessione.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <mutex>

using namespace anagrafica;

namespace {

// conn is a reference reached through ditta, and members are initialised in declaration order, so
// ditta has to stay above it.
struct ArchivioClienti : ::testing::Test {
    DittaDiProva ditta{senzaDatiDemo()};
    Connessione &conn = *ditta.conn;
    ArchivioSoggetti clienti{Soggetto::Clienti()};

    void automatica(bool accesa, qint64 contatore)
    {
        conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET CodificaAutomaticaCliente = ?"), {Valore(accesa)});
        Contatori::imposta(conn, Contatori::Contatore::CodiceCliente, contatore);
    }
    // Goes round the archive and its code control, so the counter does not move: this is how a
    // test makes codes above the counter already taken.
    void cliente(qint64 codice, const QString &nome = {}, const QString &localita = {})
    {
        conn.esegui(QStringLiteral("INSERT INTO clien (Codice, RagioneSociale, Localita) VALUES (?, ?, ?)"),
                    {codice, nome, localita});
    }
    qint64 conta(const QString &sql, const Parametri &p = {}) { return conn.scalare(sql, p).intero(); }
};

// The proposal: counter + 1, else the first free code above it, never past 32767.
TEST_F(ArchivioClienti, PropostaDelCodice)
{
    cCodiceCliente controllo;
    // With automatic coding off the answer is 0, not 8: the counter at 7 is ignored and the user
    // types the code.
    automatica(false, 7);
    EXPECT_EQ(controllo.Codice(conn), 0);
    EXPECT_EQ(controllo.ModalitaInserimento(conn), IControlloCodice::Manuale);

    struct Caso {
        qint64 contatore;
        std::vector<qint64> presi;
        qint64 proposta;  // 0: overflow
    };
    // With the counter at 7 and 8, 9 and 11 taken, the search passes 8 and 9 and stops at 10. From
    // 32765 both remaining codes are taken, so it runs past 32767 and raises the overflow instead.
    const Caso casi[] = {
        {7, {8, 9, 11}, 10}, {41, {}, 42}, {41, {42, 43, 45}, 44}, {41, {42, 43, 44, 45, 46, 47, 48, 49, 50}, 51},
        {0, {}, 1},          {32767, {}, 0}, {32765, {32766, 32767}, 0},
    };
    for (const Caso &c : casi) {
        conn.esegui(QStringLiteral("DELETE FROM clien"));
        automatica(true, c.contatore);
        for (qint64 p : c.presi)
            cliente(p);
        EXPECT_EQ(controllo.ModalitaInserimento(conn), IControlloCodice::Automatica);
        if (c.proposta == 0)
            EXPECT_EQ(numeroErrore([&] { controllo.Codice(conn); }), NumeroErrore::Overflow) << c.contatore;
        else
            EXPECT_EQ(controllo.Codice(conn), c.proposta) << c.contatore;
        // Proposing writes nothing.
        EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), c.contatore);
    }

    automatica(true, 80);
    // The counter takes the code saved, even downwards: 80 becomes 57. A code typed by hand, 99,
    // leaves it at 57.
    controllo.SalvaCodice(conn, IControlloCodice::Automatica, 57, 0);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 57);
    controllo.SalvaCodice(conn, IControlloCodice::Manuale, 99, 0);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 57);
}

// A new client: proposed or typed code checked, stored, counter moved, all or nothing.
TEST_F(ArchivioClienti, NuovoCliente)
{
    cCodiceCliente controllo;
    const TabellaConChiave::Assegnazioni valori{{QStringLiteral("RagioneSociale"), Valore("ROSSI SPA")}};

    automatica(true, 41);
    // An empty code with automatic coding means take the proposal: 41 + 1 gives 42, which becomes
    // both the row's code and the new counter.
    EXPECT_EQ(clienti.inserisciNuovo(conn, &controllo, QString(), valori), 42);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 42);
    EXPECT_EQ(clienti.leggi(conn, 42).valore(0, QStringLiteral("RagioneSociale")).testo(), QStringLiteral("ROSSI SPA"));

    automatica(false, 42);
    struct Caso {
        const char *codice;
        long errore;
    };
    // 42 was stored just above, so it is a duplicate. A decimal is refused even when its value is
    // whole, as in 12.0; nothing is rounded or cut at the first bad character.
    for (const Caso &c : {Caso{"42", NumeroErrore::CodiceEsistenteManuale}, Caso{"", NumeroErrore::CodiceMancante},
                          Caso{"12,5", NumeroErrore::TipoNonCorrispondente},
                          Caso{"12.0", NumeroErrore::TipoNonCorrispondente},
                          Caso{"12a", NumeroErrore::TipoNonCorrispondente}})
        EXPECT_EQ(numeroErrore([&] { clienti.inserisciNuovo(conn, &controllo, QString::fromLatin1(c.codice), valori); }),
                  c.errore)
            << c.codice;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien")), 1);
    EXPECT_EQ(clienti.inserisciNuovo(conn, &controllo, QStringLiteral(" 500 "), valori), 500);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), 42);
}

// Several workstations saving new clients at once get distinct consecutive codes.
TEST_F(ArchivioClienti, NuoviClientiInParallelo)
{
    automatica(true, 100);
    cliente(103);
    // 6 x 4 = 24 saves: 101 and 102, then 104 to 125, since 103 is taken. The counter must end at
    // 125.
    constexpr int Postazioni = 6, Ciascuna = 4;
    std::mutex guardia;
    std::vector<qint64> codici;
    inParallelo(Postazioni, [&](int p) {
        Connessione c = ditta.contesto.connessioni().apri();
        cCodiceCliente controllo;
        for (int i = 0; i < Ciascuna; ++i) {
            const qint64 codice = clienti.inserisciNuovo(
                c, &controllo, QString(), {{QStringLiteral("RagioneSociale"), Valore(QStringLiteral("P%1-%2").arg(p).arg(i))}});
            // Taken after the insert has returned, so it protects the vector without putting the
            // inserts in a queue.
            std::lock_guard l(guardia);
            codici.push_back(codice);
        }
    });
    std::sort(codici.begin(), codici.end());
    // Checked before the expected list is built, because that list is cut to the size of codici:
    // with a save lost, the comparison alone could still succeed.
    ASSERT_EQ(codici.size(), size_t(Postazioni * Ciascuna));
    // 101, 102, then past the taken 103.
    std::vector<qint64> attesi{101, 102};
    for (qint64 c = 104; attesi.size() < codici.size(); ++c)
        attesi.push_back(c);
    EXPECT_EQ(codici, attesi);
    EXPECT_EQ(Contatori::leggi(conn, Contatori::Contatore::CodiceCliente), codici.back());
}

// Delete takes the contacts with the client, in one transaction; a client a note names stays.
TEST_F(ArchivioClienti, EliminaConContatti)
{
    cliente(5);
    cliente(6);
    conn.esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto) VALUES (5, 'A'), (5, 'B'), (6, 'C')"));
    conn.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI) VALUES ('01', 1, 2024, 6)"));

    EXPECT_TRUE(clienti.elimina(conn, 5));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Codice = 5")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 5")), 0);

    EXPECT_FALSE(clienti.elimina(conn, 6));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM clien WHERE Codice = 6")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 6")), 1);

    // Inside a caller's transaction that then fails, nothing is deleted.
    cliente(7);
    conn.esegui(QStringLiteral("INSERT INTO contatticlienti (IdClienti, contatto) VALUES (7, 'D')"));
    {
        // t leaves scope without a commit. elimina has reported success inside it, yet its deletes
        // must be undone too, so it may not commit on its own.
        Transazione t(conn);
        EXPECT_TRUE(clienti.elimina(conn, 7));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM contatticlienti WHERE IdClienti = 7")), 1);
}

// Searches by kind and mode, in their order.
TEST_F(ArchivioClienti, Ricerche)
{
    cliente(1, QStringLiteral("ZETA SRL"), QStringLiteral("VERONA"));
    cliente(2, QStringLiteral("ALFA SNC"), QStringLiteral("ROVERETO"));
    cliente(3, QStringLiteral("MARIO BIANCHI"), QStringLiteral("MILANO"));
    cliente(4, QStringLiteral("L'ORSO"), QStringLiteral("VERCELLI"));
    const auto codici = [&](int tipo, int modo, const QString &testo) {
        const Recordset rs = clienti.cerca(conn, {tipo, modo, testo});
        QList<qint64> r;
        for (int i = 0; i < rs.conteggio(); ++i)
            r << rs.valore(i, QStringLiteral("Codice")).intero();
        return r;
    };
    // Mode 1 lists from the text onwards, so M gives MARIO BIANCHI and also ZETA SRL, by name.
    EXPECT_EQ(codici(2, 1, QStringLiteral("M")), (QList<qint64>{3, 1}));
    // Mode 2 looks inside the text, and the apostrophe has to be matched as a character without
    // ending the SQL string.
    EXPECT_EQ(codici(2, 2, QStringLiteral("'ORS")), (QList<qint64>{4}));
    // Sorted by town without regard to case: ROVERETO holds ver in the middle, then VERCELLI and
    // VERONA. Mode 1 below drops ROVERETO, which sorts before the text.
    EXPECT_EQ(codici(4, 2, QStringLiteral("ver")), (QList<qint64>{2, 4, 1}));
    EXPECT_EQ(codici(4, 1, QStringLiteral("ver")), (QList<qint64>{4, 1}));
    // By code the match is exact: 4 would follow 3 but is not listed.
    EXPECT_EQ(codici(1, 1, QStringLiteral("3")), (QList<qint64>{3}));
    EXPECT_EQ(codici(0, 1, QString()).size(), 4);
}

} // namespace
