#pragma once

// What several benchmarks share: the machine's load, the timing of a run, and
// a note archive and travel sheets of any size written by the server itself.

#include "db/Connessione.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace banchi {

// Times `esegui` alone in each iteration, after one run outside the times, and
// keeps what its last run returned in the counter `contatore`.
template<class F> void misura(benchmark::State &state, const char *contatore, F esegui)
{
    double risultato = esegui();
    for (auto _ : state) {
        QElapsedTimer tempo;
        tempo.start();
        risultato = esegui();
        state.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
    }
    state.counters[contatore] = risultato;
}

// Five runs of one timed iteration each, reported only as their mean, median
// and spread, in milliseconds.
inline benchmark::internal::Benchmark *cinqueMisure(benchmark::internal::Benchmark *b)
{
    return b->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The machine's load over the last minute (/proc/loadavg).
inline double carico()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readLine().split(' ').value(0).toDouble() : -1;
}

// Fills the empty archive with `note` notes of branch 01, numbered 1..note in
// `anno`, dated from its first day to `ultimoGiorno` in the order of their
// numbers, for 300 clients and their consignees, three lines, weights and
// amounts; the counter is left at the last number. Written by statements of
// 50 000 notes from a number sequence, each well within the server's reply time.
inline void riempiArchivioNote(Connessione &conn, int note, int anno, const QDate &ultimoGiorno)
{
    const int giorni = std::max(1, int(QDate(anno, 1, 1).daysTo(ultimoGiorno)));
    for (int primo = 1; primo <= note; primo += 50000) {
        conn.esegui(QStringLiteral(
                        "INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, LELOCD, LEPROD, "
                        "LEDESO, LERIFE, LERIFD, LELIN1, LECOLL, LEPESO, LEVOLU, LEIMSP, LECDS1, LECNSS, LETOIM, "
                        "LEPORT, LENOTE) "
                        "SELECT '01', seq, ?, 1 + seq % 300, MAKEDATE(?, 1) + INTERVAL (seq * ? DIV ?) DAY, "
                        "ELT(1 + seq % 5, 'MROSSI', 'LBIANCHI', 'GVERDI', 'ANERI', 'BANCO'), "
                        "CONCAT('DESTINATARIO ', seq % 5000), ELT(1 + seq % 4, 'ROMA', 'MILANO', 'NAPOLI', 'FORLÌ'), "
                        "'RM', CONCAT('CLIENTE ', seq % 300), CONCAT('DDT ', seq), MAKEDATE(?, 1), "
                        "ELT(1 + seq % 3, '001', '002', '003'), 1 + seq % 10, 1 + (seq * 37) % 3000, (seq % 7) * 0.125, "
                        "IF(seq % 50 = 0, 120, 0), ELT(1 + seq % 4, 'CON', 'SCA', 'ASS', ''), IF(seq % 5 = 0, 500, 0), "
                        "IF(seq % 3 = 0, 80, 0), 1 + seq % 2, '' FROM seq_%1_to_%2")
                        .arg(primo)
                        .arg(std::min(primo + 49999, note)),
                    {anno, anno, giorni, note, anno});
    }
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumLDV = ?"), {note});
    // The key statistics of a server that has been running on its archive.
    conn.interroga(QStringLiteral("ANALYZE TABLE letve00f"));
}

// Fills the empty sheet tables with `fogli` sheets numbered 1..fogli, ten a day
// from 2020 on, on 1 000 tractors and 500 trailers; each with
// `movimentiPerFoglio` movements of branch 01 dated on its sheet's day, their
// kilometres, their arrival the next day and their links.
inline void riempiFogliViaggio(Connessione &conn, int fogli, int movimentiPerFoglio)
{
    const int movimenti = fogli * movimentiPerFoglio;
    conn.esegui(QStringLiteral("INSERT INTO foglioviaggio (IdBorderau, Nbord, DataBord, targaMotrice, TargaRimorchio, "
                               "Autista) SELECT seq, seq, '2020-01-01' + INTERVAL (seq DIV 10) DAY, "
                               "CONCAT('AB', LPAD(seq % 1000, 3, '0'), 'CD'), CONCAT('RM', seq % 500), 'AUTISTA' "
                               "FROM seq_1_to_%1")
                    .arg(fogli));
    conn.esegui(QStringLiteral("INSERT INTO movfviaggio (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDESO, LELOCO, "
                               "LEDEST, LELOCD, LEPROD, LELIN1, LECOLL, LEPESO, Km, LEDTCO) "
                               "SELECT '01', seq, 2020, 1 + seq % 300, '2020-01-01' + INTERVAL (seq DIV %2) DAY, "
                               "CONCAT('MITTENTE ', seq % 300), 'MILANO', CONCAT('DESTINATARIO ', seq % 5000), "
                               "ELT(1 + seq % 3, 'ROMA', 'NAPOLI', 'TORINO'), ELT(1 + seq % 3, 'RM', 'NA', 'TO'), "
                               "'RM', 1 + seq % 10, 100, 50 + seq % 400, '2020-01-02' + INTERVAL (seq DIV %2) DAY "
                               "FROM seq_1_to_%1")
                    .arg(movimenti)
                    .arg(10 * movimentiPerFoglio));
    conn.esegui(QStringLiteral("INSERT INTO coll_foglio_movimenti (foglio, ldv, anno) "
                               "SELECT 1 + (seq - 1) DIV %1, seq, 2020 FROM seq_1_to_%2")
                    .arg(movimentiPerFoglio)
                    .arg(movimenti));
    for (const char *tabella : {"foglioviaggio", "movfviaggio", "coll_foglio_movimenti"})
        conn.interroga(QStringLiteral("ANALYZE TABLE %1").arg(QLatin1String(tabella)));
}

} // namespace banchi
