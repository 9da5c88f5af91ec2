#include "SalvataggioUnico.h"

#include "Errore.h"
#include "db/ErroreDatabase.h"

#include <QRandomGenerator>
#include <QUuid>
#include <chrono>
#include <thread>

SalvataggioUnico::SalvataggioUnico(FonteConnessioni fonte, QString tipo)
    : m_conn(std::move(fonte)), m_tipo(std::move(tipo))
{
}

QString SalvataggioUnico::nuovoGettone()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> SalvataggioUnico::cercaGettone(Connessione &conn, const QString &tipo, const QString &gettone)
{
    const Recordset r = conn.interroga(
        QStringLiteral("SELECT Documento FROM salvataggi WHERE Tipo = ? AND Gettone = ? LOCK IN SHARE MODE"),
        {tipo, gettone});
    if (r.vuoto())
        return std::nullopt;
    return r.campo(0).testo();
}

bool SalvataggioUnico::gettoneDuplicato(const ErroreDatabase &e, const QString &gettone)
{
    return e.chiaveDuplicata() && e.descrizione().contains(gettone);
}

void SalvataggioUnico::salvaConGettone(const std::function<void(Connessione &, const QString &)> &opera,
                                       const Ritrovato &ritrovato)
{
    if (m_conn.inTransazione())
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("Salvataggio"),
                     QStringLiteral("Un salvataggio si ripete solo dove apre la sua transazione: una transazione è "
                                    "già aperta sulla sua connessione."));
    const QString gettone = m_gettoneIncerto.isEmpty() ? nuovoGettone() : m_gettoneIncerto;
    // The token stays pending from the moment the save may reach the server
    // until its outcome is known: stored (by this try or an earlier one) or
    // refused.
    const auto trovato = [&](Connessione &conn) {
        const std::optional<QString> documento = cercaGettone(conn, m_tipo, gettone);
        if (documento) {
            ritrovato(conn, *documento);
            m_gettoneIncerto.clear();
        }
        return documento.has_value();
    };
    m_conn.esegui([&](Connessione &conn) {
        if (!m_gettoneIncerto.isEmpty() && trovato(conn))
            return;
        m_gettoneIncerto = gettone;
        try {
            opera(conn, gettone);
        } catch (const ErroreDatabase &e) {
            // The lost reply may have been the commit's: the token tells, once connected again.
            if (e.serverNonRisponde())
                throw;
            // A copy sent before on a connection then lost went on and stored the save.
            if (gettoneDuplicato(e, gettone) && trovato(conn))
                return;
            m_gettoneIncerto.clear();
            throw;
        } catch (...) {
            m_gettoneIncerto.clear();
            throw;
        }
        m_gettoneIncerto.clear();
    });
}

void SalvataggioUnico::salva(const std::function<QString(Connessione &)> &opera, const Ritrovato &ritrovato)
{
    salvaConGettone(
        [&](Connessione &conn, const QString &gettone) {
            for (int tentativo = 1;; ++tentativo) {
                try {
                    Transazione transazione(conn);
                    conn.esegui(QStringLiteral("INSERT INTO salvataggi (Tipo, Gettone) VALUES (?, ?)"),
                                {m_tipo, gettone});
                    const QString documento = opera(conn);
                    conn.esegui(QStringLiteral("UPDATE salvataggi SET Documento = ? WHERE Tipo = ? AND Gettone = ?"),
                                {documento, m_tipo, gettone});
                    transazione.conferma();
                    return;
                } catch (const ErroreDatabase &e) {
                    if (!(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= regole().tentativiBlocco)
                        throw;
                    // A short random pause so that the contenders do not meet again at once.
                    std::this_thread::sleep_for(
                        std::chrono::milliseconds(QRandomGenerator::global()->bounded(10, 50) * tentativo));
                }
            }
        },
        ritrovato);
}
