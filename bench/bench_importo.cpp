// The freight-amount engine against a real server: 100 000 and 1 000 000
// stored notes priced through the `Dati` run (one run over all shipments) and
// through the `strSql` run (one selection joining notes, terms and tariffs), one
// shipment per run as the entry window prices an extra service, and the pure
// pricing rules alone. Prints notes per second of each, the rows each run left
// in the work table (counted before OttieniValore empties it) and the machine's
// load when the run started.

#include "importo/RegoleImporto.h"
#include "importo/cImportoFattura.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "SupportoBanchi.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/TempiAttesa.h"


#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using banchi::carico;

constexpr int NoteTotali = 1000000;
constexpr int NoteSingole = 2000;
const QString TabellaFat = QStringLiteral("BANCOFat");

struct Banco {
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
    std::vector<SpedizioneDaPrezzare> spedizioni;
};

// The notes are written by one statement from a number sequence: two clients,
// three lines, weights from 1 to 3000 kg, volumes, the four kinds of extra
// charge, cash on delivery on one note in five.
void semina(Banco &b)
{
    Connessione conn(b.contesto.PercorsoDatabase);
    // In statements of 50 000 notes, each well within the server's reply time.
    for (int primo = 1; primo <= NoteTotali; primo += 50000) {
        conn.esegui(QStringLiteral(
            "INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LELOCD, LEPROD, LEDESO, LERIFE, "
            "LERIFD, LELIN1, LECOLL, LEPESO, LEVOLU, LEIMSP, LECDS1, LECNSS, LETOIM, LEPORT, LENOTE) "
            "SELECT '01', seq, 2024, 1 + seq % 2, '2024-03-01' + INTERVAL (seq % 28) DAY, 'SUPERMERCATI ESPOSITO SRL', "
            "'ROMA', 'RM', 'BIANCHI LOGISTICA SPA', 'DDT', '2024-02-28', "
            "IF(seq % 2 = 0 AND seq % 3 = 0, '002', '001'), 1 + seq % 10, 1 + (seq * 37) % 3000 + (seq % 4) * 0.25, "
            "(seq % 7) * 0.125, IF(seq % 50 = 0, 120, 0), ELT(1 + seq % 4, 'CON', 'SCA', 'ASS', ''), "
            "IF(seq % 5 = 0, 500, 0), IF(seq % 3 = 0, 80, 0), 1 + seq % 2, '' "
            "FROM seq_%1_to_%2")
                        .arg(primo)
                        .arg(std::min(primo + 49999, NoteTotali)));
    }

    // A table filled from empty in seconds keeps, in the server's open copies of
    // it, the key statistics of the empty table: every plan would be chosen as
    // for a handful of notes (a million lookups through the client index instead
    // of one pass over the archive). A server that has been running on its
    // archive has them current; bring them there as it would.
    conn.interroga(QStringLiteral("ANALYZE TABLE letve00f"));

    b.spedizioni.reserve(NoteTotali);
    Istruzione lettura(conn, QStringLiteral("SELECT LECODI, LECMPE, LELIN1, LEPESO, LEVOLU, LECOLL, LEIMSP, LECDS1, "
                                            "LENRLV FROM letve00f ORDER BY LENRLV"));
    lettura.scorri({}, 10000, [&](const Recordset &r) {
        for (const auto &v : r.righe()) {
            SpedizioneDaPrezzare s;
            s.codiceCliente = v[0].testo();
            s.codTariffa = v[1].testo();
            s.linea = v[2].testo();
            s.peso = v[3].decimale();
            s.volume = v[4].decimale();
            s.colli = v[5].intero();
            if (!v[6].decimale().zero())
                s.importoImposto = v[6].decimale();
            s.codSpesa = v[7].testo();
            s.numeroLdv = v[8].testo();
            b.spedizioni.push_back(std::move(s));
        }
    });
}

// Rows, notes per second and load of one run, for the summary.
struct Misura {
    qint64 note = 0;
    qint64 righeFat = 0;
    double caricoInizio = 0;
};
std::map<std::string, Misura> misure;

void conta(benchmark::State &state, const std::string &nome, qint64 note, qint64 righe, double caricoInizio)
{
    state.SetItemsProcessed(state.iterations() * note);
    state.counters["righe_Fat"] = double(righe);
    state.counters["carico"] = caricoInizio;
    misure[nome] = {note, righe, caricoInizio};
}

qint64 righeFat(Banco *b)
{
    Connessione conn(b->contesto.PercorsoDatabase);
    return conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabellaFat)).intero();
}

// A `Dati` run over the first `note` shipments.
void prezzaDati(benchmark::State &state, Banco *b, qint64 note, const std::string &nome)
{
    const std::vector<SpedizioneDaPrezzare> spedizioni(b->spedizioni.begin(), b->spedizioni.begin() + note);
    qint64 righe = 0;
    const double c = carico();
    for (auto _ : state) {
        cImportoFattura m(b->contesto);
        m.GeneraImporto(spedizioni);
        state.PauseTiming();
        righe = righeFat(b);
        state.ResumeTiming();
        benchmark::DoNotOptimize(m.OttieniValore());
    }
    conta(state, nome, note, righe, c);
}

// A `strSql` run over the notes numbered 1 to `note`.
void prezzaStringaSql(benchmark::State &state, Banco *b, qint64 note, const std::string &nome)
{
    qint64 righe = 0;
    const double c = carico();
    for (auto _ : state) {
        cImportoFattura m(b->contesto);
        m.setStringaSQL(QStringLiteral("SELECT %1 FROM letve00f l "
                                       "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE "
                                       "AND f.FALCOD = 'C' "
                                       "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE "
                                       "AND z.TZTIPF = 'C' AND z.TZZONA = l.LELIN1 "
                                       "WHERE l.LEANLV = ? AND l.LENRLV <= ? "
                                       "ORDER BY l.LEDTLV, l.LENRLV, z.TZFILI, z.TZPAGI")
                            .arg(cImportoFattura::ColonneSorgente()),
                        {2024, note});
        m.GeneraImporto(cImportoFattura::strSql);
        state.PauseTiming();
        righe = righeFat(b);
        state.ResumeTiming();
        benchmark::DoNotOptimize(m.OttieniValore());
    }
    conta(state, nome, note, righe, c);
}

// One shipment per run through the text properties, on a new engine each time as
// the entry window does (connection included), or on one engine kept.
void prezzaUnaNota(benchmark::State &state, Banco *b, bool motoreNuovo)
{
    size_t i = 0;
    std::unique_ptr<cImportoFattura> tenuto;
    for (auto _ : state) {
        const SpedizioneDaPrezzare &s = b->spedizioni[i++ % b->spedizioni.size()];
        std::unique_ptr<cImportoFattura> nuovo;
        if (motoreNuovo || !tenuto)
            (motoreNuovo ? nuovo : tenuto) = std::make_unique<cImportoFattura>(b->contesto);
        cImportoFattura &m = motoreNuovo ? *nuovo : *tenuto;
        m.setCodiceCliente(s.codiceCliente);
        m.setCodTariffa(s.codTariffa);
        m.setLinea(s.linea);
        m.setPeso(s.peso.testoItaliano(-1, false));
        m.setVolume(s.volume.testoItaliano(-1, false));
        m.setColli(QString::number(s.colli));
        m.setImpSpediz(QStringLiteral("0"));
        m.setCodSpeseVarie(s.codSpesa);
        m.GeneraImporto(cImportoFattura::Dati);
        benchmark::DoNotOptimize(m.OttieniValore());
    }
    state.SetItemsProcessed(state.iterations());
}

// The rules alone on the demo tariff of client 1 (zone 001), one note per step:
// taxable weight, band, extra charge, VAT and both commissions.
void regolePure(benchmark::State &state)
{
    using namespace RegoleImporto;
    CondizioniPeso peso{10, 10, Decimale(250)};
    PaginaTariffa pagina;
    pagina.fasceFisse = 2;
    const std::pair<qint64, int> fasce[] = {{50, 10}, {100, 15}, {200, 12}, {FasciaAperta, 9}};
    for (size_t k = 0; k < std::size(fasce); ++k)
        pagina.fasce[k] = Fascia{fasce[k].first, Decimale(fasce[k].second), 0};
    const CondizioniProvvigione contrassegno{Decimale(2), Decimale(5), Decimale(50)};
    const CondizioniProvvigione porto{Decimale(3), Decimale(3), Decimale(30)};
    const Decimale diritto = *Decimale::daTesto(u"2.5");
    qint64 n = 0;
    for (auto _ : state) {
        ++n;
        const Merce merce{Decimale::daIntero(1 + (n * 37) % 3000), Decimale::daUnita((n % 7) * 125000)};
        qint64 limite = 0;
        const EsitoTariffa e = CalcoloTariffa(pagina, merce, peso, CalcoloPeso(merce, peso), limite);
        const Decimale servizio = ImportoSpesa(TipoSpesa::Quintale, Decimale(2), e.nolo, e.peso);
        const Decimale iva = CalcoloIva(e.nolo + servizio + diritto, Decimale(22), 2);
        const Decimale provv = CalcoloProvvigione(Decimale(500), contrassegno, Massimo::SoloSePositivo, 2);
        const Decimale provvPorto = CalcoloProvvigione(Decimale(80), porto, Massimo::SoloSePositivo, 2);
        benchmark::DoNotOptimize(Colonna2(e.nolo) + iva + provv + provvPorto);
    }
    state.SetItemsProcessed(state.iterations());
}

class Raccolta : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const auto it = r.counters.find("items_per_second");
                if (it != r.counters.end())
                    notePerSecondo[r.run_name.function_name] = it->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> notePerSecondo;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Sistema::impostaNomeComputer(QStringLiteral("BANCO"));
    Sistema::impostaOggi(QDate(2024, 3, 29));

    Banco banco;
    banco.db = std::make_unique<DatabaseDiProva>(true);
    // The server sorts a million-note selection before its first reply: wait for it.
    banco.contesto.PercorsoDatabase = TempiAttesa{5, 600, 600}.applica(banco.db->stringaConnessione());
    semina(banco);

    benchmark::RegisterBenchmark("RegolePure", regolePure)->Unit(benchmark::kNanosecond);
    for (const qint64 note : {qint64(100000), qint64(NoteTotali)}) {
        const std::string quante = note == 100000 ? "CentomilaNote" : "UnMilioneNote";
        benchmark::RegisterBenchmark(("Dati" + quante).c_str(), prezzaDati, &banco, note, "Dati" + quante)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StringaSql" + quante).c_str(), prezzaStringaSql, &banco, note,
                                     "StringaSql" + quante)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("DatiUnaNotaPerMotore", prezzaUnaNota, &banco, true)
        ->Iterations(NoteSingole)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DatiUnaNotaStessoMotore", prezzaUnaNota, &banco, false)
        ->Iterations(NoteSingole)->UseRealTime()->Unit(benchmark::kMicrosecond);

    Raccolta raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);

    std::printf("\n%-44s %12s %12s %8s\n", "", "note/s", "righe Fat", "carico");
    for (const auto &[nome, valore] : raccolta.notePerSecondo) {
        const auto m = misure.find(nome);
        if (m != misure.end())
            std::printf("%-44s %12.0f %12lld %8.2f\n", nome.c_str(), valore, (long long)m->second.righeFat,
                        m->second.caricoInizio);
        else
            std::printf("%-44s %12.0f\n", nome.c_str(), valore);
    }
    benchmark::Shutdown();
    return 0;
}
