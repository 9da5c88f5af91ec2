#include "EventiReport.h"

#include "Errore.h"
#include "ReportABande.h"
#include "ServizioStampa.h"
#include "ui/Messaggi.h"

#include <memory>

namespace EventiReport {

void mostraErrore(const Errore &errore, const QString &titolo)
{
    Messaggi::mostra(nullptr, QStringLiteral("Error #%1\n%2").arg(errore.numero()).arg(errore.descrizione()), titolo,
                     Messaggi::Icona::Critica);
}

std::function<bool(int)> domandaDurata(const QString &titolo)
{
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
        mostraErrore(e, titolo);
        return false;
    }
}

} // namespace EventiReport
