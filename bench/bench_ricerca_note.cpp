// The list of "Ricerca spedizioni" on an archive of 1 000 000 notes (three
// years, ten users, a big client holding a tenth of the notes and a thousand
// small ones), for the big client and a small one: from the first day, from a
// month before a day with notes, and on that day; each the median of 5 warm
// runs (one run before them), with the rows listed. The time is the read of
// the whole list into a record set, as the window fills its grid from it.

#include "aiuto_archivio_note.h"

#include "DatabaseDiProva.h"
#include "SupportoBanchi.h"
#include "fogli/NoteCliente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace spedizioni;

namespace {

constexpr qint64 Note = 1000000;
constexpr qint64 NotePerBlocco = 100000;

void cerca(benchmark::State &state, Connessione *conn, FiltroNoteCliente filtro)
{
    banchi::misura(state, "righe", [&] { return noteCliente(*conn, filtro).conteggio(); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using namespace archivio_note;

    DatabaseDiProva db;
    const auto conn = db.connetti();
    QElapsedTimer tempo;
    tempo.start();
    for (qint64 primo = 1; primo <= Note; primo += NotePerBlocco)
        genera(*conn, primo, NotePerBlocco, Note);
    conn->interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    std::printf("archivio: %lld note generate in %.1f s; buffer pool del server: %lld MB\n",
                static_cast<long long>(Note), double(tempo.elapsed()) / 1000,
                static_cast<long long>(
                    conn->scalare(QStringLiteral("SELECT @@innodb_buffer_pool_size DIV 1048576")).intero()));

    const QDate giorno = giornoConNote(Note);
    const std::pair<const char *, qint64> clienti[] = {{"grande", ClienteGrande}, {"piccolo", 7}};
    for (const auto &[nome, cliente] : clienti) {
        const std::pair<const char *, FiltroNoteCliente> casi[] = {
            {"dal_primo_giorno", {utente(0), cliente, PrimoGiorno, true, {}}},
            {"un_mese", {utente(0), cliente, giorno.addMonths(-1), true, {}}},
            {"un_giorno", {utente(0), cliente, giorno, false, {}}},
        };
        for (const auto &[periodo, filtro] : casi)
            banchi::cinqueMisure(benchmark::RegisterBenchmark(QStringLiteral("RicercaSpedizioni/cliente_%1/%2")
                                                                  .arg(QLatin1String(nome), QLatin1String(periodo))
                                                                  .toStdString()
                                                                  .c_str(),
                                                              cerca, conn.get(), filtro));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
