// The travel-sheet search on 20 000 sheets of four movements each: the
// unfiltered list it shows when it opens (every movement, newest first), a
// tractor-plate filter and a month of sheet dates. For each: the query read into a record set, and the
// grid's model filled from it; the median of 5 warm runs (one run before
// them), with the rows listed.

#include "DatabaseDiProva.h"
#include "RicercaFogliViaggio.h"
#include "SupportoBanchi.h"
#include "ui/ModelloRecordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Fogli = 20000;
constexpr int MovimentiPerFoglio = 4;

void interrogazione(benchmark::State &state, Connessione *conn, FiltroFogliViaggio filtro)
{
    banchi::misura(state, "righe", [&] { return RicercaFogliViaggio::elenco(*conn, filtro).conteggio(); });
}

void modello(benchmark::State &state, Connessione *conn, FiltroFogliViaggio filtro)
{
    const Recordset rs = RicercaFogliViaggio::elenco(*conn, filtro);
    ModelloRecordset m;
    for (auto _ : state) {
        Recordset copia = rs;
        QElapsedTimer tempo;
        tempo.start();
        m.impostaRecordset(std::move(copia));
        state.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
    }
    state.counters["righe"] = m.rowCount();
}

void registra(const QString &nome, Connessione *conn, const FiltroFogliViaggio &filtro)
{
    banchi::cinqueMisure(benchmark::RegisterBenchmark(
        (nome + QStringLiteral("/interrogazione")).toStdString().c_str(), interrogazione, conn, filtro));
    banchi::cinqueMisure(
        benchmark::RegisterBenchmark((nome + QStringLiteral("/modello")).toStdString().c_str(), modello, conn, filtro));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    DatabaseDiProva db;
    const auto conn = db.connetti();
    QElapsedTimer tempo;
    tempo.start();
    banchi::riempiFogliViaggio(*conn, Fogli, MovimentiPerFoglio);
    std::printf("fogli: %d fogli di %d movimenti generati in %.1f s\n", Fogli, MovimentiPerFoglio,
                double(tempo.elapsed()) / 1000);

    const std::pair<const char *, FiltroFogliViaggio> casi[] = {
        {"senza_filtri", {}},
        {"targa_motrice", {.motrice = QStringLiteral("B12")}},
        {"un_mese", {.dal = QDate(2022, 3, 1), .al = QDate(2022, 3, 31)}},
    };
    for (const auto &[nome, filtro] : casi) {
        // The plan: each table read, the way and the index.
        const auto [sql, valori] = RicercaFogliViaggio::istruzione(filtro);
        const Recordset piano = conn->interroga(QStringLiteral("EXPLAIN ") + sql, valori);
        for (int i = 0; i < piano.conteggio(); ++i)
            std::printf("piano %s: %s %s %s %s\n", nome, qPrintable(piano.valore(i, QStringLiteral("table")).testo()),
                        qPrintable(piano.valore(i, QStringLiteral("type")).testo()),
                        qPrintable(piano.valore(i, QStringLiteral("key")).testo()),
                        qPrintable(piano.valore(i, QStringLiteral("Extra")).testo()));
        registra(QStringLiteral("RicercaFogli/%1").arg(QLatin1String(nome)), conn.get(), filtro);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
