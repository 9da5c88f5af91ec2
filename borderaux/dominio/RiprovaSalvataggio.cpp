/*
 * Runs a save callback at once, then again from a single-shot timer while its database errors are
 * of the passing kind, until it succeeds or the tries run out. Both avvia and the timer enter
 * prova, which keeps the callback while another try is due and drops it on a final outcome.
 */
#include "RiprovaSalvataggio.h"

#include "db/ErroreDatabase.h"

namespace borderaux {

RiprovaSalvataggio::RiprovaSalvataggio(int intervalloMs, QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalloMs);
    connect(&m_timer, &QTimer::timeout, this, &RiprovaSalvataggio::prova);
}

void RiprovaSalvataggio::avvia(std::function<void()> tentativo)
{
    m_timer.stop();
    m_tentativo = std::move(tentativo);
    m_fatti = 0;
    prova();
}

void RiprovaSalvataggio::ferma()
{
    m_timer.stop();
    m_tentativo = nullptr;
}

void RiprovaSalvataggio::prova()
{
    if (!m_tentativo)
        return;
    ++m_fatti;
    try {
        m_tentativo();
    } catch (const ErroreDatabase &e) {
        if (!(e.attesaBloccoScaduta() || e.stallo() || e.connessionePersa() || e.serverIrraggiungibile())) {
            // Cleared before the signal, so a receiver that calls avvia from it doesn't lose its
            // new callback.
            m_tentativo = nullptr;
            emit esito(Esito::Fallito, e.testoMessaggio());
            return;
        }
        // With Tentativi at 3, the first two failures arm the timer and the third gives up.
        if (m_fatti >= Tentativi) {
            m_tentativo = nullptr;
            emit esito(Esito::Abbandonato, MessaggioAbbandono);
            return;
        }
        // Started before the signal, so a receiver already finds inAttesa() true and can still
        // call ferma().
        m_timer.start();
        emit esito(Esito::InAttesa, {});
        return;
    } catch (const Errore &e) {
        m_tentativo = nullptr;
        emit esito(Esito::Fallito, e.testoMessaggio());
        return;
    }
    m_tentativo = nullptr;
    emit esito(Esito::Salvato, {});
}

} // namespace borderaux
