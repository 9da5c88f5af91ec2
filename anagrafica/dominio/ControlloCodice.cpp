/*
 * Proposes the next free code of a party from a counter in the settings and records it once used.
 * Proposing does not advance the counter: the caller stores the row and then calls SalvaCodice,
 * within one transaction if the lock is to hold throughout.
 */
#include "ControlloCodice.h"

#include "Errore.h"
#include "IdentificatoriSql.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

using IdentificatoriSql::IdentificatoreSql;

namespace anagrafica {

namespace {

// The largest qint16, the type Codice returns; values are compared as qint64 before narrowing.
constexpr qint64 CodiceMassimo = 32767;

[[noreturn]] void overflow()
{
    throw Errore(NumeroErrore::Overflow, QStringLiteral("ControlloCodice"), QStringLiteral("Overflow"));
}

} // namespace

ControlloCodiceSoggetto::ControlloCodiceSoggetto(QString tabella, QString interruttore, Contatori::Contatore contatore)
    : m_tabella(std::move(tabella)), m_interruttore(std::move(interruttore)), m_contatore(contatore)
{
}

int ControlloCodiceSoggetto::ModalitaInserimento(Connessione &conn)
{
    // A null switch counts as off.
    const Valore acceso = RigaImpostazioni::leggi(conn, {m_interruttore}).campo(0);
    return !acceso.nullo() && acceso.intero() != 0 ? Automatica : Manuale;
}

qint16 ControlloCodiceSoggetto::Codice(Connessione &conn)
{
    if (ModalitaInserimento(conn) != Automatica)
        return 0;
    // Taking none of the counter locks the row and gives counter + 1.
    const qint64 n = conn.inTransazione() ? Contatori::prendi(conn, m_contatore, 0)
                                          : Contatori::leggi(conn, m_contatore) + 1;
    if (n > CodiceMassimo)
        overflow();
    // The search runs only when n is taken, as PrimoCodiceLibero requires, and it repeats the
    // limit check because it can end above n.
    return qint16(CodiceEsistente(conn, n) ? PrimoCodiceLibero(conn, n) : n);
}

void ControlloCodiceSoggetto::SalvaCodice(Connessione &conn, int modalita, qint16 nuovoCodice, qint16)
{
    if (modalita == Automatica)
        Contatori::imposta(conn, m_contatore, nuovoCodice);
}

bool ControlloCodiceSoggetto::CodiceEsistente(Connessione &conn, qint64 codice) const
{
    return !conn.scalare(QStringLiteral("SELECT 1 FROM %1 WHERE Codice = ? LIMIT 1").arg(IdentificatoreSql(m_tabella)),
                         {codice})
                .nullo();
}

qint64 ControlloCodiceSoggetto::PrimoCodiceLibero(Connessione &conn, qint64 codice) const
{
    // The first code from `codice` on that no row has: the smallest c >= codice
    // with c + 1 not taken, past the run of taken codes that begins at `codice`.
    const Valore libero = conn.scalare(
        QStringLiteral("SELECT MIN(a.Codice) + 1 FROM %1 a WHERE a.Codice >= ? "
                       "AND NOT EXISTS (SELECT 1 FROM %1 b WHERE b.Codice = a.Codice + 1)")
            .arg(IdentificatoreSql(m_tabella)),
        {codice});
    // With 42, 43, 44 and 46 taken, asking from 42 gives 45. The starting code must be taken: were
    // 42 free and 50 the next one taken, the answer would be 51. It also ensures a row to start
    // from, so the minimum is not null.
    const qint64 c = libero.intero();
    if (c > CodiceMassimo)
        overflow();
    return c;
}

cCodiceCliente::cCodiceCliente()
    : ControlloCodiceSoggetto(QStringLiteral("clien"), QStringLiteral("CodificaAutomaticaCliente"),
                              Contatori::Contatore::CodiceCliente)
{
}

cCodiceFornitore::cCodiceFornitore()
    : ControlloCodiceSoggetto(QStringLiteral("forni"), QStringLiteral("CodificaAutomaticaVettore"),
                              Contatori::Contatore::CodiceVettore)
{
}

} // namespace anagrafica
