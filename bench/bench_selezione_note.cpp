// The note-change search dialogs on an archive of 200 000 notes: the first list
// of the search by number (every note of the archive) and the reference filter
// of the search by client and reference, for the big client (a tenth of the
// notes) and a small one. For each: the query read into a record set, and the
// grid's model filled from it; the median of 5 warm runs (one run before them),
// with the rows listed.

#include "aiuto_archivio_note.h"

#include "DatabaseDiProva.h"
#include "SupportoBanchi.h"
#include "ui/ModelloRecordset.h"
#include "variazione/SelezioniLdv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace spedizioni;

namespace {

constexpr qint64 Note = 200000;
constexpr qint64 NotePerBlocco = 100000;

Recordset leggi(Connessione &conn, const SelezioniLdv::Interrogazione &q)
{
    return conn.preparata(q.sql).interroga(q.parametri);
}

void interrogazione(benchmark::State &state, Connessione *conn, SelezioniLdv::Interrogazione q)
{
    banchi::misura(state, "righe", [&] { return leggi(*conn, q).conteggio(); });
}

void modello(benchmark::State &state, Connessione *conn, SelezioniLdv::Interrogazione q, SelezioniLdv::Preset preset)
{
    const Recordset rs = leggi(*conn, q);
    ModelloRecordset m;
    for (auto _ : state) {
        Recordset copia = rs;
        QElapsedTimer tempo;
        tempo.start();
        m.impostaRecordset(std::move(copia));
        m.impostaCampi(SelezioniLdv::elenco(preset).colonne);
        state.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
    }
    state.counters["righe"] = m.rowCount();
}

void registra(const QString &nome, Connessione *conn, const SelezioniLdv::Interrogazione &q, SelezioniLdv::Preset preset)
{
    banchi::cinqueMisure(benchmark::RegisterBenchmark(
        (nome + QStringLiteral("/interrogazione")).toStdString().c_str(), interrogazione, conn, q));
    banchi::cinqueMisure(benchmark::RegisterBenchmark((nome + QStringLiteral("/modello")).toStdString().c_str(),
                                                      modello, conn, q, preset));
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
    // Every note gets a reference of its own, as the clerks type them.
    conn->esegui(QStringLiteral("UPDATE letve00f SET LERIFE = CONCAT('DDT ', LENRLV)"));
    conn->interroga(QStringLiteral("ANALYZE TABLE letve00f"));
    std::printf("archivio: %lld note generate in %.1f s\n", static_cast<long long>(Note),
                double(tempo.elapsed()) / 1000);

    using namespace SelezioniLdv;
    registra(QStringLiteral("SelezioneRicLDV/primo_elenco"), conn.get(), primo(Ldv, QStringLiteral("01"), {}), Ldv);
    const std::pair<const char *, qint64> clienti[] = {{"grande", ClienteGrande}, {"piccolo", 7}};
    for (const auto &[nome, cliente] : clienti)
        registra(QStringLiteral("Selezione/riferimento/cliente_%1").arg(QLatin1String(nome)), conn.get(),
                 filtrato(ClienteRiferimento, QStringLiteral("01"), QString::number(cliente),
                          {.valore = QStringLiteral("DDT 5")}),
                 ClienteRiferimento);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
