#pragma once

#include "ContestoLibreria.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One worker process, as seen from inside it: the company's connection string
// and settings file read from standard input (never from the command line, which
// `ps` shows), its own arguments, and the lines it exchanges with its starter.
class Lavoratore
{
public:
    ContestoLibreria contesto;
    QStringList argomenti;

    // Says "pronto" and waits for "via"; false when something else comes.
    bool pronto();
    // One line on standard output, sent at once.
    void scrivi(const QString &riga);
    // True once the starter has said "basta" or closed the input; never waits.
    bool basta();

private:
    friend class ProcessiLavoratori;
    static QByteArray leggiRiga();
    bool m_basta = false;
};

// Copies of the running program started again as workers, for tests and
// benchmarks that load the server from many processes at once. A program
// registers each kind of work by name, and its main() hands over to
// `eseguiSeLavoratore` before anything else: started with `--lavoratore NOME
// ARGOMENTI...` it runs the work NOME and exits.
class ProcessiLavoratori
{
public:
    using Lavoro = std::function<int(Lavoratore &)>;

    // Registers the work `nome` of this program's workers (from a static initialiser).
    static bool registra(const QString &nome, Lavoro lavoro);
    // When this process was started as a worker, runs its work and returns its exit code.
    static std::optional<int> eseguiSeLavoratore(const QStringList &argomentiProgramma);

    ProcessiLavoratori() = default;
    // Workers still running are killed.
    ~ProcessiLavoratori();
    ProcessiLavoratori(const ProcessiLavoratori &) = delete;
    ProcessiLavoratori &operator=(const ProcessiLavoratori &) = delete;

    // Starts one more worker doing the work `nome` on the company of `contesto`.
    void avvia(const QString &nome, const ContestoLibreria &contesto, const QStringList &argomenti = {});
    int quanti() const { return int(m_processi.size()); }

    // Waits until every worker has said "pronto".
    void pronti();
    // Tells every worker "via".
    void via();
    // The next line of worker `i`, waiting at most `attesa` ms; throws when none comes.
    QString riga(int i, int attesa = 120000);
    // Reads what the workers write for `durata` ms, so that none waits on a full pipe.
    void raccogli(int durata);
    // Tells every worker "basta", waits at most `attesa` ms for all to end and
    // returns the lines each wrote that were not read yet; throws when one does
    // not end or ends with an error.
    std::vector<QStringList> basta(int attesa);

private:
    struct Processo {
        std::unique_ptr<QProcess> processo;
        QByteArray letto;  // output not yet returned as lines
    };
    void leggi(Processo &p);
    std::optional<QString> rigaPronta(Processo &p);

    std::vector<Processo> m_processi;
};
