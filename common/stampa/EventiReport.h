#pragma once

#include "Documento.h"

#include <QString>
#include <QStringList>
#include <functional>

class Errore;

// What the report windows do by themselves while a job runs: a failed job
// shows "Error #", the number, a line break and the description (critical
// icon); a long job asks every 20 seconds whether to cancel.
namespace EventiReport {

// The prints of one command (a note, then its labels) form a series: while
// one lives, a failure already shown is not shown again, so a missing
// printer gives one message, not one per document.
class SerieDiStampe
{
public:
    SerieDiStampe();
    ~SerieDiStampe();
    SerieDiStampe(const SerieDiStampe &) = delete;
    SerieDiStampe &operator=(const SerieDiStampe &) = delete;

    // False when the same failure (number and description) was already shown
    // in the series; otherwise remembers it. Always true outside a series.
    static bool daMostrare(const Errore &errore);

private:
    SerieDiStampe *m_precedente;
    QStringList m_mostrati;
};

void mostraErrore(const Errore &errore, const QString &titolo);

// The duration question for ReportABande::durata, with its own count; Yes cancels.
std::function<bool(int secondi)> domandaDurata(const QString &titolo);

// Shows the document in the modal preview or prints it at once on the
// printer named (empty: the default). A failure of the job is shown as
// above and gives false; true when the job went through.
bool esegui(const Pagine::Documento &documento, bool anteprima, const QString &stampante, const QString &titolo);

} // namespace EventiReport
