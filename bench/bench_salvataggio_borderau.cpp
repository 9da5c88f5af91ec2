// Saving a new bordereau against a real server: bordereaux of 1, 50 and 500
// notes without a cost of their own, so that each note's carrier fee is
// computed. Prints the time of one save and how long it kept the settings row
// (which holds every counter of the suite) locked: from the taking of the
// number to the commit. The notes are freed again between saves, outside the
// timing.

#include "SupportoBanchi.h"

#include "ArchivioLdv.h"
#include "DatabaseDiProva.h"
#include "SalvataggioBorderau.h"
#include "db/Connessione.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace borderaux;

namespace {

constexpr int NoteMassime = 500;
const QDate Giorno(2025, 6, 10);
std::unique_ptr<DatabaseDiProva> db;

void prepara(Connessione &conn)
{
    conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FATIPF, FAARRO, FAPEMI, FADIRF) "
                               "VALUES ('F', 31, '', 'P', 10, 50, 3)"));
    conn.esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZZONA, TZPAGI, TZCMPE, TZPES1, TZTAR1, TZPES2, "
                               "TZTAR2, TZPES3, TZTAR3) VALUES ('F', 31, 'MI', 1, '', 100, 12, 300, 25, 99999, 9)"));
    conn.esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEPESO, LELIN1, LEFLBC) "
                               "SELECT '01', seq, 2025, 7, '2025-06-05', 10 + seq % 700, 'MI', 'False' "
                               "FROM seq_1_to_%1")
                    .arg(NoteMassime));
}

void salvataggio(benchmark::State &state)
{
    const int quante = int(state.range(0));
    Connessione conn = FonteConnessioni(db->stringaConnessione()).apri();
    SalvataggioBorderau s{FonteConnessioni(db->stringaConnessione())};
    TestataBorderau testata;
    testata.vettore = 31;
    std::vector<NotaBorderau> note;
    for (int n = 1; n <= quante; ++n)
        note.push_back({n, 2025});
    double secondi = 0, bloccata = 0;
    for (auto _ : state) {
        state.PauseTiming();
        conn.esegui(QStringLiteral("UPDATE letve00f SET LEFLBC = 'False', LENRBR = NULL"));
        state.ResumeTiming();
        QElapsedTimer tempo;
        tempo.start();
        if (!s.salva(testata, note, Giorno)) {
            state.SkipWithError("una nota risulta già partita");
            break;
        }
        secondi += double(tempo.nsecsElapsed()) / 1e9;
        bloccata += double(s.nsRigaBloccata()) / 1e9;
    }
    state.counters["ms_per_salvataggio"] = 1e3 * secondi / double(state.iterations());
    state.counters["ms_riga_bloccata"] = 1e3 * bloccata / double(state.iterations());
    state.counters["carico"] = banchi::carico();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    db = std::make_unique<DatabaseDiProva>();
    {
        Connessione conn = FonteConnessioni(db->stringaConnessione()).apri();
        prepara(conn);
    }
    for (int quante : {1, 50, NoteMassime})
        benchmark::RegisterBenchmark("SalvataggioBorderau", salvataggio)
            ->Arg(quante)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(quante == NoteMassime ? 5 : 20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db.reset();
    return 0;
}
