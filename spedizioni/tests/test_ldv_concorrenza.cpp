#include "test_ldv_aiuto.h"

#include "AiutiProve.h"
#include "Errore.h"
#include "TabellaLavoro.h"
#include "ldv/SalvataggioLdv.h"
#include "ldv/ModuloLDV.h"
#include "ritiri/SalvataggioRitiro.h"

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace spedizioni {

namespace {

class ConcorrenzaLdv : public ProvaLdv
{
};

// Several workstations store notes at the same time, each on its own connection,
// some from the entry window, some from a record, some refused inside the
// transaction, and pickups (some freight collect) from the pickup window: every
// note and pickup gets its own number, every note its own labels, every freight
// collect its own invoice number, numbers run without gaps, and the counters end
// equal to what was stored.
TEST_F(ConcorrenzaLdv, NumeriDistintiSenzaBuchi)
{
    constexpr int Finestre = 6;          // entry-window savers
    constexpr int DaRecord = 2;          // held-goods copies
    constexpr int NotePerFinestra = 30;  // every fifth refused by the server
    constexpr int CopiePerRecord = 15;
    constexpr int FinestreRitiri = 2;    // pickup windows
    constexpr int RitiriPerFinestra = 20;  // every other one freight collect

    // The work table does not exist yet: the threads race to create it.
    notaEsistente(1, 2024, QDate(2024, 6, 1));
    Recordset copiata = nota(1, 2024);
    copiata.primo();

    std::atomic<int> registrate{0}, rifiutate{0}, assegnati{0}, segnacolliEmessi{0}, ripetizioni{0}, ritiri{0};
    const NuovaLdv modello = notaFranco();

    auto finestra = [&](int indice) {
        SalvataggioLdv s(contesto);
        for (int i = 0; i < NotePerFinestra; ++i) {
            NuovaLdv n = modello;
            n.colli = QString::number(1 + (indice + i) % 7);
            n.porto = (i % 3 == 0) ? 2 : 1;
            const bool guasta = i % 5 == 4;
            if (guasta)
                n.mittente = QString(81, u'M');  // refused by the server after numbering
            try {
                const EsitoLdv e = s.AssegnaCampiDatabase(n);
                EXPECT_FALSE(guasta);
                ++registrate;
                segnacolliEmessi += int(e.ultimoSegnacollo - e.primoSegnacollo + 1);
                if (e.numeroFatturaImmediata != 0)
                    ++assegnati;
            } catch (const Errore &e) {
                if (!guasta || e.numero() != 1406)
                    throw;
                ++rifiutate;
            }
        }
        ripetizioni += s.ripetizioni();
    };
    auto daRecord = [&] {
        ModuloLDV modulo(contesto);
        modulo.Riconsegna = true;
        for (int i = 0; i < CopiePerRecord; ++i) {
            modulo.InserisciLdvDaRecord(copiata);
            ++registrate;
        }
    };
    auto finestraRitiri = [&](int indice) {
        SalvataggioRitiro s(contesto);
        for (int i = 0; i < RitiriPerFinestra; ++i) {
            NuovaLdv n = modello;
            n.utente.clear();
            n.contrassegno.clear();
            // Each pickup of its own content: two saves of one workstation with one content
            // and an outcome still unknown count as one.
            n.rifMitt = QStringLiteral("RITIRO %1-%2").arg(indice).arg(i);
            n.porto = i % 2 == 0 ? 2 : 1;
            const EsitoLdv e = s.SalvaRitiro(n);
            ++registrate;
            ++ritiri;
            if (e.numeroFatturaImmediata != 0)
                ++assegnati;
        }
        ripetizioni += s.ripetizioni();
    };
    inParallelo(Finestre + DaRecord + FinestreRitiri, [&](int i) {
        if (i < Finestre)
            finestra(i);
        else if (i < Finestre + DaRecord)
            daRecord();
        else
            finestraRitiri(i);
    });

    const int attese =
        Finestre * NotePerFinestra * 4 / 5 + DaRecord * CopiePerRecord + FinestreRitiri * RitiriPerFinestra;
    ASSERT_EQ(registrate.load(), attese);
    EXPECT_EQ(rifiutate.load(), Finestre * NotePerFinestra / 5);

    // Numbers 1..N of this year, each once.
    const Recordset numeri = conn->interroga(QStringLiteral(
        "SELECT LENRLV, LESEGD, LESEGA, LENRFT FROM letve00f WHERE LEANLV = 2025 ORDER BY LENRLV"));
    ASSERT_EQ(numeri.conteggio(), attese);
    for (int i = 0; i < numeri.conteggio(); ++i)
        EXPECT_EQ(numeri.valore(i, QStringLiteral("LENRLV")).intero(), i + 1);

    // Label ranges of the entry-window notes are disjoint and follow each other.
    const Recordset etichette = conn->interroga(QStringLiteral(
        "SELECT LESEGD, LESEGA FROM letve00f WHERE LEANLV = 2025 AND LESEGA > 0 ORDER BY LESEGD"));
    qint64 ultima = 0;
    for (int i = 0; i < etichette.conteggio(); ++i) {
        EXPECT_EQ(etichette.valore(i, QStringLiteral("LESEGD")).intero(), ultima + 1);
        ultima = etichette.valore(i, QStringLiteral("LESEGA")).intero();
    }

    // Immediate invoices numbered 1..F, each once.
    const Recordset fatture = conn->interroga(
        QStringLiteral("SELECT LENRFT FROM letve00f WHERE LENRFT > 0 ORDER BY LENRFT"));
    ASSERT_EQ(fatture.conteggio(), assegnati.load());
    for (int i = 0; i < fatture.conteggio(); ++i)
        EXPECT_EQ(fatture.valore(i, QStringLiteral("LENRFT")).intero(), i + 1);

    const ContatoriLdv c = contatori();
    EXPECT_EQ(c.ultimoNumLdv, attese);
    EXPECT_EQ(c.ultimoNumSegnacollo, segnacolliEmessi.load());
    EXPECT_EQ(c.ultimoNumSegnacollo, ultima);
    EXPECT_EQ(c.ultimoNumFatPA, assegnati.load());

    // The entry-window notes wait in the work table; the copies removed theirs;
    // the pickups wait in their own, stored as pickups.
    EXPECT_EQ(righeLavoro().conteggio(), Finestre * NotePerFinestra * 4 / 5);
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f WHERE LERITI = 1")).intero(), ritiri.load());
    EXPECT_EQ(conn->scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LERITI = 1")
                                .arg(::TabellaLavoro::ritiri(contesto.PercorsoFileIni).identificatore()))
                  .intero(),
              FinestreRitiri * RitiriPerFinestra);
    if (ripetizioni.load() > 0)
        std::printf("transazioni ripetute dopo attesa di blocco o stallo: %d\n", ripetizioni.load());
}

// Under contention the date rule sees the note stored just before by another
// workstation: whatever the mix of working dates, the stored notes' dates never
// go back as their numbers go up, and numbers still run without gaps.
TEST_F(ConcorrenzaLdv, RegolaDellaDataSottoConcorrenza)
{
    constexpr int Fili = 8;
    constexpr int Tentativi = 25;
    std::atomic<int> registrate{0}, fuoriSequenza{0};
    const NuovaLdv modello = notaFranco();

    inParallelo(Fili, [&](int i) {
        SalvataggioLdv s(contesto);
        for (int j = 0; j < Tentativi; ++j) {
            NuovaLdv n = modello;
            n.dataLavoro = Oggi.addDays((i + j) % 3);
            try {
                s.AssegnaCampiDatabase(n);
                ++registrate;
            } catch (const Errore &e) {
                if (e.numero() != NumeroErrore::DatoNonValido)
                    throw;
                ++fuoriSequenza;
            }
        }
    });

    EXPECT_EQ(registrate.load() + fuoriSequenza.load(), Fili * Tentativi);
    const Recordset note =
        conn->interroga(QStringLiteral("SELECT LENRLV, LEDTLV FROM letve00f WHERE LEANLV = 2025 ORDER BY LENRLV"));
    ASSERT_EQ(note.conteggio(), registrate.load());
    for (int i = 0; i < note.conteggio(); ++i) {
        EXPECT_EQ(note.valore(i, QStringLiteral("LENRLV")).intero(), i + 1);
        if (i > 0) {
            EXPECT_LE(note.valore(i - 1, QStringLiteral("LEDTLV")).data(), note.valore(i, QStringLiteral("LEDTLV")).data())
                << "nota " << i + 1;
        }
    }
    EXPECT_EQ(contatori().ultimoNumLdv, registrate.load());
}

// Another workstation holds the settings row past the server's lock wait limit:
// the save's attempts end in lock wait timeouts and the save, repeated on the
// same statements, stores the note as soon as the row is free, in a bounded time.
TEST_F(ConcorrenzaLdv, BloccoOltreLAttesaDelServer)
{
    using namespace std::chrono;
    constexpr auto Tenuto = milliseconds(2500);  // past two waits of one second
    constexpr auto Limite = seconds(20);

    Connessione registra(contesto.PercorsoDatabase);
    registra.esegui(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    const qint64 idRegistra = registra.scalare(QStringLiteral("SELECT CONNECTION_ID()")).intero();
    RegistrazioneLdv registrazione(registra);
    const ::TabellaLavoro lavoro = ::TabellaLavoro::ldv(contesto.PercorsoFileIni);
    lavoro.prepara(registra);

    std::promise<void> preso;
    std::thread blocco([&] {
        Connessione altra(contesto.PercorsoDatabase);
        Transazione t(altra);
        altra.interroga(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f FOR UPDATE"));
        preso.set_value();
        std::this_thread::sleep_for(Tenuto);
    });
    preso.get_future().wait();

    const RigaLdv riga = SalvataggioLdv::riga(note_demo::notaFranco(Oggi, QStringLiteral("PROVA")));
    const auto inizio = steady_clock::now();
    auto salvataggio = std::async(std::launch::async, [&] {
        return registrazione.registra(Oggi, lavoro, riga).chiave;
    });
    if (salvataggio.wait_for(Limite) == std::future_status::timeout) {
        // Free the waiting driver so that the test ends.
        conn->esegui(QStringLiteral("KILL CONNECTION %1").arg(idRegistra));
        salvataggio.wait();
        blocco.join();
        FAIL() << "il salvataggio attende ancora dopo " << Limite.count() << " secondi";
    }
    blocco.join();
    const ChiaveLdv chiave = salvataggio.get();
    EXPECT_LT(steady_clock::now() - inizio, Limite);
    EXPECT_GE(registrazione.ripetizioni(), 1);
    EXPECT_EQ(chiave.numero, 1);
    EXPECT_EQ(nota(1, Oggi.year()).conteggio(), 1);
    EXPECT_EQ(contatori().ultimoNumLdv, 1);
}

} // namespace

} // namespace spedizioni
