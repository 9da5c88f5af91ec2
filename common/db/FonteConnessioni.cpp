#include "db/FonteConnessioni.h"

#include "db/ErroreDatabase.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

FonteConnessioni::FonteConnessioni(QString stringa) : FonteConnessioni(std::move(stringa), Regole()) {}

FonteConnessioni::FonteConnessioni(QString stringa, Regole regole)
    : m_stringa(std::move(stringa)), m_regole(regole)
{
}

Connessione FonteConnessioni::apri() const
{
    return Connessione(m_stringa, m_regole.sessione);
}

std::unique_ptr<Connessione> FonteConnessioni::apriDaTenere() const
{
    return std::make_unique<Connessione>(m_stringa, m_regole.sessione);
}

FonteConnessioni FonteConnessioni::conAttesa(int secondiConnessione) const
{
    FonteConnessioni altra = *this;
    altra.m_regole.sessione.secondiConnessione = secondiConnessione;
    return altra;
}

// --- ConnessioneTenuta ---------------------------------------------------------

ConnessioneTenuta::ConnessioneTenuta(FonteConnessioni fonte) : m_fonte(std::move(fonte)) {}

ConnessioneTenuta::~ConnessioneTenuta() = default;

Connessione &ConnessioneTenuta::connessione()
{
    if (!m_conn) {
        m_conn = m_fonte.apriDaTenere();
        ++m_aperture;
    }
    return *m_conn;
}

bool ConnessioneTenuta::inTransazione() const
{
    return m_conn && m_conn->inTransazione();
}

Recordset ConnessioneTenuta::interroga(const QString &sql, const Parametri &parametri)
{
    return esegui([&](Connessione &conn) { return conn.interroga(sql, parametri); });
}

void ConnessioneTenuta::conRipresa(const std::function<void(Connessione &)> &operazione)
{
    // Part of a transaction open on the connection: its owner decides.
    if (inTransazione()) {
        operazione(*m_conn);
        return;
    }
    const FonteConnessioni::Regole &regole = m_fonte.regole();
    QElapsedTimer durata;
    durata.start();
    for (int tentativo = 1;; ++tentativo) {
        try {
            operazione(connessione());
            return;
        } catch (const ErroreDatabase &e) {
            if (!e.serverNonRisponde())
                throw;
            m_conn.reset();
            if (tentativo >= regole.tentativi || durata.hasExpired(regole.durataMassimaTentativi))
                throw;
            // A server starting again needs a moment; the first try again is at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(tentativo == 1 ? 0 : 100 << tentativo));
        }
    }
}
