#include "ldv/ConnessioneLdv.h"

#include "TabellaLavoro.h"
#include "db/Connessione.h"

namespace spedizioni {

ConnessioneLdv::ConnessioneLdv(const ContestoLibreria &contesto)
    : m_contesto(contesto), m_salvataggio(contesto.connessioni(), RegistrazioneLdv::TipoSalvataggio)
{
    m_salvataggio.connessione().connessione();
}

ConnessioneLdv::~ConnessioneLdv() = default;

int ConnessioneLdv::ripetizioni() const
{
    return m_ripetizioniPrecedenti + (m_registrazione ? m_registrazione->ripetizioni() : 0);
}

RegistrazioneLdv &ConnessioneLdv::registrazione(Connessione &conn)
{
    if (!m_registrazione || m_apertura != m_salvataggio.connessione().aperture()) {
        if (m_registrazione)
            m_ripetizioniPrecedenti += m_registrazione->ripetizioni();
        m_registrazione = std::make_unique<RegistrazioneLdv>(conn);
        m_apertura = m_salvataggio.connessione().aperture();
    }
    return *m_registrazione;
}

NumeriPresi ConnessioneLdv::registra(const QDate &dataNota, const Componi &componi)
{
    std::optional<NumeriPresi> presi;
    m_salvataggio.salvaConGettone(
        [&](Connessione &conn, const QString &gettone) {
            try {
                const Nota nota = componi(conn);
                // The work table is made ready outside the transaction (DDL would commit it).
                const TabellaLavoro lavoro = TabellaLavoro::ldv(m_contesto.PercorsoFileIni);
                if (m_tabellaPronta != lavoro.nome()) {
                    lavoro.prepara(conn);
                    m_tabellaPronta = lavoro.nome();
                }
                presi = registrazione(conn).registra(dataNota, lavoro, nota.riga, nota.richiesti, gettone);
            } catch (...) {
                // The work table may have been dropped meanwhile: probe it again next time.
                m_tabellaPronta.clear();
                throw;
            }
        },
        [&](Connessione &conn, const QString &documento) { presi = RegistrazioneLdv::ritrovata(conn, documento); });
    return *presi;
}

void ConnessioneLdv::esegui(const std::function<void(Connessione &)> &operazione)
{
    m_salvataggio.connessione().esegui(operazione);
}

} // namespace spedizioni
