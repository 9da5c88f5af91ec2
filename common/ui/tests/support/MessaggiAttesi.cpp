/*
 * Stands in for the message service: rispondi and attendi queue answers, and mostra records each
 * message and takes the next answer in order. The constructor keeps the previous service for the
 * destructor to restore, so nested objects must end in reverse order of creation.
 */
#include "MessaggiAttesi.h"

#include <gtest/gtest.h>

MessaggiAttesi::MessaggiAttesi()
    : m_precedente(Messaggi::installa(this))
{
}

MessaggiAttesi::~MessaggiAttesi()
{
    Messaggi::installa(m_precedente);
    for (const Atteso &a : m_coda)
        ADD_FAILURE() << "messaggio atteso e non mostrato: " << a.testo.value_or(QStringLiteral("(qualsiasi)")).toStdString();
}

MessaggiAttesi &MessaggiAttesi::rispondi(Messaggi::Risposta risposta)
{
    m_coda.push_back(Atteso{std::nullopt, risposta, {}});
    return *this;
}

MessaggiAttesi &MessaggiAttesi::rispondi(Messaggi::Risposta risposta, std::function<void()> durante)
{
    m_coda.push_back(Atteso{std::nullopt, risposta, std::move(durante)});
    return *this;
}

MessaggiAttesi &MessaggiAttesi::attendi(const QString &testo, Messaggi::Risposta risposta)
{
    m_coda.push_back(Atteso{testo, risposta, {}});
    return *this;
}

MessaggiAttesi &MessaggiAttesi::attendi(const QString &testo, Messaggi::Risposta risposta,
                                        std::function<void()> durante)
{
    m_coda.push_back(Atteso{testo, risposta, std::move(durante)});
    return *this;
}

QStringList MessaggiAttesi::testi() const
{
    QStringList t;
    for (const auto &m : m_ricevuti)
        t.append(m.testo);
    return t;
}

const Messaggi::Messaggio &MessaggiAttesi::ultimo() const
{
    // The function returns a reference, so the empty message must outlive the call.
    static const Messaggi::Messaggio nessuno;
    if (m_ricevuti.empty()) {
        ADD_FAILURE() << "nessun messaggio mostrato";
        return nessuno;
    }
    // The reference points into a vector that grows with each message; copy the message before
    // causing another one.
    return m_ricevuti.back();
}

Messaggi::Risposta MessaggiAttesi::mostra(QWidget *, const Messaggi::Messaggio &messaggio)
{
    // Recorded before the checks, so ricevuti and ultimo also hold messages that fail the test.
    m_ricevuti.push_back(messaggio);
    const QList<Messaggi::Risposta> possibili = Messaggi::risposte(messaggio.pulsanti);
    // Without a script the safest answer: the one that cancels.
    const Messaggi::Risposta prudente = possibili.contains(Messaggi::Risposta::Annulla) ? Messaggi::Risposta::Annulla
                                        : possibili.contains(Messaggi::Risposta::No)    ? Messaggi::Risposta::No
                                                                                        : possibili.last();
    if (m_coda.empty()) {
        ADD_FAILURE() << "messaggio inatteso: \"" << messaggio.testo.toStdString() << "\" (titolo \""
                      << messaggio.titolo.toStdString() << "\")";
        return prudente;
    }
    const Atteso a = m_coda.front();
    m_coda.pop_front();
    // A message with the wrong text still uses up its entry, and the next message is compared with
    // the following one.
    if (a.testo && *a.testo != messaggio.testo) {
        ADD_FAILURE() << "messaggio diverso dall'atteso:\n  mostrato: \"" << messaggio.testo.toStdString()
                      << "\"\n  atteso:   \"" << a.testo->toStdString() << "\"";
        return prudente;
    }
    // An answer whose button the message does not have could never come from a user, so it fails
    // the test and the cautious answer is returned.
    if (!possibili.contains(a.risposta)) {
        ADD_FAILURE() << "risposta " << Messaggi::testoPulsante(a.risposta).toStdString()
                      << " non offerta dal messaggio \"" << messaggio.testo.toStdString() << "\"";
        return prudente;
    }
    // The entry is already off the queue here, so a message raised by durante takes the next
    // answer.
    if (a.durante)
        a.durante();
    return a.risposta;
}
