/*
 * Opens connections from one string and one set of rules, and keeps one of them alive across
 * operations. The source is a plain value: its variants are altered copies, so the original's
 * rules never change. The holder opens its connection at first use, and its retry loop drops a
 * lost one, opens another and runs the operation again. Other errors leave the loop at once.
 */
#include "db/FonteConnessioni.h"

#include "db/ErroreDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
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

FonteConnessioni FonteConnessioni::perModifica() const
{
    FonteConnessioni altra = *this;
    altra.m_regole.sessione.limitaInattivita = false;
    return altra;
}

// --- ConnessioneTenuta ---------------------------------------------------------

ConnessioneTenuta::ConnessioneTenuta(FonteConnessioni fonte, Ripresa ripresa)
    : m_fonte(std::move(fonte)), m_ripresa(ripresa)
{
}

ConnessioneTenuta::~ConnessioneTenuta() = default;

Connessione &ConnessioneTenuta::connessione()
{
    // Opens only when none is held; m_aperture rises after a successful open, so a failed attempt
    // is not counted.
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
        // Run once and without a catch: a new connection would lack the statements already run in
        // this transaction.
        operazione(*m_conn);
        return;
    }
    const qint64 budget = m_fonte.regole().durataMassimaTentativi;
    QElapsedTimer durata;
    durata.start();
    for (int tentativo = 1;; ++tentativo) {
        // Read before connessione() opens one, else a first failed connect would look like a kept
        // connection gone stale.
        const bool tenuta = m_conn != nullptr;
        try {
            operazione(connessione());
            return;
        } catch (const ErroreDatabase &e) {
            // A duplicate key, for example, would fail again on a new connection, so it goes
            // straight to the caller and the connection stays held.
            if (!e.serverNonRisponde())
                throw;
            // Clearing the pointer makes the next connessione() open a new connection.
            m_conn.reset();
            // The kept connection had gone: a new one at once.
            if (tenuta && tentativo == 1)
                continue;
            if (m_ripresa == Ripresa::Riapri)
                throw;
            const qint64 trascorso = durata.elapsed();
            if (trascorso >= budget)
                throw e.dopoAttesa(trascorso);
            // A server starting again needs a moment: tries again after 0.25, 0.5,
            // 1 and then every 2 seconds.
            const qint64 pausa = std::min<qint64>(2000, 125 << std::min(tentativo, 4));
            // The last pause is cut to the time left: with 15000 ms allowed and 14000 gone, it
            // sleeps 1000 instead of 2000, then tries once more.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(pausa, budget - trascorso)));
        }
    }
}
