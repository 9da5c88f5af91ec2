#pragma once

#include "ui/Messaggi.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Scripted message service for a test, installed for the object's lifetime.
// Each message shown is recorded and answered from the queue; a message with
// no answer queued, or with a text other than the one expected, fails the
// test; answers left unused when the object goes fail it too.
//
//     MessaggiAttesi messaggi;
//     messaggi.attendi("Codice cliente inesistente");          // answered OK
//     messaggi.attendi("Vuoi salvare?", Messaggi::Risposta::No);
//     ... drive the window ...
//     EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
class MessaggiAttesi : public Messaggi::Servizio
{
public:
    MessaggiAttesi();
    ~MessaggiAttesi() override;
    MessaggiAttesi(const MessaggiAttesi &) = delete;
    MessaggiAttesi &operator=(const MessaggiAttesi &) = delete;

    // Next message: any text, answered with `risposta`.
    MessaggiAttesi &rispondi(Messaggi::Risposta risposta = Messaggi::Risposta::OK);
    // The same, running `durante` while the message is up.
    MessaggiAttesi &rispondi(Messaggi::Risposta risposta, std::function<void()> durante);
    // Next message: exactly this text, answered with `risposta`.
    MessaggiAttesi &attendi(const QString &testo, Messaggi::Risposta risposta = Messaggi::Risposta::OK);
    // The same, running `durante` while the message is up (to look at the window then).
    MessaggiAttesi &attendi(const QString &testo, Messaggi::Risposta risposta, std::function<void()> durante);

    const std::vector<Messaggi::Messaggio> &ricevuti() const { return m_ricevuti; }
    int conteggio() const { return int(m_ricevuti.size()); }
    QStringList testi() const;
    // The last message shown (fails the test when none was).
    const Messaggi::Messaggio &ultimo() const;
    // Answers queued and not yet used.
    int inAttesa() const { return int(m_coda.size()); }

    Messaggi::Risposta mostra(QWidget *padre, const Messaggi::Messaggio &messaggio) override;

private:
    struct Atteso {
        std::optional<QString> testo;
        Messaggi::Risposta risposta;
        std::function<void()> durante;
    };
    std::deque<Atteso> m_coda;
    std::vector<Messaggi::Messaggio> m_ricevuti;
    Messaggi::Servizio *m_precedente;
};
