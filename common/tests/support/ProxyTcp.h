#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// A loopback TCP proxy in front of the database server, for tests that lose a
// connection at a chosen statement. It forwards both ways and, when asked, cuts
// one client connection right after forwarding the packet that runs a statement
// beginning with a given text (a plain query, or the execution that follows its
// prepare): the server receives the statement, the client never sees the reply.
// It stops by itself after `durata`, and at the latest when the object goes.
class ProxyTcp
{
public:
    explicit ProxyTcp(int portaServer, std::chrono::seconds durata = std::chrono::seconds(120));
    ~ProxyTcp();
    ProxyTcp(const ProxyTcp &) = delete;
    ProxyTcp &operator=(const ProxyTcp &) = delete;

    // The loopback port the clients connect to.
    int porta() const { return m_porta; }

    // Cuts the next connection that runs a statement starting with `inizio`
    // (compared without regard to case), once.
    void tagliaDopo(const QByteArray &inizio);
    // Connections cut so far.
    int tagli() const { return m_tagli; }
    // While set, every new connection is closed as soon as it is accepted, as by
    // a server that has gone.
    void rifiuta(bool si) { m_rifiuta = si; }
    // Closes every open connection now, as a network that went down; returns
    // once they are closed.
    void tagliaTutte();

private:
    struct Coppia;
    void ciclo(std::chrono::steady_clock::time_point fine);
    bool daTagliare(Coppia &c, const char *dati, qsizetype n);

    int m_portaServer;
    int m_ascolto = -1;
    int m_porta = 0;
    std::mutex m_mutex;
    QByteArray m_inizio;  // empty: nothing to cut
    std::atomic<int> m_tagli{0};
    std::atomic<bool> m_rifiuta{false};
    std::atomic<bool> m_tagliaTutte{false};
    std::atomic<bool> m_fine{false};
    std::thread m_thread;
};
