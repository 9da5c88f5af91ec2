// Storing consignment notes against a real server: 10 000 notes through the
// entry-window save, from 1 and from 8 workers at once, beside the minimal
// numbered transaction (locking read, insert, counter update, commit) through
// the same database layer. Prints the time per note of both and their ratio.

#include "aiuto_note_demo.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "ldv/NuovaLdv.h"
#include "ldv/SalvataggioLdv.h"

#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

using namespace spedizioni;

namespace {

constexpr int NoteTotali = 10000;
constexpr int Lavoratori[] = {1, 8};
const QDate Giorno(2025, 3, 10);

std::atomic<int> ripetizioni{0};

struct Banco {
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
};

void salvataggio(benchmark::State &state, Banco *banco)
{
    SalvataggioLdv s(banco->contesto);
    const NuovaLdv n = note_demo::notaFranco(Giorno, QStringLiteral("BENCH"));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.AssegnaCampiDatabase(n));
    ripetizioni += s.ripetizioni();
}

void transazioneMinima(benchmark::State &state, Banco *banco)
{
    Connessione conn(banco->contesto.PercorsoDatabase);
    Istruzione blocca(conn, QStringLiteral("SELECT idTabella, UltimoNumLDV FROM ekolvexfzn_tabge00f "
                                           "ORDER BY idTabella LIMIT 1 FOR UPDATE"));
    Istruzione inserisci(conn, QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV) VALUES (?, ?, ?)"));
    Istruzione aggiorna(conn, QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ? WHERE idTabella = ?"));
    for (auto _ : state) {
        Transazione t(conn);
        const Recordset r = blocca.interroga();
        const qint64 numero = r.campo(1).intero() + 1;
        inserisci.esegui({QStringLiteral("01"), numero, 2025});
        aggiorna.esegui({numero, r.campo(0).intero()});
        t.conferma();
    }
}

// Keeps the real time per note of every run for the summary.
class Raccolta : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                tempi[{r.run_name.function_name, int(r.threads)}] = {r.GetAdjustedRealTime(), r.iterations};
        ConsoleReporter::ReportRuns(runs);
    }
    struct Tempo {
        double perNota = 0;  // in the run's time unit
        qint64 note = 0;
    };
    std::map<std::pair<std::string, int>, Tempo> tempi;
};

qint64 contatore(const Banco &b)
{
    Connessione conn(b.contesto.PercorsoDatabase);
    return conn.scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Sistema::impostaNomeComputer(QStringLiteral("BANCO"));
    Sistema::impostaOggi(Giorno);
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("imp"));
    note_demo::scriviModelloTabellaLavoro(ini);

    // A fresh company for every run, so that each one starts from note 1.
    std::map<std::pair<std::string, int>, Banco> banchi;
    auto banco = [&](const std::string &nome, int lavoratori) {
        Banco &b = banchi[{nome, lavoratori}];
        b.db = std::make_unique<DatabaseDiProva>(true);
        b.contesto.PercorsoDatabase = b.db->stringaConnessione();
        b.contesto.PercorsoFileIni = ini;
        return &b;
    };
    for (int w : Lavoratori) {
        benchmark::RegisterBenchmark("SalvataggioLdv", salvataggio, banco("SalvataggioLdv", w))
            ->Threads(w)->Iterations(NoteTotali / w)->UseRealTime()->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TransazioneMinima", transazioneMinima, banco("TransazioneMinima", w))
            ->Threads(w)->Iterations(NoteTotali / w)->UseRealTime()->Unit(benchmark::kMicrosecond);
    }

    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);

    std::printf("\nTempo per nota (µs, tempo reale diviso per le note registrate):\n");
    std::printf("%-11s %12s %12s %10s %12s\n", "lavoratori", "salvataggio", "minima", "rapporto", "note/s");
    for (int w : Lavoratori) {
        const auto s = raccolta.tempi.find({"SalvataggioLdv", w});
        const auto m = raccolta.tempi.find({"TransazioneMinima", w});
        if (s == raccolta.tempi.end() || m == raccolta.tempi.end())
            continue;
        std::printf("%-11d %12.1f %12.1f %10.2f %12.0f\n", w, s->second.perNota, m->second.perNota,
                    s->second.perNota / m->second.perNota, 1e6 / s->second.perNota);
    }
    for (const auto &[chiave, b] : banchi)
        std::printf("%s con %d lavoratori: UltimoNumLDV = %lld\n", chiave.first.c_str(), chiave.second,
                    static_cast<long long>(contatore(b)));
    std::printf("transazioni ripetute dopo attesa di blocco o stallo: %d\n", ripetizioni.load());
    benchmark::Shutdown();
    return 0;
}
