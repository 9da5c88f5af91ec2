#pragma once

#include "Contatori.h"

#include <QString>

class Connessione;

namespace anagrafica {

// The code of a new party: proposed by the system when the settings row
// switches automatic coding on for the party's kind, typed otherwise. Each
// call reads the database afresh; nothing is kept between calls.
class IControlloCodice
{
public:
    virtual ~IControlloCodice() = default;

    enum Modalita { Automatica = 1, Manuale = 2 };

    // The proposal: counter + 1, or the first free code above it; 0 when
    // automatic coding is off. Inside a transaction the settings row is locked
    // until it ends, so that no other save proposes the same code meanwhile.
    // Past 32767 error 6 (overflow).
    virtual qint16 Codice(Connessione &conn) = 0;
    // 1 when the switch is on, else 2.
    virtual int ModalitaInserimento(Connessione &conn) = 0;
    // With `modalita` 1, stores `nuovoCodice` as the last code given.
    virtual void SalvaCodice(Connessione &conn, int modalita, qint16 nuovoCodice, qint16 altroCodice) = 0;
};

// The allocator of one kind of party: its table, switch and counter.
class ControlloCodiceSoggetto : public IControlloCodice
{
public:
    qint16 Codice(Connessione &conn) override;
    int ModalitaInserimento(Connessione &conn) override;
    void SalvaCodice(Connessione &conn, int modalita, qint16 nuovoCodice, qint16 altroCodice) override;

protected:
    ControlloCodiceSoggetto(QString tabella, QString interruttore, Contatori::Contatore contatore);

private:
    bool CodiceEsistente(Connessione &conn, qint64 codice) const;
    qint64 PrimoCodiceLibero(Connessione &conn, qint64 codice) const;

    QString m_tabella;
    QString m_interruttore;
    Contatori::Contatore m_contatore;
};

// Clients: `clien`, CodificaAutomaticaCliente, UltimoCodCliente.
class cCodiceCliente : public ControlloCodiceSoggetto
{
public:
    cCodiceCliente();
};

// Suppliers and carriers: `forni`, CodificaAutomaticaVettore, UltimoCodVettore.
class cCodiceFornitore : public ControlloCodiceSoggetto
{
public:
    cCodiceFornitore();
};

} // namespace anagrafica
