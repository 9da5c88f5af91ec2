/*
 * Registers a consignment note through a save that can be recognised when it is tried again.
 * registra() passes a fingerprint of the request and callbacks to m_salvataggio, which end either
 * in a new registration or in the numbers of one already stored. The RegistrazioneLdv object is
 * kept between calls and rebuilt when the connection has been reopened. risolviSospesa() settles a
 * pending save outside a new registration.
 */
#include "ldv/ConnessioneLdv.h"

#include "TabellaLavoro.h"
#include "ArchivioLdv.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QCryptographicHash>
#include <utility>

namespace spedizioni {

ConnessioneLdv::ConnessioneLdv(const ContestoLibreria &contesto, const QString &sospeso, TabellaLavoro lavoro)
    : m_contesto(contesto),
      m_lavoro(std::move(lavoro)),
      m_salvataggio(contesto.connessioni(), RegistrazioneLdv::TipoSalvataggio, fileSospeso(contesto, sospeso))
{
    m_salvataggio.connessione().connessione();
}

QString ConnessioneLdv::fileSospeso(const ContestoLibreria &contesto, const QString &sospeso)
{
    return SalvataggioUnico::fileSospeso(contesto.connessioni(), sospeso);
}

QByteArray ConnessioneLdv::impronta(const RigaLdv &riga, const NumeriLdv &richiesti)
{
    // The separators keep different rows from hashing alike. A NULL LENOTE adds "LENOTE=" and byte
    // 1, an empty one adds "LENOTE=" alone, and a zero byte closes each pair. The requested
    // numbers are hashed too, so the same note with another label request gets another
    // fingerprint.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (qsizetype i = 0; i < riga.colonne().size(); ++i) {
        h.addData(riga.colonne()[i].toUtf8());
        h.addData(QByteArrayView("=", 1));
        const Valore &v = riga.valori()[size_t(i)];
        h.addData(v.nullo() ? QByteArray("\x01") : v.testo().toUtf8());
        h.addData(QByteArrayView("\0", 1));
    }
    h.addData(QStringLiteral("segnacolli=%1;fattura=%2")
                  .arg(richiesti.segnacolli ? QString::number(*richiesti.segnacolli) : QString())
                  .arg(richiesti.fatturaImmediata)
                  .toUtf8());
    return h.result();
}

std::optional<ConnessioneLdv::NotaSospesa> ConnessioneLdv::risolviSospesa()
{
    std::optional<NotaSospesa> sospesa;
    const auto esito = m_salvataggio.risolviSospeso();
    // There are three outcomes: no value when nothing was pending, a NotaSospesa without a key
    // when the pending save left no document, and one with the key when the note can be found
    // again.
    if (!esito)
        return std::nullopt;
    if (!*esito)
        return NotaSospesa{};
    m_salvataggio.connessione().esegui([&](Connessione &conn) {
        sospesa = NotaSospesa{RegistrazioneLdv::ritrovata(conn, **esito).chiave};
    });
    return sospesa;
}

ConnessioneLdv::~ConnessioneLdv() = default;

int ConnessioneLdv::ripetizioni() const
{
    return m_ripetizioniPrecedenti + (m_registrazione ? m_registrazione->ripetizioni() : 0);
}

RegistrazioneLdv &ConnessioneLdv::registrazione(Connessione &conn)
{
    // The object is built on one connection, so a changed opening count makes it stale. Its
    // repetitions are added up before it is replaced: 2 on the old one and 1 on the new make
    // ripetizioni() return 3.
    if (!m_registrazione || m_apertura != m_salvataggio.connessione().aperture()) {
        if (m_registrazione)
            m_ripetizioniPrecedenti += m_registrazione->ripetizioni();
        m_registrazione = std::make_unique<RegistrazioneLdv>(conn);
        m_apertura = m_salvataggio.connessione().aperture();
    }
    return *m_registrazione;
}

NumeriPresi ConnessioneLdv::registra(const QDate &dataNota, const QByteArray &impronta, const Componi &componi,
                                     std::optional<NotaSospesa> *precedente, RigaDiLavoro riga)
{
    std::optional<NumeriPresi> presi;
    m_salvataggio.salvaConGettone(
        impronta,
        [&](Connessione &conn, const QString &gettone) {
            try {
                const Nota nota = componi(conn);
                // The work table is made ready outside the transaction (DDL would commit it).
                const TabellaLavoro &lavoro = m_lavoro;
                // Preparation is skipped while the name matches the last table made ready. The
                // name is recorded only after prepara() succeeds, and any exception clears it.
                if (m_tabellaPronta != lavoro.nome()) {
                    lavoro.prepara(conn);
                    m_tabellaPronta = lavoro.nome();
                }
                if (riga == RigaDiLavoro::Resta) {
                    presi = registrazione(conn).registra(dataNota, lavoro, nota.riga, nota.richiesti, gettone);
                    return;
                }
                // The note and the removal of its work-table row commit together.
                for (int tentativo = 1;; ++tentativo) {
                    try {
                        Transazione transazione(conn);
                        presi = registrazione(conn).registra(dataNota, lavoro, nota.riga, nota.richiesti, gettone);
                        ArchivioLdv(lavoro.nome()).elimina(conn, presi->chiave);
                        transazione.conferma();
                        return;
                    } catch (const ErroreDatabase &e) {
                        // Only a lock timeout or a deadlock is tried again, with a new transaction
                        // for both steps. The count starts at 1, so TentativiMassimi is the total
                        // number of attempts, and the last failure is rethrown.
                        if (!(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= RegistrazioneLdv::TentativiMassimi)
                            throw;
                    }
                }
            } catch (...) {
                // The work table may have been dropped meanwhile: probe it again next time.
                m_tabellaPronta.clear();
                throw;
            }
        },
        [&](Connessione &conn, const QString &documento) { presi = RegistrazioneLdv::ritrovata(conn, documento); },
        [&](Connessione &conn, const std::optional<QString> &documento) {
            m_precedente = NotaSospesa{documento ? std::optional(RegistrazioneLdv::ritrovata(conn, *documento).chiave)
                                                 : std::nullopt};
        });
    // The exchange hands the earlier note over once and clears it. A caller that passes no pointer
    // leaves it in m_precedente for a later call that asks.
    if (precedente)
        *precedente = std::exchange(m_precedente, std::nullopt);
    return *presi;
}

void ConnessioneLdv::esegui(const std::function<void(Connessione &)> &operazione)
{
    m_salvataggio.connessione().esegui(operazione);
}

} // namespace spedizioni
