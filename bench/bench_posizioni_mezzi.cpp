// The vehicle positions and register on 20 000 sheets of five movements
// each: the tractors' list unfiltered and filtered by destination province
// and place, the yearly kilometres of one plate, and the listing the
// travel-sheet deletion window opens with. The median of 5 warm runs (one
// run before them), with the rows read and each query's plan.

#include "DatabaseDiProva.h"
#include "Mezzi.h"
#include "PosizioniMezzi.h"
#include "RicercaFogliViaggio.h"
#include "SupportoBanchi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

constexpr int Fogli = 20000;
constexpr int MovimentiPerFoglio = 5;

// The result is a double so that row counts and kilometres fit the same signature.
void registra(const char *nome, std::function<double()> esegui)
{
    // The callable is moved into the benchmark's own lambda because it runs only later, in
    // RunSpecifiedBenchmarks, long after this function has returned.
    banchi::cinqueMisure(benchmark::RegisterBenchmark(
        nome, [esegui = std::move(esegui)](benchmark::State &state) { banchi::misura(state, "risultato", esegui); }));
}

// Prints the server's plan for a statement, one line per row of EXPLAIN, with the same bound
// values the query would get.
void piano(Connessione &conn, const char *nome, const QString &sql, const Parametri &valori = {})
{
    const Recordset p = conn.interroga(QStringLiteral("EXPLAIN ") + sql, valori);
    for (int i = 0; i < p.conteggio(); ++i)
        std::printf("piano %s: %s %s %s %s\n", nome, qPrintable(p.valore(i, QStringLiteral("table")).testo()),
                    qPrintable(p.valore(i, QStringLiteral("type")).testo()),
                    qPrintable(p.valore(i, QStringLiteral("key")).testo()),
                    qPrintable(p.valore(i, QStringLiteral("Extra")).testo()));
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
    // 20 000 sheets times 5 movements give 100 000 movements. The filling comes before the plans
    // because the server chooses them from the tables' contents.
    banchi::riempiFogliViaggio(*conn, Fogli, MovimentiPerFoglio);
    std::printf("posizioni: %d fogli di %d movimenti generati in %.1f s\n", Fogli, MovimentiPerFoglio,
                double(tempo.elapsed()) / 1000);

    using namespace carichi;
    // The benchmark lambdas copy this raw pointer, so conn must stay alive until
    // RunSpecifiedBenchmarks returns.
    Connessione *c = conn.get();
    const PosizioniMezzi::Filtro filtrato{.provincia = QStringLiteral("RM"), .localita = QStringLiteral("ROM")};
    const QString targa = QStringLiteral("AB123CD");
    // The two statements on vmotrici are written out here, so a change to the one
    // PosizioniMezzi::elenco runs does not reach these plans.
    piano(*c, "motrici", QStringLiteral("SELECT IdBorderau, Chilometri FROM vmotrici"));
    piano(*c, "motrici_filtrate",
          QStringLiteral("SELECT IdBorderau, Chilometri FROM vmotrici WHERE ProvDestinazione = ? AND LocDestinazione LIKE ?"),
          {QStringLiteral("RM"), QStringLiteral("%ROM%")});
    // The statement and its values come from Mezzi itself, with the plate, flag and date that the
    // KmMezzoAnno benchmark uses below.
    piano(*c, "km_mezzo", Mezzi::istruzioneKmMezzoAnno(),
          Mezzi::parametriKmMezzoAnno(targa, false, QDate(2021, 6, 1)));

    registra("PosizioniMezzi/motrici", [c] {
        return double(PosizioniMezzi::elenco(*c, PosizioniMezzi::Veicoli::Motrici, {}).conteggio());
    });
    registra("PosizioniMezzi/motrici_filtrate", [c, filtrato] {
        return double(PosizioniMezzi::elenco(*c, PosizioniMezzi::Veicoli::Motrici, filtrato).conteggio());
    });
    // The result here is the value KmMezzoAnno returns, not a number of rows.
    registra("Mezzi/KmMezzoAnno", [c, targa] { return Mezzi::KmMezzoAnno(*c, targa, false, QDate(2021, 6, 1)); });
    registra("EliminaFoglio/elenco", [c] { return double(RicercaFogliViaggio::elenco(*c, {}).conteggio()); });
    // Nothing registered above has run until this call. A benchmark filter on the command line
    // narrows what runs here, but the filling and the plans happen regardless.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
