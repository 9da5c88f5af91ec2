/*
 * Runs a preview or a print and turns a thrown Errore into a message and a false result. Before a
 * message appears, the innermost living series is asked whether it has shown the same failure.
 * Series are linked through one file-wide pointer that the constructor sets and the destructor
 * restores, so nested series must end in reverse order of creation.
 */
#include "EventiReport.h"

#include "Errore.h"
#include "ReportABande.h"
#include "ServizioStampa.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"

#include <memory>
#include <utility>

namespace EventiReport {

namespace {

SerieDiStampe *serieAttiva = nullptr;

} // namespace

SerieDiStampe::SerieDiStampe() : m_precedente(std::exchange(serieAttiva, this))
{
}

SerieDiStampe::~SerieDiStampe()
{
    serieAttiva = m_precedente;
}

bool SerieDiStampe::daMostrare(const Errore &errore)
{
    if (!serieAttiva)
        return true;
    // Number and description form one key, so the same text under another number counts as a new
    // failure.
    const QString chiave = QString::number(errore.numero()) + u' ' + errore.descrizione();
    if (serieAttiva->m_mostrati.contains(chiave))
        return false;
    serieAttiva->m_mostrati << chiave;
    return true;
}

void mostraErrore(const Errore &errore, const QString &titolo)
{
    if (!SerieDiStampe::daMostrare(errore))
        return;
    ConfineErrori::segnala(nullptr, QStringLiteral("Stampa \"%1\"").arg(titolo), errore,
                           QStringLiteral("Error #%1\n%2").arg(errore.numero()).arg(errore.descrizione()), titolo,
                           Messaggi::Icona::Critica);
}

std::function<bool(int)> domandaDurata(const QString &titolo)
{
    // Shared because copying a std::function copies its lambda: the copies must go on with one
    // count.
    auto avviso = std::make_shared<AvvisoDurata>();
    return [avviso, titolo](int secondi) {
        if (!avviso->daChiedere(secondi))
            return false;
        const QString testo = QStringLiteral("Sono trascorsi circa %1 secondi dall'inizio dell'operazione di stampa\n"
                                             "Annullare l'operazione?")
                                  .arg(secondi);
        return Messaggi::mostra(nullptr, testo, titolo, Messaggi::Icona::Esclamazione, Messaggi::Pulsanti::SiNo)
               == Messaggi::Risposta::Si;
    };
}

bool esegui(const Pagine::Documento &documento, bool anteprima, const QString &stampante, const QString &titolo)
{
    try {
        if (anteprima)
            ServizioStampa::anteprima(documento);
        else
            ServizioStampa::stampa(documento, stampante);
        return true;
    } catch (const Errore &e) {
        // Exceptions that are not an Errore pass on to the caller.
        mostraErrore(e, titolo);
        return false;
    }
}

} // namespace EventiReport
