// The save of a new held-goods record: numbering under lock, the record, the
// note's link, all in one transaction; the save check.

#include "aiuto_giacenza.h"

#include "AiutiProve.h"
#include "ArchivioGiacenze.h"
#include "RegistrazioneGiacenza.h"

#include <gtest/gtest.h>

#include <set>

using namespace giacenza;
using namespace aiuto_giacenza;

namespace {

NuovaGiacenza dati(const ChiaveLdv &nota, const QDate &data, const QString &descrizione = {})
{
    NuovaGiacenza g;
    g.nota = nota;
    g.cliente = 100;
    g.filialeGiacenza = QStringLiteral("01");
    g.dataGiacenza = data;
    g.descrizione = descrizione;
    g.giorniSosta = 0;
    return g;
}

struct Registrazione : ::testing::Test {
    DittaDiProva ditta;
    Connessione &conn = *ditta.conn;
    void SetUp() override
    {
        cliente(conn, 100, QStringLiteral("MAGAZZINI ROSSI"));
        filiale(conn, QStringLiteral("02"), QStringLiteral("SEDE DI CATANIA"));
    }
};

} // namespace

// Counter 41: record 42 of the held-goods date's year, the note of branch 01
// linked with its delivery date cleared; the same-numbered note of branch 02
// untouched. A second save of the note is refused and writes nothing.
TEST_F(Registrazione, NumeraInserisceECollega)
{
    const ChiaveLdv nota01 = nota(conn, {.numero = 1234, .data = QDate(2025, 1, 10)});
    const ChiaveLdv nota02 = nota(conn, {.filiale = QStringLiteral("02"), .numero = 1234, .data = QDate(2025, 1, 9), .cliente = 2});
    impostaContatore(conn, 41);

    NuovaGiacenza g = dati(nota01, QDate(2025, 1, 15), QStringLiteral("MERCE RIFIUTATA"));
    g.giorniSosta = 3;
    g.imponibile = Decimale::daIntero(12);
    const EsitoGiacenza esito = RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(g);
    ASSERT_EQ(esito.controllo, EsitoControllo::Ammessa);
    EXPECT_EQ(esito.chiave, (ChiaveGiacenza{42, 2025}));
    EXPECT_EQ(contatore(conn), 42);

    const Recordset r = ArchivioGiacenze::leggi(conn, {42, 2025});
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r["GIFILI"].testo(), "01");
    EXPECT_EQ(r["GINRLV"].intero(), 1234);
    EXPECT_EQ(r["GIANLV"].intero(), 2025);
    EXPECT_EQ(r["GICODI"].intero(), 100);
    EXPECT_EQ(r["GIDTGI"].data(), QDate(2025, 1, 15));
    EXPECT_EQ(r["GIDES1"].testo(), "15/01/2025 - MERCE RIFIUTATA");
    EXPECT_EQ(r["GIGGSO"].intero(), 3);
    EXPECT_EQ(r["GIIMGI"].decimale(), Decimale::daIntero(12));
    EXPECT_EQ(r["GINRFA"].intero(), 0);
    EXPECT_TRUE(r["GINRAV"].nullo());
    EXPECT_TRUE(r["GIDTAV"].nullo());
    EXPECT_TRUE(r["GIVNRG"].nullo());

    const Recordset l01 = leggiNota(conn, nota01);
    EXPECT_EQ(l01["LERFGI"].intero(), 42);
    EXPECT_EQ(l01["LEANGI"].intero(), 2025);
    EXPECT_TRUE(l01["LEDTCO"].nullo());
    const Recordset l02 = leggiNota(conn, nota02);
    EXPECT_EQ(l02["LERFGI"].intero(), 0);
    EXPECT_FALSE(l02["LEDTCO"].nullo());

    EXPECT_EQ(ControlloInserimento(conn, nota01), EsitoControllo::GiaPresente);
    EXPECT_EQ(ControlloInserimento(conn, nota02), EsitoControllo::Ammessa);
    const EsitoGiacenza ancora = RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(g);
    EXPECT_EQ(ancora.controllo, EsitoControllo::GiaPresente);
    EXPECT_EQ(contatore(conn), 42);
    EXPECT_EQ(righeGiacenze(conn), 1);
}

// A held-goods date of the previous year gives the record, and the note's
// link, that year; without a description the record's reads "date - ".
TEST_F(Registrazione, AnnoDellaDataGiacenza)
{
    const ChiaveLdv n = nota(conn, {.numero = 7, .data = QDate(2025, 1, 2)});
    const EsitoGiacenza esito = RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(dati(n, QDate(2024, 12, 30)));
    EXPECT_EQ(esito.chiave, (ChiaveGiacenza{1, 2024}));
    EXPECT_EQ(leggiNota(conn, n)["LEANGI"].intero(), 2024);
    EXPECT_EQ(ArchivioGiacenze::leggi(conn, {1, 2024})["GIDES1"].testo(), "30/12/2024 - ");
}

// The save check, in its order: no note, a redelivery note (even without a
// record of its own), a note with a record, else allowed.
TEST_F(Registrazione, ControlloInserimento)
{
    nota(conn, {.numero = 5, .data = QDate(2025, 2, 1), .riconsegna = QStringLiteral("R")});
    nota(conn, {.numero = 6, .data = QDate(2025, 2, 1)});
    conn.esegui(QStringLiteral("UPDATE letve00f SET LERFGI = 3, LEANGI = 2025 WHERE LENRLV = 6"));
    nota(conn, {.numero = 8, .data = QDate(2025, 2, 1)});
    struct Caso {
        qint64 numero;
        EsitoControllo esito;
        const char *messaggio;
    };
    const Caso casi[] = {
        {4, EsitoControllo::NotaAssente, "Lettera di vettura non presente in database."},
        {5, EsitoControllo::Riconsegna,
         "La spedizione selezionata è una riconsegna relativa ad una giacenza già esistente."},
        {6, EsitoControllo::GiaPresente, "Giacenza esistente impossibile inserirla in database."},
        {8, EsitoControllo::Ammessa, ""},
    };
    for (const Caso &c : casi) {
        const ChiaveLdv chiave{QStringLiteral("01"), c.numero, 2025};
        EXPECT_EQ(ControlloInserimento(conn, chiave), c.esito) << c.numero;
        EXPECT_EQ(messaggioControllo(c.esito), QString::fromUtf8(c.messaggio));
        // The save repeats the check under the note's lock and writes nothing on a refusal.
        if (c.esito != EsitoControllo::Ammessa) {
            EXPECT_EQ(RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(dati(chiave, QDate(2025, 2, 3))).controllo,
                      c.esito);
        }
    }
    EXPECT_EQ(righeGiacenze(conn), 0);
    EXPECT_EQ(contatore(conn), 0);
}

// A failure after the number was taken (the insert refused by the server: a
// holding branch longer than its column) rolls back the counter, the row and
// the link together.
TEST_F(Registrazione, FallimentoDopoLaNumerazione)
{
    const ChiaveLdv n = nota(conn, {.numero = 1234, .data = QDate(2025, 1, 10)});
    impostaContatore(conn, 41);
    NuovaGiacenza g = dati(n, QDate(2025, 1, 15));
    g.filialeGiacenza = QStringLiteral("XYZ");
    EXPECT_ANY_THROW(RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(g));
    EXPECT_EQ(contatore(conn), 41);
    EXPECT_EQ(righeGiacenze(conn), 0);
    EXPECT_EQ(leggiNota(conn, n)["LERFGI"].intero(), 0);
    EXPECT_FALSE(leggiNota(conn, n)["LEDTCO"].nullo());
}

// From counter 0, 8 workers × 25 saves on distinct notes: numbers 1 to 200,
// no repeats, counter 200, each note linked to its own record.
TEST_F(Registrazione, SalvataggiConcorrenti)
{
    for (int i = 1; i <= 200; ++i)
        nota(conn, {.numero = i, .data = QDate(2025, 3, 1)});
    std::mutex guardia;
    std::map<qint64, qint64> numeroDiNota;
    inParallelo(8, [&](int lavoratore) {
        RegistrazioneGiacenza registrazione(ditta.contesto.connessioni());
        for (int k = 0; k < 25; ++k) {
            const qint64 numeroNota = lavoratore * 25 + k + 1;
            const EsitoGiacenza e = registrazione.AggiungiGiacenza(
                dati({QStringLiteral("01"), numeroNota, 2025}, QDate(2025, 3, 2)));
            ASSERT_EQ(e.controllo, EsitoControllo::Ammessa);
            std::lock_guard l(guardia);
            numeroDiNota[numeroNota] = e.chiave.numero;
        }
    });
    EXPECT_EQ(contatore(conn), 200);
    std::set<qint64> numeri;
    for (const auto &[numeroNota, numero] : numeroDiNota) {
        numeri.insert(numero);
        const Recordset l = leggiNota(conn, {QStringLiteral("01"), numeroNota, 2025});
        EXPECT_EQ(l["LERFGI"].intero(), numero) << numeroNota;
        EXPECT_EQ(ArchivioGiacenze::leggi(conn, {numero, 2025})["GINRLV"].intero(), numeroNota);
    }
    ASSERT_EQ(numeri.size(), 200u);
    EXPECT_EQ(*numeri.begin(), 1);
    EXPECT_EQ(*numeri.rbegin(), 200);
}

// 8 simultaneous saves of one note: one record, seven refusals.
TEST_F(Registrazione, StessaNotaInParallelo)
{
    const ChiaveLdv n = nota(conn, {.numero = 55, .data = QDate(2025, 3, 1)});
    std::atomic<int> ammesse = 0, rifiutate = 0;
    inParallelo(8, [&](int) {
        const EsitoGiacenza e = RegistrazioneGiacenza(ditta.contesto.connessioni()).AggiungiGiacenza(dati(n, QDate(2025, 3, 2)));
        (e.controllo == EsitoControllo::Ammessa ? ammesse : rifiutate)++;
        if (e.controllo != EsitoControllo::Ammessa) {
            EXPECT_EQ(e.controllo, EsitoControllo::GiaPresente);
        }
    });
    EXPECT_EQ(ammesse, 1);
    EXPECT_EQ(rifiutate, 7);
    EXPECT_EQ(righeGiacenze(conn), 1);
    EXPECT_EQ(contatore(conn), 1);
}
