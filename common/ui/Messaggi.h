#pragma once

#include <QString>
#include <optional>

class QWidget;

// Every message box and Yes/No question of the suite goes through
// Messaggi::mostra. The installed service decides how it is shown: the
// production one opens a QMessageBox with Italian buttons; tests install a
// scripted one that records the message and answers from a queue.
namespace Messaggi {

enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };

enum class Pulsanti { OK, OKAnnulla, SiNo, SiNoAnnulla, RiprovaAnnulla, InterrompiRiprovaIgnora };

enum class Risposta { OK, Annulla, Si, No, Riprova, Interrompi, Ignora };

struct Messaggio {
    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::OK;
    // Button that Enter presses; the first one of the set when not given.
    std::optional<Risposta> predefinito;
};

class Servizio
{
public:
    virtual ~Servizio() = default;
    virtual Risposta mostra(QWidget *padre, const Messaggio &messaggio) = 0;
};

// Shows the message through the installed service and returns the button pressed.
Risposta mostra(QWidget *padre, const Messaggio &messaggio);
Risposta mostra(QWidget *padre, const QString &testo, const QString &titolo,
                Icona icona = Icona::Nessuna, Pulsanti pulsanti = Pulsanti::OK,
                std::optional<Risposta> predefinito = std::nullopt);

// Installs a service (not owned) in place of the current one and returns the
// previous; nullptr restores the production service.
Servizio *installa(Servizio *servizio);

// Italian caption of a button ("Sì", "No", "Annulla", "OK", ...).
QString testoPulsante(Risposta r);
// "Sì"/"No"/... of a set, in the order they appear.
QList<Risposta> risposte(Pulsanti p);

} // namespace Messaggi
