#pragma once

#include "ArchivioFogliViaggio.h"
#include "db/FonteConnessioni.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace carichi {

// The editing of one saved travel sheet: one connection opened for it and one
// transaction begun on it, held while the clerk works. Every change (carriers,
// movements, header) runs at once inside that transaction; Save commits it,
// closing without Save rolls it back, and another workstation sees nothing
// until the commit.
//
// The transaction is alive while it is open and has met no failure. A change
// that fails rolls everything back and leaves the transaction dead, rethrowing
// the error: from then on a change is refused (error 3219) and Save stores
// nothing, until the sheet deletion begins a new transaction (riapri).
class ModificaFoglio
{
public:
    // The editing connection, from `fonte` set for a transaction that waits for
    // the clerk; the transaction begins at once.
    ModificaFoglio(const FonteConnessioni &fonte, qint64 idFoglio);
    // Rolls back a transaction still alive.
    ~ModificaFoglio();
    ModificaFoglio(const ModificaFoglio &) = delete;
    ModificaFoglio &operator=(const ModificaFoglio &) = delete;

    qint64 idFoglio() const { return m_idFoglio; }
    Connessione &connessione() { return *m_conn; }
    bool viva() const { return m_viva; }

    // Carriers: the sheet's rows of `vettore` on `linea`, as the list shows them.
    void aggiungiVettore(qint64 vettore, const QString &linea, int sequenza);
    void modificaVettore(qint64 vettore, const QString &linea, qint64 nuovoVettore, const QString &nuovaLinea);
    void eliminaVettore(qint64 vettore, const QString &linea);

    // Movements, named by number and date.
    void eliminaMovimento(qint64 numero, const QDate &data);
    // The movement window's 21 returned texts (ModificheMovimento); false when
    // none qualifies and nothing ran.
    bool modificaMovimento(qint64 numero, const QDate &data, const QStringList &testi);

    // The header's columns.
    void modificaTestata(const QStringList &colonne, const Parametri &valori);

    // A new movement (`valori` in the order of `colonne`, its key among them)
    // and its link to the sheet, both or neither. While the transaction is
    // alive they join it under a savepoint: a refused insert takes back only
    // what the add wrote and the other pending changes stay; a failure the
    // savepoint cannot undo (the server ended the transaction) leaves the
    // transaction dead. With no living transaction they are stored at once, in
    // one of their own. The error is rethrown.
    void aggiungiMovimento(const QStringList &colonne, const Parametri &valori, const ChiaveMovimento &chiave);

    // Commits a living transaction and returns true; false, nothing done, when
    // it is not alive.
    bool conferma();
    // Rolls back a living transaction.
    void annulla();

    // Begins a new transaction when none is alive.
    void riapri();
    // Deletes the whole sheet and commits. A failure rolls back, leaves the
    // transaction dead and rethrows.
    void eliminaFoglio();

private:
    template<class Operazione> void cambia(const Operazione &operazione);

    std::unique_ptr<Connessione> m_conn;
    qint64 m_idFoglio;
    bool m_viva = false;
};

} // namespace carichi
