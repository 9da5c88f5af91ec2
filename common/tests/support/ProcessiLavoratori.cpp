/*
 * Runs copies of the current executable as workers and talks to them in lines over their standard
 * input and output. The starter calls avvia for each worker, then pronti and via to release them
 * together, reads with riga or raccogli, and ends with basta. In the child, eseguiSeLavoratore
 * reads the context and runs the registered work, which answers the handshake through Lavoratore.
 * Output is buffered per worker until a line is complete.
 */
#include "ProcessiLavoratori.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdio>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

const QString OpzioneLavoratore = QStringLiteral("--lavoratore");

std::map<QString, ProcessiLavoratori::Lavoro> &lavori()
{
    // A local static exists from the first call, so registrations from static initialisers work in
    // whatever order the files are initialised.
    static std::map<QString, ProcessiLavoratori::Lavoro> l;
    return l;
}

} // namespace

// Byte by byte, so that nothing beyond the line is taken from the input.
QByteArray Lavoratore::leggiRiga()
{
    QByteArray riga;
    char c;
    // Also stops at end of input, returning what came so far. Reading past the line would hide
    // bytes from the poll in basta().
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        riga.append(c);
    return riga;
}

bool Lavoratore::pronto()
{
    scrivi(QStringLiteral("pronto"));
    return leggiRiga() == "via";
}

void Lavoratore::scrivi(const QString &riga)
{
    const QByteArray testo = riga.toUtf8() + '\n';
    std::fwrite(testo.constData(), 1, size_t(testo.size()), stdout);
    // Output to a pipe is block buffered, so without the flush the starter would wait for a line
    // still held here.
    std::fflush(stdout);
}

bool Lavoratore::basta()
{
    // The timeout is zero and the waiting bytes are not read, so whatever is pending counts as a
    // stop. Call it only after pronto() has consumed "via".
    pollfd ingresso{STDIN_FILENO, POLLIN, 0};
    if (!m_basta && ::poll(&ingresso, 1, 0) > 0)
        m_basta = true;  // "basta", or the input closed
    return m_basta;
}

bool ProcessiLavoratori::registra(const QString &nome, Lavoro lavoro)
{
    // A name already taken keeps its first work, and the result is false.
    return lavori().emplace(nome, std::move(lavoro)).second;
}

std::optional<int> ProcessiLavoratori::eseguiSeLavoratore(const QStringList &argomentiProgramma)
{
    // With the arguments "prog --lavoratore carico 5" the work is "carico" and its own arguments
    // are just "5".
    if (argomentiProgramma.size() < 3 || argomentiProgramma[1] != OpzioneLavoratore)
        return std::nullopt;
    const auto lavoro = lavori().find(argomentiProgramma[2]);
    if (lavoro == lavori().end())
        return 2;
    Lavoratore l;
    // The order matches what avvia writes: connection string, then settings file.
    l.contesto.PercorsoDatabase = QString::fromUtf8(Lavoratore::leggiRiga());
    l.contesto.PercorsoFileIni = QString::fromUtf8(Lavoratore::leggiRiga());
    l.argomenti = argomentiProgramma.mid(3);
    return lavoro->second(l);
}

ProcessiLavoratori::~ProcessiLavoratori()
{
    for (Processo &p : m_processi)
        if (p.processo->state() != QProcess::NotRunning) {
            p.processo->kill();
            // Gives the killed process up to five seconds to be collected before its QProcess is
            // destroyed.
            p.processo->waitForFinished(5000);
        }
}

void ProcessiLavoratori::avvia(const QString &nome, const ContestoLibreria &contesto, const QStringList &argomenti)
{
    auto p = std::make_unique<QProcess>();
    // Worker errors go straight to the starter's error output and never mix with the protocol
    // lines.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), QStringList{OpzioneLavoratore, nome} + argomenti);
    if (!p->waitForStarted())
        throw std::runtime_error("un processo lavoratore non parte");
    // Each value takes one line, so neither may contain a line break.
    p->write((contesto.PercorsoDatabase + u'\n' + contesto.PercorsoFileIni + u'\n').toUtf8());
    p->waitForBytesWritten();
    m_processi.push_back({std::move(p), {}});
}

void ProcessiLavoratori::pronti()
{
    for (int i = 0; i < quanti(); ++i)
        if (riga(i) != u"pronto")
            throw std::runtime_error("un processo lavoratore non è partito");
}

void ProcessiLavoratori::via()
{
    for (Processo &p : m_processi) {
        p.processo->write("via\n");
        p.processo->waitForBytesWritten();
    }
}

void ProcessiLavoratori::leggi(Processo &p)
{
    p.letto += p.processo->readAllStandardOutput();
}

std::optional<QString> ProcessiLavoratori::rigaPronta(Processo &p)
{
    const qsizetype fine = p.letto.indexOf('\n');
    if (fine < 0)
        return std::nullopt;
    // Decoding happens on whole lines, so a character split between two reads survives. From
    // "a\nb" this returns "a" and keeps "b" until its line ends.
    const QString riga = QString::fromUtf8(p.letto.left(fine));
    p.letto.remove(0, fine + 1);
    return riga;
}

QString ProcessiLavoratori::riga(int i, int attesa)
{
    Processo &p = m_processi.at(size_t(i));
    const QDeadlineTimer scadenza(attesa);
    for (;;) {
        leggi(p);
        if (const std::optional<QString> r = rigaPronta(p))
            return *r;
        // An ended worker counts as finished only once its remaining output is read, so its last
        // lines are still returned.
        const bool finito = p.processo->state() == QProcess::NotRunning && p.processo->bytesAvailable() == 0;
        if (finito || scadenza.hasExpired())
            throw std::runtime_error("un processo lavoratore non risponde");
        p.processo->waitForReadyRead(int(scadenza.remainingTime()));
    }
}

void ProcessiLavoratori::raccogli(int durata)
{
    const QDeadlineTimer scadenza(durata);
    do {
        for (Processo &p : m_processi) {
            // With 20 silent workers a pass takes about 100 ms, so the call can overrun the
            // duration by one pass.
            p.processo->waitForReadyRead(5);
            leggi(p);
        }
    } while (!scadenza.hasExpired());
}

std::vector<QStringList> ProcessiLavoratori::basta(int attesa)
{
    // All are told to stop before the first is waited for, so they wind down side by side.
    for (Processo &p : m_processi)
        if (p.processo->state() == QProcess::Running) {
            p.processo->write("basta\n");
            p.processo->waitForBytesWritten(1000);
            p.processo->closeWriteChannel();
        }
    // One deadline is shared by all workers, not granted to each.
    const QDeadlineTimer scadenza(attesa);
    std::vector<QStringList> righe;
    for (Processo &p : m_processi) {
        // Read while waiting: a worker with a full pipe would never end.
        while (p.processo->state() != QProcess::NotRunning && !scadenza.hasExpired()) {
            p.processo->waitForFinished(50);
            leggi(p);
        }
        leggi(p);
        if (p.processo->state() != QProcess::NotRunning)
            throw std::runtime_error("un processo lavoratore non è finito");
        if (p.processo->exitStatus() != QProcess::NormalExit || p.processo->exitCode() != 0)
            throw std::runtime_error("un processo lavoratore è finito con un errore");
        QStringList proprie;
        while (const std::optional<QString> r = rigaPronta(p))
            proprie << *r;
        // Entry i belongs to worker i, in starting order; a last line without a line end is left
        // out.
        righe.push_back(proprie);
    }
    return righe;
}
