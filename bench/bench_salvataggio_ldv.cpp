// Storing consignment notes against a real server: 10 000 notes through the
// entry-window save, from 1 and from 16 processes at once, beside the minimal
// numbered transaction (locking read, insert, counter update, commit) through
// the same database layer. Prints the time per note of both, their ratio and
// the statements the server received per note.
//
// The processes are this program started again with --lavoratore: each opens
// its connection and stores one note to warm up, then waits for the start, so
// that only the notes themselves are timed.

#include "aiuto_note_demo.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "ldv/NuovaLdv.h"
#include "ldv/SalvataggioLdv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using namespace spedizioni;

namespace {

constexpr int NoteTotali = 10000;
constexpr int Processi[] = {1, 16};
const QDate Giorno(2025, 3, 10);
const QString OpzioneLavoratore = QStringLiteral("--lavoratore");

// One process's notes: the setup (connection, prepared statements, one note)
// happens before the start; the returned function stores one more note.
using Nota = std::function<void()>;

Nota salvataggio(const ContestoLibreria &contesto, int &ripetizioni)
{
    auto s = std::make_shared<SalvataggioLdv>(contesto);
    const NuovaLdv n = note_demo::notaFranco(Giorno, QStringLiteral("BENCH"));
    return [s, n, &ripetizioni] {
        benchmark::DoNotOptimize(s->AssegnaCampiDatabase(n));
        ripetizioni = s->ripetizioni();
    };
}

Nota transazioneMinima(const ContestoLibreria &contesto, int &)
{
    struct Stato {
        Connessione conn;
        Istruzione blocca, inserisci, aggiorna;
        explicit Stato(const QString &stringa)
            : conn(stringa),
              blocca(conn, QStringLiteral("SELECT idTabella, UltimoNumLDV FROM ekolvexfzn_tabge00f "
                                          "ORDER BY idTabella LIMIT 1 FOR UPDATE")),
              inserisci(conn, QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV) VALUES (?, ?, ?)")),
              aggiorna(conn, QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ? WHERE idTabella = ?"))
        {
        }
    };
    auto s = std::make_shared<Stato>(contesto.PercorsoDatabase);
    return [s] {
        Transazione t(s->conn);
        const Recordset r = s->blocca.interroga();
        const qint64 numero = r.campo(1).intero() + 1;
        s->inserisci.esegui({QStringLiteral("01"), numero, 2025});
        s->aggiorna.esegui({numero, r.campo(0).intero()});
        t.conferma();
    };
}

const std::map<QString, Nota (*)(const ContestoLibreria &, int &)> Tipi = {
    {QStringLiteral("SalvataggioLdv"), salvataggio},
    {QStringLiteral("TransazioneMinima"), transazioneMinima},
};

// The worker: reads the connection string and the settings file from standard
// input (never from the command line), warms up, says "pronto", waits for
// "via", stores its notes and says how many transactions it repeated.
int lavoratore(const QString &tipo, int note)
{
    QTextStream in(stdin), out(stdout);
    ContestoLibreria contesto;
    contesto.PercorsoDatabase = in.readLine();
    contesto.PercorsoFileIni = in.readLine();
    int ripetizioni = 0;
    const Nota nota = Tipi.at(tipo)(contesto, ripetizioni);
    nota();
    out << "pronto" << Qt::endl;
    if (in.readLine() != u"via")
        return 1;
    for (int i = 0; i < note; ++i)
        nota();
    out << "fatto " << ripetizioni << Qt::endl;
    return 0;
}

struct Banco {
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
    int processi = 1;
};

std::atomic<int> ripetizioni{0};

qint64 istruzioniRicevute(const Banco &b)
{
    Connessione conn(b.contesto.PercorsoDatabase);
    return conn.interroga(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Questions'")).campo(1).intero();
}

// Starts the workers, times them from the start to the last note, and counts
// the statements the server received meanwhile (on the private server of the
// benchmarks, nobody else is sending any).
void esegui(benchmark::State &state, const QString &tipo, Banco *banco)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<QProcess>> lavoratori;
        for (int i = 0; i < banco->processi; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {OpzioneLavoratore, tipo, QString::number(NoteTotali / banco->processi)});
            if (!p->waitForStarted())
                throw std::runtime_error("un processo lavoratore non parte");
            p->write((banco->contesto.PercorsoDatabase + u'\n' + banco->contesto.PercorsoFileIni + u'\n').toUtf8());
            p->waitForBytesWritten();
            lavoratori.push_back(std::move(p));
        }
        auto riga = [](QProcess &p) {
            while (!p.canReadLine())
                if (!p.waitForReadyRead(120000))
                    throw std::runtime_error("un processo lavoratore non risponde");
            return QString::fromUtf8(p.readLine()).trimmed();
        };
        for (auto &p : lavoratori)
            if (riga(*p) != u"pronto")
                throw std::runtime_error("un processo lavoratore non è partito");
        // What reading the count itself sends, to be taken off.
        const qint64 letturaPrima = istruzioniRicevute(*banco);
        const qint64 istruzioniPrima = istruzioniRicevute(*banco);
        const qint64 lettura = istruzioniPrima - letturaPrima;
        QElapsedTimer tempo;
        tempo.start();
        for (auto &p : lavoratori) {
            p->write("via\n");
            p->waitForBytesWritten();
        }
        for (auto &p : lavoratori) {
            const QString fatto = riga(*p);
            if (!fatto.startsWith(u"fatto "))
                throw std::runtime_error("un processo lavoratore non ha finito");
            ripetizioni += fatto.mid(6).toInt();
        }
        state.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
        state.counters["istruzioni_per_nota"] =
            double(istruzioniRicevute(*banco) - istruzioniPrima - lettura) / NoteTotali;
        for (auto &p : lavoratori)
            p->waitForFinished();
    }
}

// Keeps the time per note and the statements per note of every run for the summary.
class Raccolta : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                tempi[r.run_name.function_name] = {r.GetAdjustedRealTime() / NoteTotali,
                                                   r.counters.at("istruzioni_per_nota").value};
        ConsoleReporter::ReportRuns(runs);
    }
    struct Tempo {
        double perNota = 0;  // µs
        double istruzioni = 0;
    };
    std::map<std::string, Tempo> tempi;
};

std::string nome(const QString &tipo, int processi)
{
    return QStringLiteral("%1/processi:%2").arg(tipo).arg(processi).toStdString();
}

qint64 contatore(const Banco &b)
{
    Connessione conn(b.contesto.PercorsoDatabase);
    return conn.scalare(QStringLiteral("SELECT UltimoNumLDV FROM ekolvexfzn_tabge00f")).intero();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Sistema::impostaNomeComputer(QStringLiteral("BANCO"));
    Sistema::impostaOggi(Giorno);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() == 4 && argomenti[1] == OpzioneLavoratore)
        return lavoratore(argomenti[2], argomenti[3].toInt());

    benchmark::Initialize(&argc, argv);
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("imp"));
    note_demo::scriviModelloTabellaLavoro(ini);

    // A fresh company for every run, so that each one starts from note 1.
    std::map<std::string, Banco> banchi;
    for (int processi : Processi) {
        for (const auto &[tipo, _] : Tipi) {
            Banco &b = banchi[nome(tipo, processi)];
            b.db = std::make_unique<DatabaseDiProva>(true);
            b.contesto.PercorsoDatabase = b.db->stringaConnessione();
            b.contesto.PercorsoFileIni = ini;
            b.processi = processi;
            benchmark::RegisterBenchmark(nome(tipo, processi).c_str(), esegui, tipo, &b)
                ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
        }
    }

    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);

    std::printf("\nTempo per nota (µs, tempo reale diviso per le note registrate) e istruzioni ricevute per nota:\n");
    std::printf("%-9s %12s %12s %10s %12s %12s %12s\n", "processi", "salvataggio", "minima", "rapporto", "note/s",
                "istr.salv.", "istr.minima");
    for (int processi : Processi) {
        const auto s = raccolta.tempi.find(nome(QStringLiteral("SalvataggioLdv"), processi));
        const auto m = raccolta.tempi.find(nome(QStringLiteral("TransazioneMinima"), processi));
        if (s == raccolta.tempi.end() || m == raccolta.tempi.end())
            continue;
        std::printf("%-9d %12.1f %12.1f %10.2f %12.0f %12.1f %12.1f\n", processi, s->second.perNota,
                    m->second.perNota, s->second.perNota / m->second.perNota, 1e6 / s->second.perNota,
                    s->second.istruzioni, m->second.istruzioni);
    }
    // Each process stores one note before the start besides its share.
    for (const auto &[chiave, b] : banchi)
        std::printf("%s: UltimoNumLDV = %lld (attese %d)\n", chiave.c_str(), static_cast<long long>(contatore(b)),
                    NoteTotali + b.processi);
    std::printf("transazioni ripetute dopo attesa di blocco o stallo: %d\n", ripetizioni.load());
    benchmark::Shutdown();
    return 0;
}
