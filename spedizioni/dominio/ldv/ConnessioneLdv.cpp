#include "ldv/ConnessioneLdv.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace spedizioni {

ConnessioneLdv::ConnessioneLdv(const ContestoLibreria &contesto) : m_contesto(contesto)
{
    connessione();
}

ConnessioneLdv::~ConnessioneLdv() = default;

int ConnessioneLdv::ripetizioni() const
{
    return m_ripetizioniPrecedenti + (m_registrazione ? m_registrazione->ripetizioni() : 0);
}

Connessione &ConnessioneLdv::connessione()
{
    if (!m_conn) {
        m_conn = std::make_unique<Connessione>(m_contesto.PercorsoDatabase);
        m_registrazione = std::make_unique<RegistrazioneLdv>(*m_conn);
    }
    return *m_conn;
}

void ConnessioneLdv::chiudi()
{
    if (m_registrazione)
        m_ripetizioniPrecedenti += m_registrazione->ripetizioni();
    m_registrazione.reset();
    m_conn.reset();
}

// Runs `operazione` on the connection until it ends, opening the connection
// again after a lost one within the bounds; the last loss is reported as a
// server that does not answer.
template <class Operazione>
auto ConnessioneLdv::conRipresa(const Operazione &operazione)
{
    QElapsedTimer durata;
    durata.start();
    for (int tentativo = 1;; ++tentativo) {
        try {
            return operazione(connessione());
        } catch (const ErroreDatabase &e) {
            // The work table may have been dropped meanwhile: probe it again next time.
            m_tabellaPronta.clear();
            if (!e.serverNonRisponde())
                throw;
            chiudi();
            if (tentativo >= TentativiConnessione || durata.hasExpired(DurataMassimaTentativi))
                throw;
            // A server starting again needs a moment; the first try again is at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(tentativo == 1 ? 0 : 100 << tentativo));
        } catch (...) {
            m_tabellaPronta.clear();
            throw;
        }
    }
}

NumeriPresi ConnessioneLdv::registra(const QDate &dataNota, const Componi &componi)
{
    // One token for every try of this save; a save whose outcome is unknown keeps
    // its own until it is found or known not stored.
    const QString gettone = m_gettoneIncerto.isEmpty() ? RegistrazioneLdv::nuovoGettone() : m_gettoneIncerto;
    return conRipresa([&](Connessione &conn) {
        if (!m_gettoneIncerto.isEmpty()) {
            const std::optional<NumeriPresi> salvata = RegistrazioneLdv::cerca(conn, gettone);
            m_gettoneIncerto.clear();
            if (salvata)
                return *salvata;
        }
        try {
            const Nota nota = componi(conn);
            // The work table is made ready outside the transaction (DDL would commit it).
            const TabellaLavoro lavoro = TabellaLavoro::ldv(m_contesto.PercorsoFileIni);
            if (m_tabellaPronta != lavoro.nome()) {
                lavoro.prepara(conn);
                m_tabellaPronta = lavoro.nome();
            }
            return m_registrazione->registra(dataNota, lavoro, nota.riga, nota.richiesti, gettone);
        } catch (const ErroreDatabase &e) {
            // The lost reply may have been the commit's: the token tells, once connected again.
            if (e.serverNonRisponde())
                m_gettoneIncerto = gettone;
            throw;
        }
    });
}

void ConnessioneLdv::esegui(const std::function<void(Connessione &)> &operazione)
{
    conRipresa(operazione);
}

} // namespace spedizioni
