// What "save once" costs a note save on the workstation beside the save
// itself: the token of the save in progress written to its file of the data
// folder before the save is sent, and removed once its outcome is known. Times
// a save whose own work is nothing (its connection opened before the timing),
// with the file and without, from 1 thread and from 16 at once, each with a
// file of its own in one folder, as the benchmark's workers of one machine
// have. The difference is what the file adds to each save.

#include "SupportoBanchi.h"

#include "DatabaseDiProva.h"
#include "SalvataggioUnico.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<DatabaseDiProva> db;
std::unique_ptr<QTemporaryDir> cartella;

void salvataggio(benchmark::State &state, bool conFile)
{
    const QString file =
        conFile ? cartella->filePath(QStringLiteral("salvataggi/PROVA-%1.json").arg(state.thread_index())) : QString();
    SalvataggioUnico s(FonteConnessioni(db->stringaConnessione()), QStringLiteral("PROVA"), file);
    const QByteArray impronta(32, 'x');
    int ritrovati = 0;
    const auto nulla = [](Connessione &, const QString &gettone) { benchmark::DoNotOptimize(gettone); };
    const auto ritrovato = [&](Connessione &, const QString &) { ++ritrovati; };
    // The connection is opened here, before the timing.
    s.salvaConGettone(impronta, nulla, ritrovato, {});
    QElapsedTimer tempo;
    tempo.start();
    for (auto _ : state)
        s.salvaConGettone(impronta, nulla, ritrovato, {});
    // The time of one save as each thread sees it, the mean of the threads.
    state.counters["us_per_salvataggio"] =
        benchmark::Counter(double(tempo.nsecsElapsed()) / 1e3 / double(state.iterations()), benchmark::Counter::kAvgThreads);
    if (ritrovati != 0 || s.esitoIgnoto())
        state.SkipWithError("un salvataggio è rimasto in sospeso");
    if (state.thread_index() == 0)
        state.counters["carico"] = banchi::carico();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    db = std::make_unique<DatabaseDiProva>();
    cartella = std::make_unique<QTemporaryDir>();
    for (int fili : {1, 16})
        for (bool conFile : {false, true})
            benchmark::RegisterBenchmark(conFile ? "SalvataggioUnico/con_file" : "SalvataggioUnico/senza_file",
                                         salvataggio, conFile)
                ->Threads(fili)
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cartella.reset();
    db.reset();
    return 0;
}
