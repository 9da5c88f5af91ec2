/*
 * Runs the changes to one travel sheet inside a transaction that stays open between calls. Most
 * changes pass through one wrapper that refuses to work on a dead transaction and, on failure,
 * rolls everything back and rethrows. Adding a movement has its own path, with a savepoint or a
 * separate transaction. The alive flag links them all: it is cleared before a commit or rollback
 * is attempted, so a failure there still leaves the transaction dead.
 */
#include "ModificaFoglio.h"

#include "ArchivioFogliViaggio.h"
#include "Errore.h"
#include "ModificheMovimento.h"

namespace carichi {

namespace {

const QString Origine = QStringLiteral("Modifica foglio viaggio");
const QString PuntoAggiunta = QStringLiteral("spedizione_aggiunta");

} // namespace

ModificaFoglio::ModificaFoglio(const FonteConnessioni &fonte, qint64 idFoglio)
    : m_conn(fonte.perModifica().apriDaTenere()), m_idFoglio(idFoglio)
{
    // The flag is set only after the transaction has begun, so it is never true without one.
    m_conn->iniziaTransazione();
    m_viva = true;
}

ModificaFoglio::~ModificaFoglio()
{
    // An exception leaving a destructor would end the program, so a failed rollback is swallowed
    // here.
    try {
        annulla();
    } catch (...) {
        // A connection already gone has nothing left to roll back.
    }
}

template<class Operazione> void ModificaFoglio::cambia(const Operazione &operazione)
{
    if (!m_viva)
        throw Errore(NumeroErrore::OperazioneNonConsentita, Origine,
                     QStringLiteral("La transazione del foglio viaggio non è più attiva."));
    try {
        // The guard joins the transaction already open, so confirming it does not commit the
        // sheet; that is left to conferma.
        Transazione t(*m_conn, Transazione::Partecipa{});
        operazione(*m_conn);
        t.conferma();
    } catch (...) {
        m_viva = false;
        try {
            m_conn->annulla();
        } catch (...) {
            // The failure reported is the change's own.
        }
        // The inner handler has finished by now, so this rethrows the change's error and not one
        // from the rollback.
        throw;
    }
}

void ModificaFoglio::aggiungiVettore(qint64 vettore, const QString &linea, int sequenza)
{
    cambia([&](Connessione &c) { ArchivioFogliViaggio::inserisciVettore(c, m_idFoglio, vettore, linea, sequenza); });
}

void ModificaFoglio::modificaVettore(qint64 vettore, const QString &linea, qint64 nuovoVettore,
                                     const QString &nuovaLinea)
{
    cambia([&](Connessione &c) {
        ArchivioFogliViaggio::aggiornaVettore(c, m_idFoglio, vettore, linea, nuovoVettore, nuovaLinea);
    });
}

void ModificaFoglio::eliminaVettore(qint64 vettore, const QString &linea)
{
    cambia([&](Connessione &c) { ArchivioFogliViaggio::eliminaVettore(c, m_idFoglio, vettore, linea); });
}

void ModificaFoglio::eliminaMovimento(qint64 numero, const QDate &data)
{
    cambia([&](Connessione &c) { ArchivioFogliViaggio::eliminaMovimento(c, m_idFoglio, numero, data); });
}

bool ModificaFoglio::modificaMovimento(qint64 numero, const QDate &data, const QStringList &testi)
{
    const ModificheMovimento::Assegnazioni a = ModificheMovimento::assegnazioni(testi);
    // This comes before the check on the transaction, so texts with nothing to write return false
    // even when it is dead.
    if (a.colonne.isEmpty())
        return false;
    cambia([&](Connessione &c) { ArchivioFogliViaggio::aggiornaMovimento(c, numero, data, a.colonne, a.valori); });
    return true;
}

void ModificaFoglio::modificaTestata(const QStringList &colonne, const Parametri &valori)
{
    cambia([&](Connessione &c) { ArchivioFogliViaggio::aggiornaFoglio(c, m_idFoglio, colonne, valori); });
}

void ModificaFoglio::aggiungiMovimento(const QStringList &colonne, const Parametri &valori,
                                       const ChiaveMovimento &chiave)
{
    const auto scrivi = [&] {
        ArchivioFogliViaggio::inserisciMovimento(*m_conn, colonne, valori);
        ArchivioFogliViaggio::inserisciLegame(*m_conn, m_idFoglio, chiave);
    };
    // The movement and its link are committed here at once, and m_viva stays false: the add does
    // not revive the editing transaction.
    if (!m_viva) {
        // A transaction a failed commit left open ends first.
        if (m_conn->inTransazione())
            m_conn->annulla();
        Transazione t(*m_conn);
        scrivi();
        t.conferma();
        return;
    }
    // Statements, not a nested guard: a guard left unconfirmed would fail the
    // whole editing transaction.
    bool puntoFissato = false;
    try {
        m_conn->esegui(QStringLiteral("SAVEPOINT ") + PuntoAggiunta);
        // Set only once the savepoint exists. If creating it fails there is nothing to return to,
        // and the handler below gives up the whole transaction.
        puntoFissato = true;
        scrivi();
        m_conn->esegui(QStringLiteral("RELEASE SAVEPOINT ") + PuntoAggiunta);
    } catch (...) {
        bool ripristinato = false;
        if (puntoFissato) {
            try {
                m_conn->esegui(QStringLiteral("ROLLBACK TO SAVEPOINT ") + PuntoAggiunta);
                ripristinato = true;
            } catch (...) {
                // The server already ended the transaction.
            }
        }
        if (!ripristinato) {
            m_viva = false;
            try {
                m_conn->annulla();
            } catch (...) {
                // The failure reported is the add's own.
            }
        }
        throw;
    }
}

bool ModificaFoglio::conferma()
{
    if (!m_viva)
        return false;
    // Cleared before the commit: if that throws, the transaction counts as dead though it may
    // still be open on the connection, which riapri and aggiungiMovimento check for.
    m_viva = false;
    m_conn->conferma();
    return true;
}

void ModificaFoglio::annulla()
{
    if (!m_viva)
        return;
    m_viva = false;
    m_conn->annulla();
}

void ModificaFoglio::riapri()
{
    // A living transaction is kept, along with its pending changes.
    if (m_viva)
        return;
    // A transaction a failed commit left open ends first.
    if (m_conn->inTransazione())
        m_conn->annulla();
    m_conn->iniziaTransazione();
    m_viva = true;
}

void ModificaFoglio::eliminaFoglio()
{
    // On a dead transaction this throws, so riapri must come first. A failure also skips the
    // commit below, which on success stores any earlier pending changes too.
    cambia([&](Connessione &c) { ArchivioFogliViaggio::eliminaFoglio(c, m_idFoglio); });
    conferma();
}

} // namespace carichi
