// The total invoice run against a real server: one client's 10 000 and 100 000
// notes of a year, one in ten with a held-goods charge, issued from loading to
// commit (no print); and the full-load run over 100 000 movements on travel
// sheets of ten, every other sheet priced, one movement in ten with a
// held-goods charge. Prints notes (movements) per second, the invoice's lines
// and the machine's load when the run started.

#include "ArchivioLdv.h"
#include "CorsaFattura.h"

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "SupportoBanchi.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/TempiAttesa.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using banchi::carico;

struct Banco {
    std::unique_ptr<DatabaseDiProva> db;
    ContestoLibreria contesto;
};

// `note` notes of client 1, carriage paid, with their terms and zone tariff, a
// held-goods record for one note in ten; nothing invoiced, the counter at 0.
void semina(Banco &b, int note)
{
    Connessione conn(b.contesto.PercorsoDatabase);
    for (const char *t : {"letve00f", "giace00f", "tabzo00f", "tabfatturazione"})
        conn.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    banchi::riempiArchivioNote(conn, note, 2024, QDate(2024, 12, 31));
    conn.esegui(QStringLiteral("UPDATE letve00f SET LECODI = 1, LEPORT = '1', LERFGI = IF(LENRLV % 10 = 0, LENRLV, 0), "
                               "LEANGI = IF(LENRLV % 10 = 0, 2024, 0)"));
    conn.esegui(QStringLiteral("INSERT INTO giace00f (GINRGI, GIANGI, GIFILI, GINRLV, GIANLV, GICODI, GIDTGI, GIGGSO, "
                               "GIIMGI, FissoGiacenza) SELECT LENRLV, 2024, '01', LENRLV, 2024, 1, LEDTLV, 30, 40, 6 "
                               "FROM letve00f WHERE LERFGI <> 0"));
    conn.esegui(QStringLiteral("INSERT IGNORE INTO clien (Codice, RagioneSociale) VALUES (1, 'CLIENTE 1')"));
    conn.esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FAARRO, FADIRF, "
                               "FAIVA, FACODP, FAPRCO, FAQTMI, FAPRPA, FAQMIP) "
                               "VALUES ('C', 1, '', 'BANCO', 'P', 10, 1.5, 22, 'RD', 1.5, 15, 2, 0.5)"));
    for (const char *linea : {"001", "002", "003"})
        conn.esegui(QStringLiteral("INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA, TZPAGI, TZCMPE, TZFAS, "
                                   "TZPES1, TZTAR1, TZPES2, TZTAR2) VALUES ('C', 1, '01', ?, 1, '', 1, 100, 12, 99999, 8)"),
                    {QString::fromLatin1(linea)});
    conn.esegui(QStringLiteral("UPDATE ekolvexfzn_tabge00f SET UltimoNumFattura = 0"));
    conn.interroga(QStringLiteral("ANALYZE TABLE letve00f, giace00f"));
}

// `movimenti` movements of client 1 (the notes of `semina`, moved), ten to a
// sheet, every other sheet priced 300,00; the held-goods records on them.
void seminaCarichi(Banco &b, int movimenti)
{
    semina(b, movimenti);
    Connessione conn(b.contesto.PercorsoDatabase);
    for (const char *t : {"coll_foglio_movimenti", "vetlinee", "movfviaggio", "foglioviaggio"})
        conn.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    const QString colonne = ArchivioLdv::elencoColonne();
    conn.esegui(QStringLiteral("INSERT INTO movfviaggio (%1) SELECT %1 FROM letve00f").arg(colonne));
    conn.esegui(QStringLiteral("DELETE FROM letve00f"));
    conn.esegui(QStringLiteral("INSERT INTO foglioviaggio (IdBorderau, Nbord, DataBord, costo) "
                               "SELECT seq, seq, '2024-12-31', IF(seq % 2 = 0, 300, 0) FROM seq_1_to_%1")
                    .arg((movimenti + 9) / 10));
    conn.esegui(QStringLiteral("INSERT INTO coll_foglio_movimenti (foglio, ldv, anno) "
                               "SELECT (LENRLV - 1) DIV 10 + 1, LENRLV, LEANLV FROM movfviaggio"));
    conn.interroga(QStringLiteral("ANALYZE TABLE movfviaggio, foglioviaggio, coll_foglio_movimenti"));
}

// An issued run of kind `tipo` over `documenti` notes or movements sown by `seminaDocumenti`.
void emetti(benchmark::State &state, Banco *b, int documenti, void (*seminaDocumenti)(Banco &, int),
            const fatturazione::TipoCorsa *tipo)
{
    qint64 righe = 0;
    const double c = carico();
    for (auto _ : state) {
        state.PauseTiming();
        seminaDocumenti(*b, documenti);
        state.ResumeTiming();
        fatturazione::CorsaFattura corsa(b->contesto.connessioni(), [] { return false; }, *tipo);
        righe = corsa.esegui({.cliente = 1, .dal = QDate(2024, 1, 1), .al = QDate(2024, 12, 31), .emissione = true})
                    .righe;
    }
    state.SetItemsProcessed(state.iterations() * documenti);
    state.counters["righe_Fat"] = double(righe);
    state.counters["carico"] = c;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Sistema::impostaNomeComputer(QStringLiteral("BANCO"));
    Sistema::impostaOggi(QDate(2025, 1, 10));

    Banco banco;
    banco.db = std::make_unique<DatabaseDiProva>(true);
    banco.contesto.PercorsoDatabase = TempiAttesa{5, 600, 600}.applica(banco.db->stringaConnessione());

    for (const int note : {10000, 100000})
        benchmark::RegisterBenchmark(("EmissioneTotale" + std::to_string(note) + "Note").c_str(), emetti, &banco, note,
                                     semina, &fatturazione::TipoCorsa::Totale)
            ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmissioneCarichi100000Movimenti", emetti, &banco, 100000, seminaCarichi,
                                 &fatturazione::TipoCorsa::CarichiInteri)
        ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
