/*
 * Relays connections from a loopback port of its own to the database server and breaks them on
 * request. One thread, started by the constructor, owns all the connection pairs; other threads
 * only leave it a statement prefix or a flag. A cut by statement comes after the statement has
 * been forwarded, so the server receives it while the client loses the connection without an
 * answer. The relay stops at destruction or when its time runs out.
 */
#include "ProxyTcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Client commands of the MariaDB protocol that carry or run a statement.
constexpr char ComQuery = 0x03;
constexpr char ComStmtPrepare = 0x16;
constexpr char ComStmtExecute = 0x17;

sockaddr_in loopback(int porta)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(porta));
    return a;
}

bool inviaTutto(int fd, const char *dati, qsizetype n)
{
    while (n > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the process.
        const ssize_t scritti = ::send(fd, dati, size_t(n), MSG_NOSIGNAL);
        if (scritti <= 0)
            return false;
        dati += scritti;
        n -= scritti;
    }
    return true;
}

} // namespace

// A client connection and its matching server connection. They are closed together, and cliente at
// -1 marks a pair waiting to be removed.
struct ProxyTcp::Coppia {
    int cliente = -1;
    int server = -1;
    QByteArray inAttesa;        // client bytes not yet read as whole packets
    bool eseguiTaglia = false;  // the statement to cut was prepared: cut at its execution
};

ProxyTcp::ProxyTcp(int portaServer, std::chrono::seconds durata) : m_portaServer(portaServer)
{
    // Every socket closes on exec: a copy held by a process the test starts (a
    // server restarted, a worker) would keep a cut connection open.
    m_ascolto = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose; the number is read back into m_porta.
    sockaddr_in a = loopback(0);
    socklen_t lunghezza = sizeof a;
    if (m_ascolto < 0 || ::bind(m_ascolto, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_ascolto, 16) != 0 || ::getsockname(m_ascolto, reinterpret_cast<sockaddr *>(&a), &lunghezza) != 0) {
        if (m_ascolto >= 0)
            ::close(m_ascolto);
        throw std::runtime_error("ProxyTcp: impossibile ascoltare su 127.0.0.1");
    }
    m_porta = ntohs(a.sin_port);
    // Started last, when the listening socket and the port are set.
    m_thread = std::thread([this, fine = std::chrono::steady_clock::now() + durata] { ciclo(fine); });
}

ProxyTcp::~ProxyTcp()
{
    m_fine = true;
    // The loop wakes at least every 50 ms and sees the flag; the listening socket is closed only
    // after the thread has stopped polling it.
    m_thread.join();
    ::close(m_ascolto);
}

void ProxyTcp::tagliaDopo(const QByteArray &inizio)
{
    std::lock_guard lock(m_mutex);
    // Stored in upper case because packets are compared that way. Packet text is also trimmed, so
    // the prefix must not begin with a space.
    m_inizio = inizio.toUpper();
}

void ProxyTcp::tagliaTutte()
{
    m_tagliaTutte = true;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The thread clears the flag once the pairs are closed. The limit ends the wait if the thread
    // has already run out its time.
    while (m_tagliaTutte && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Reads the client's bytes as protocol packets; true when the chunk holds the
// run of the statement to cut.
bool ProxyTcp::daTagliare(Coppia &c, const char *dati, qsizetype n)
{
    // Chunks need not match packets, so an incomplete packet stays here until the rest arrives.
    c.inAttesa.append(dati, n);
    bool taglia = false;
    while (c.inAttesa.size() >= 4) {
        const auto byte = [&](int i) { return quint32(quint8(c.inAttesa[i])); };
        // The header holds a three-byte length, lowest byte first, then the sequence number: bytes
        // 5, 1, 0 mean 5 + 256 = 261.
        const qsizetype lunghezza = byte(0) | byte(1) << 8 | byte(2) << 16;
        if (c.inAttesa.size() < 4 + lunghezza)
            break;
        const QByteArray corpo = c.inAttesa.mid(4, lunghezza);
        const bool comando = byte(3) == 0 && !corpo.isEmpty();  // commands start a sequence
        c.inAttesa.remove(0, 4 + lunghezza);
        if (!comando)
            continue;
        if (corpo[0] == ComStmtExecute && c.eseguiTaglia) {
            c.eseguiTaglia = false;
            taglia = true;
            continue;
        }
        if (corpo[0] != ComQuery && corpo[0] != ComStmtPrepare)
            continue;
        std::lock_guard lock(m_mutex);
        if (m_inizio.isEmpty() || !corpo.mid(1).trimmed().toUpper().startsWith(m_inizio))
            continue;
        // One request cuts once, so the same statement passes when the client reconnects and
        // repeats it.
        m_inizio.clear();
        // A plain query runs on arrival and is cut now; a prepare runs nothing yet, so the cut
        // waits for the execution.
        if (corpo[0] == ComQuery)
            taglia = true;
        else
            c.eseguiTaglia = true;
    }
    return taglia;
}

void ProxyTcp::ciclo(std::chrono::steady_clock::time_point fine)
{
    std::vector<Coppia> coppie;
    auto chiudi = [](Coppia &c) {
        ::close(c.cliente);
        ::close(c.server);
        c.cliente = c.server = -1;
    };
    while (!m_fine && std::chrono::steady_clock::now() < fine) {
        // Slot 0 is the listener; pair i has its client at 1 + 2i and its server at 2 + 2i, so
        // pair 1 uses slots 3 and 4.
        std::vector<pollfd> attese{{m_ascolto, POLLIN, 0}};
        for (const Coppia &c : coppie) {
            attese.push_back({c.cliente, POLLIN, 0});
            attese.push_back({c.server, POLLIN, 0});
        }
        if (m_tagliaTutte) {
            for (Coppia &c : coppie)
                chiudi(c);
            coppie.clear();
            m_tagliaTutte = false;
            // Starts over because the poll list still names the descriptors just closed.
            continue;
        }
        if (::poll(attese.data(), attese.size(), 50) <= 0)
            continue;
        for (size_t i = 0; i < coppie.size(); ++i) {
            Coppia &c = coppie[i];
            for (const bool dalCliente : {true, false}) {
                // The client side may have closed the pair a moment ago, in which case the server
                // side is skipped.
                if (c.cliente < 0 || !(attese[1 + 2 * i + (dalCliente ? 0 : 1)].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char dati[65536];
                const ssize_t letti = ::recv(dalCliente ? c.cliente : c.server, dati, sizeof dati, 0);
                const bool taglia = letti > 0 && dalCliente && daTagliare(c, dati, letti);
                // Forwarding comes before the test of taglia; swapping them would keep the
                // statement from the server.
                if (letti <= 0 || !inviaTutto(dalCliente ? c.server : c.cliente, dati, letti) || taglia) {
                    if (taglia)
                        ++m_tagli;
                    chiudi(c);
                }
            }
        }
        // Removal waits until the loop is over, because pairs and poll slots are matched by index.
        std::erase_if(coppie, [](const Coppia &c) { return c.cliente < 0; });
        if (attese[0].revents & POLLIN) {
            Coppia c;
            c.cliente = ::accept4(m_ascolto, nullptr, nullptr, SOCK_CLOEXEC);
            c.server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in a = loopback(m_portaServer);
            // When refusing, or when the server cannot be reached, the client is accepted and then
            // closed at once.
            if (c.cliente >= 0 && c.server >= 0 && !m_rifiuta &&
                ::connect(c.server, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0)
                coppie.push_back(c);
            else
                chiudi(c);
        }
    }
    for (Coppia &c : coppie)
        chiudi(c);
}
