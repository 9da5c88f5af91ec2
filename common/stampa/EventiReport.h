#pragma once

#include "Documento.h"

#include <QString>
#include <functional>

class Errore;

// What the report windows do by themselves while a job runs: a failed job
// shows "Error #", the number, a line break and the description (critical
// icon); a long job asks every 20 seconds whether to cancel.
namespace EventiReport {

void mostraErrore(const Errore &errore, const QString &titolo);

// The duration question for ReportABande::durata, with its own count; Yes cancels.
std::function<bool(int secondi)> domandaDurata(const QString &titolo);

// Shows the document in the modal preview or prints it at once on the
// printer named (empty: the default). A failure of the job is shown as
// above and gives false; true when the job went through.
bool esegui(const Pagine::Documento &documento, bool anteprima, const QString &stampante, const QString &titolo);

} // namespace EventiReport
