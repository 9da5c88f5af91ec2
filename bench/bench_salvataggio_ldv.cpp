// Storing consignment notes against a real server: 10 000 notes through the
// entry-window save, from 1 and from 16 processes at once, beside the minimal
// numbered transaction (locking read, insert, counter update, commit) through
// the same database layer. Prints the time per note of both, their ratio, the
// statements the server received per note and the processor time per note of
// the storing processes themselves (what a loaded machine slows down). The minimal transaction writes
// the note's key only; the same transaction writing the whole note as the save
// does is measured too, to show what the save adds beyond the note itself.
//
// The notes go in rounds of 2 000, the kinds one after the other in an order
// that turns at each round, so that a machine whose speed drifts while the
// benchmark runs weighs on all alike: each ratio printed is the median of the
// rounds' ratios, each round's beside it.
//
// The save is also measured on a company whose archive holds 1 000 000 notes,
// in the same rounds, beside the same save on an empty archive: the time per
// note must not grow with the archive. Each round prints the load of the
// machine when it started.
//
// The processes are this program started again as workers (ProcessiLavoratori):
// each opens its connection and stores one note to warm up, then waits for the
// start, so that only the notes themselves are timed.

#include "aiuto_note_demo.h"
#include "SupportoBanchi.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "ProcessiLavoratori.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "ldv/NuovaLdv.h"
#include "ldv/SalvataggioLdv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using namespace spedizioni;

namespace {

constexpr int NoteTotali = 10000;
constexpr int Giri = 5;
constexpr int NotePerGiro = NoteTotali / Giri;
constexpr int Processi[] = {1, 16};
constexpr int NoteArchivio = 1000000;
const QDate Giorno(2025, 3, 10);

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

// The minimal numbered transaction: the settings row locked, a row written with
// the number, the counter moved on. `riga` is the row: the three key columns, or
// the whole note the save writes.
Nota transazioneMinima(const ContestoLibreria &contesto, const RigaLdv &riga)
{
    struct Stato {
        Connessione conn;
        Istruzione blocca, inserisci, aggiorna;
        RigaLdv riga;
        Stato(const QString &stringa, const RigaLdv &r)
            : conn(stringa),
              blocca(conn, QStringLiteral("SELECT idTabella, UltimoNumLDV FROM ekolvexfzn_tabge00f "
                                          "ORDER BY idTabella LIMIT 1 FOR UPDATE")),
              inserisci(conn, QStringLiteral("INSERT INTO letve00f (%1) VALUES (?%2)")
                                  .arg(r.colonne().join(QStringLiteral(", ")),
                                       QStringLiteral(", ?").repeated(r.colonne().size() - 1))),
              aggiorna(conn, QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ? WHERE idTabella = ?")),
              riga(r)
        {
        }
    };
    auto s = std::make_shared<Stato>(contesto.PercorsoDatabase, riga);
    return [s] {
        Transazione t(s->conn);
        const Recordset r = s->blocca.interroga();
        const qint64 numero = r.campo(1).intero() + 1;
        s->riga.imposta(QStringLiteral("LENRLV"), numero);
        s->inserisci.esegui(s->riga.valori());
        s->aggiorna.esegui({numero, r.campo(0).intero()});
        t.conferma();
    };
}

Nota chiaveMinima(const ContestoLibreria &contesto, int &)
{
    RigaLdv chiave;
    chiave.aggiungi(QStringLiteral("LEFILI"), QStringLiteral("01"));
    chiave.aggiungi(QStringLiteral("LENRLV"), 0);
    chiave.aggiungi(QStringLiteral("LEANLV"), Giorno.year());
    return transazioneMinima(contesto, chiave);
}

Nota notaIntera(const ContestoLibreria &contesto, int &)
{
    return transazioneMinima(contesto, SalvataggioLdv::riga(note_demo::notaFranco(Giorno, QStringLiteral("BENCH"))));
}

const std::map<QString, Nota (*)(const ContestoLibreria &, int &)> Tipi = {
    {QStringLiteral("SalvataggioLdv"), salvataggio},
    {QStringLiteral("TransazioneMinima"), chiaveMinima},
    {QStringLiteral("MinimaNotaIntera"), notaIntera},
};

// The worker: warms up, says "pronto", waits for "via", stores its notes and
// says how many transactions it repeated and the processor time (µs) its notes
// took on this side.
int lavoratore(Lavoratore &l, const QString &tipo)
{
    // A workstation of its own, as each clerk's: its work table and its file of
    // the save in progress are its own.
    Sistema::impostaNomeComputer(QStringLiteral("BANCO%1").arg(QCoreApplication::applicationPid()));
    int ripetizioni = 0;
    const Nota nota = Tipi.at(tipo)(l.contesto, ripetizioni);
    nota();
    if (!l.pronto())
        return 1;
    const int note = l.argomenti.value(0).toInt();
    const std::clock_t inizio = std::clock();
    for (int i = 0; i < note; ++i)
        nota();
    const double processore = double(std::clock() - inizio) * 1e6 / CLOCKS_PER_SEC;
    l.scrivi(QStringLiteral("fatto %1 %2").arg(ripetizioni).arg(processore, 0, 'f', 0));
    return 0;
}

struct Banco {
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
    int processi = 1;
};

// Transactions the workers repeated, summed over every run.
int transazioniRipetute = 0;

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
        ProcessiLavoratori lavoratori;
        for (int i = 0; i < banco->processi; ++i)
            lavoratori.avvia(tipo, banco->contesto, {QString::number(NotePerGiro / banco->processi)});
        lavoratori.pronti();
        // What reading the count itself sends, to be taken off.
        const qint64 letturaPrima = istruzioniRicevute(*banco);
        const qint64 istruzioniPrima = istruzioniRicevute(*banco);
        const qint64 lettura = istruzioniPrima - letturaPrima;
        state.counters["carico"] = banchi::carico();
        QElapsedTimer tempo;
        tempo.start();
        lavoratori.via();
        double processore = 0;
        for (int i = 0; i < lavoratori.quanti(); ++i) {
            const QStringList fatto = lavoratori.riga(i).split(u' ');
            if (fatto.size() != 3 || fatto[0] != u"fatto")
                throw std::runtime_error("un processo lavoratore non ha finito");
            transazioniRipetute += fatto[1].toInt();
            processore += fatto[2].toDouble();
        }
        state.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
        state.counters["cliente_per_nota"] = processore / NotePerGiro;
        state.counters["istruzioni_per_nota"] =
            double(istruzioniRicevute(*banco) - istruzioniPrima - lettura) / NotePerGiro;
        lavoratori.basta(120000);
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
                tempi[r.run_name.function_name] = {r.GetAdjustedRealTime() / NotePerGiro,
                                                   r.counters.at("istruzioni_per_nota").value,
                                                   r.counters.at("carico").value,
                                                   r.counters.at("cliente_per_nota").value};
        ConsoleReporter::ReportRuns(runs);
    }
    struct Tempo {
        double perNota = 0;  // µs
        double istruzioni = 0;
        double carico = 0;  // the machine's load when the round started
        double cliente = 0;  // µs of processor per note in the storing processes
    };
    std::map<std::string, Tempo> tempi;
};

std::string nome(const QString &tipo, int processi)
{
    return QStringLiteral("%1/processi:%2").arg(tipo).arg(processi).toStdString();
}

std::string nome(const QString &tipo, int processi, int giro)
{
    return nome(tipo, processi) + "/giro:" + std::to_string(giro);
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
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
    for (const auto &[tipo, _] : Tipi)
        ProcessiLavoratori::registra(tipo, [tipo](Lavoratore &l) { return lavoratore(l, tipo); });
    if (const std::optional<int> codice = ProcessiLavoratori::eseguiSeLavoratore(app.arguments()))
        return *codice;

    benchmark::Initialize(&argc, argv);
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("imp"));
    note_demo::scriviModelloTabellaLavoro(ini);

    // A company for each kind and number of processes, its rounds one after the other.
    const QString Salvataggio = QStringLiteral("SalvataggioLdv"), Minima = QStringLiteral("TransazioneMinima"),
                  NotaIntera = QStringLiteral("MinimaNotaIntera");
    std::map<std::string, Banco> banchi;
    // The save on the full archive goes by this name, in the rounds of one process.
    const QString Archivio = QStringLiteral("SalvataggioLdvArchivio");
    {
        Banco &b = banchi[nome(Archivio, 1)];
        b.db = std::make_unique<DatabaseDiProva>(true);
        b.contesto.PercorsoDatabase = b.db->stringaConnessione();
        b.contesto.PercorsoFileIni = ini;
        QElapsedTimer tempo;
        tempo.start();
        banchi::riempiArchivioNote(*b.db->connetti(), NoteArchivio, Giorno.year(), Giorno);
        std::printf("archivio di %d note scritto in %.1f s\n", NoteArchivio, double(tempo.elapsed()) / 1000);
    }
    for (int processi : Processi) {
        for (const auto &[tipo, _] : Tipi) {
            Banco &b = banchi[nome(tipo, processi)];
            b.db = std::make_unique<DatabaseDiProva>(true);
            b.contesto.PercorsoDatabase = b.db->stringaConnessione();
            b.contesto.PercorsoFileIni = ini;
            b.processi = processi;
        }
        for (int giro = 0; giro < Giri; ++giro) {
            QStringList ordine = {Salvataggio, Minima, NotaIntera};
            if (processi == 1)
                ordine << Archivio;
            std::rotate(ordine.begin(), ordine.begin() + giro % ordine.size(), ordine.end());
            for (const QString &tipo : ordine)
                benchmark::RegisterBenchmark(nome(tipo, processi, giro).c_str(), esegui,
                                             tipo == Archivio ? Salvataggio : tipo, &banchi[nome(tipo, processi)])
                    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
        }
    }

    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);

    std::printf("\nTempo per nota (µs, tempo reale diviso per le note registrate), istruzioni ricevute per nota e\n"
                "processore dei processi che registrano per nota (µs, di ogni processo sommati), in %d giri di %d note;\n"
                "rapporto e note/s sono le mediane dei giri.\n", Giri, NotePerGiro);
    // The save beside one minimal transaction, round by round.
    const auto confronta = [&](const QString &minima, int processi) {
        Raccolta::Tempo s, m;
        std::vector<double> rapporti, notePerSecondo;
        QStringList giri;
        for (int giro = 0; giro < Giri; ++giro) {
            const auto gs = raccolta.tempi.find(nome(Salvataggio, processi, giro));
            const auto gm = raccolta.tempi.find(nome(minima, processi, giro));
            if (gs == raccolta.tempi.end() || gm == raccolta.tempi.end())
                continue;
            s.perNota += gs->second.perNota;
            m.perNota += gm->second.perNota;
            s.cliente += gs->second.cliente;
            m.cliente += gm->second.cliente;
            s.istruzioni = gs->second.istruzioni;
            m.istruzioni = gm->second.istruzioni;
            rapporti.push_back(gs->second.perNota / gm->second.perNota);
            notePerSecondo.push_back(1e6 / gs->second.perNota);
            giri << QStringLiteral("%1 (%2/%3 µs, %4 note/s, carico %5)")
                        .arg(rapporti.back(), 0, 'f', 2)
                        .arg(gs->second.perNota, 0, 'f', 0)
                        .arg(gm->second.perNota, 0, 'f', 0)
                        .arg(notePerSecondo.back(), 0, 'f', 0)
                        .arg(gs->second.carico, 0, 'f', 1);
        }
        // Means of the rounds run.
        for (Raccolta::Tempo *t : {&s, &m}) {
            t->perNota /= double(std::max<size_t>(1, rapporti.size()));
            t->cliente /= double(std::max<size_t>(1, rapporti.size()));
        }
        if (!rapporti.empty())
            std::printf("%-9d %12.1f %12.1f %10.2f %12.0f %12.1f %12.1f %12.1f %12.1f   %s\n", processi, s.perNota,
                        m.perNota, mediana(rapporti), mediana(notePerSecondo), s.istruzioni, m.istruzioni, s.cliente,
                        m.cliente, qPrintable(giri.join(QStringLiteral("; "))));
    };
    const std::pair<QString, const char *> minime[] = {
        {Minima, "transazione minima: riga bloccata, nota con la sola chiave, contatore, conferma"},
        {NotaIntera, "transazione minima che scrive la nota intera, come il salvataggio"},
    };
    for (const auto &[minima, descrizione] : minime) {
        std::printf("\nConfronto con la %s:\n", descrizione);
        std::printf("%-9s %12s %12s %10s %12s %12s %12s %12s %12s   %s\n", "processi", "salvataggio", "minima",
                    "rapporto", "note/s med.", "istr.salv.", "istr.minima", "proc.salv.", "proc.minima",
                    "giri: rapporto (µs salvataggio/minima, carico)");
        for (int processi : Processi)
            confronta(minima, processi);
    }
    // The save on the full archive beside the empty one, round by round.
    {
        std::vector<double> vuoto, pieno, rapporti;
        QStringList giri;
        for (int giro = 0; giro < Giri; ++giro) {
            const auto gv = raccolta.tempi.find(nome(Salvataggio, 1, giro));
            const auto gp = raccolta.tempi.find(nome(Archivio, 1, giro));
            if (gv == raccolta.tempi.end() || gp == raccolta.tempi.end())
                continue;
            vuoto.push_back(gv->second.perNota);
            pieno.push_back(gp->second.perNota);
            rapporti.push_back(gp->second.perNota / gv->second.perNota);
            giri << QStringLiteral("%1/%2 µs (carico %3)")
                        .arg(gp->second.perNota, 0, 'f', 0)
                        .arg(gv->second.perNota, 0, 'f', 0)
                        .arg(gp->second.carico, 0, 'f', 1);
        }
        if (!rapporti.empty())
            std::printf("\nSalvataggio con %d note in archivio: %.1f µs per nota, archivio vuoto %.1f µs, rapporto "
                        "%.2f (mediane di %zu giri)\n  giri: %s\n",
                        NoteArchivio, mediana(pieno), mediana(vuoto), mediana(rapporti), rapporti.size(),
                        qPrintable(giri.join(QStringLiteral("; "))));
    }
    // Each process stores one note before the start of each round besides its share.
    for (const auto &[chiave, b] : banchi)
        std::printf("%s: UltimoNumLDV = %lld (attese %d)\n", chiave.c_str(), static_cast<long long>(contatore(b)),
                    Giri * (NotePerGiro + b.processi) + (chiave == nome(Archivio, 1) ? NoteArchivio : 0));
    std::printf("transazioni ripetute dopo attesa di blocco o stallo: %d\n", transazioniRipetute);
    benchmark::Shutdown();
    return 0;
}
