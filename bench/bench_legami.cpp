// The database layer's own cost against a real server: one prepared INSERT of
// 50 values (texts with accents, exact amounts, whole numbers, dates, times,
// NULLs) executed again and again, and the rows of a 65-column query read into
// values. Each prints the real time and the time this thread spent on the CPU
// (binding, converting and reading: the client's share) per statement or per
// row, and the machine's load when it started.

#include "DatabaseDiProva.h"
#include "SupportoBanchi.h"
#include "db/Connessione.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using banchi::carico;

constexpr int Valori = 50;
constexpr int Colonne = 65;
constexpr int RigheLette = 2000;

// Column i's type and a value for row r: texts, amounts, whole numbers, dates
// and times in turn, as the note table mixes them.
QString tipoColonna(int i)
{
    switch (i % 5) {
    case 0: return QStringLiteral("VARCHAR(40)");
    case 1: return QStringLiteral("DECIMAL(15,3)");
    case 2: return QStringLiteral("INT");
    case 3: return QStringLiteral("DATE");
    default: return i % 2 ? QStringLiteral("DATETIME") : QStringLiteral("VARCHAR(12)");
    }
}

Valore valore(int i, int r)
{
    switch (i % 5) {
    case 0: return QStringLiteral("Società Trasporti Città %1 € %2").arg(r).arg(i);
    case 1: return Decimale::daUnita(qint64(r) * 1234567 + i * 1000);
    case 2: return r * 31 + i;
    case 3: return QDate(2025, 1, 1).addDays(r % 365 + i);
    default:
        if (i % 2)
            return QDateTime(QDate(2025, 3, 10), QTime(8, 30).addSecs(r + i));
        return r % 3 ? Valore(QStringLiteral("RM%1").arg(i)) : Valore();
    }
}

QString tabella(Connessione &conn, const QString &nome, int colonne)
{
    QStringList definizioni, nomi;
    for (int i = 0; i < colonne; ++i) {
        definizioni << QStringLiteral("c%1 %2 NULL").arg(i).arg(tipoColonna(i));
        nomi << QStringLiteral("c%1").arg(i);
    }
    conn.esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(nome));
    conn.esegui(QStringLiteral("CREATE TABLE %1 (id INT AUTO_INCREMENT PRIMARY KEY, %2)")
                    .arg(nome, definizioni.join(QStringLiteral(", "))));
    return nomi.join(QStringLiteral(", "));
}

std::unique_ptr<DatabaseDiProva> db;

void EseguiCinquantaValori(benchmark::State &state)
{
    auto conn = db->connetti();
    const QString nomi = tabella(*conn, QStringLiteral("banco_valori"), Valori);
    Istruzione &ins = conn->preparata(QStringLiteral("INSERT INTO banco_valori (%1) VALUES (?%2)")
                                          .arg(nomi, QStringLiteral(", ?").repeated(Valori - 1)));
    // A few different rows in turn, built before the clock starts.
    std::vector<Parametri> righe(16);
    for (int r = 0; r < int(righe.size()); ++r)
        for (int i = 0; i < Valori; ++i)
            righe[size_t(r)].push_back(valore(i, r));
    state.counters["carico"] = carico();
    size_t r = 0;
    for (auto _ : state) {
        ins.esegui(righe[r]);
        r = (r + 1) % righe.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void LeggiSessantacinqueColonne(benchmark::State &state)
{
    auto conn = db->connetti();
    const QString nomi = tabella(*conn, QStringLiteral("banco_righe"), Colonne);
    Istruzione &ins = conn->preparata(QStringLiteral("INSERT INTO banco_righe (%1) VALUES (?%2)")
                                          .arg(nomi, QStringLiteral(", ?").repeated(Colonne - 1)));
    {
        Transazione t(*conn);
        for (int r = 0; r < RigheLette; ++r) {
            Parametri p;
            for (int i = 0; i < Colonne; ++i)
                p.push_back(valore(i, r));
            ins.esegui(p);
        }
        t.conferma();
    }
    Istruzione &leggi = conn->preparata(QStringLiteral("SELECT %1 FROM banco_righe ORDER BY id").arg(nomi));
    state.counters["carico"] = carico();
    for (auto _ : state) {
        const Recordset rs = leggi.interroga();
        if (rs.conteggio() != RigheLette || rs.numeroCampi() != Colonne)
            state.SkipWithError("righe lette diverse da quelle scritte");
        benchmark::DoNotOptimize(rs);
    }
    // Time per row: the items are the rows.
    state.SetItemsProcessed(state.iterations() * RigheLette);
    state.counters["us_per_riga"] =
        benchmark::Counter(double(state.iterations()) * RigheLette,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(EseguiCinquantaValori)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(LeggiSessantacinqueColonne)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    db = std::make_unique<DatabaseDiProva>();
    benchmark::RunSpecifiedBenchmarks();
    db.reset();
    benchmark::Shutdown();
    return 0;
}
