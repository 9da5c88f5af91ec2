#pragma once

#include "ContestoLibreria.h"
#include "ldv/RegistrazioneLdv.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Connessione;
class Recordset;

namespace spedizioni {

class ConnessioneLdv;

// Stores a consignment note handed over by another library as a ready record
// (a redelivery or a return from held goods): a copy of the record's note under
// the next number, dated today, printed when asked.
// The library keeps one object: its three settings last from one call to the next.
class ModuloLDV
{
public:
    // Prints the note `nota` of the work table `tabellaLavoro`. Plugged in by the
    // printing code; an error it raises reaches the caller of InserisciLdvDaRecord.
    using StampaLdv = std::function<void(const QString &tabellaLavoro, const ChiaveLdv &nota)>;

    // Runs the database work of a call, which may wait for the server and try
    // again. Plugged in by the windows code, so that the calling window's event
    // loop keeps turning meanwhile; the work is run as it comes when none is.
    using Attesa = std::function<void(const std::function<void()> &lavoro)>;

    explicit ModuloLDV(const ContestoLibreria &contesto);
    ~ModuloLDV();

    bool EmissioneStampaLDV = false;  // print the note once stored
    QString NoteLDV;                  // replaces the record's note text when not empty
    bool Riconsegna = false;          // marks the note as a redelivery (LERICO "R")

    void impostaStampa(StampaLdv stampa) { m_stampa = std::move(stampa); }
    void impostaAttesa(Attesa attesa) { m_attesa = std::move(attesa); }

    // Stores the note of the current row of `RecNew` (read, never moved). Without
    // a print the copy goes into `letve00f` alone, in one transaction; with one,
    // into `letve00f` and the workstation's `LDV` work table in one transaction,
    // then it is printed from there and its work-table row removed. Rows other
    // windows left in the work table are not touched. A failed print leaves the
    // stored note in the work table, waiting to be printed, and fails the call
    // (as a save the server did not answer, when the print lost the server): the
    // same note handed over again by the next call is that note, printed, not a
    // new one; a removal that fails once the note is stored and printed does not: it is
    // done at the next call.
    // The connection is kept for the next call and handled as the entry window's
    // (ConnessioneLdv): a lost one is opened again and the note never stored
    // twice; a save whose outcome stayed unknown is cleared up by the next call,
    // which then gives the note stored, whatever `RecNew` holds.
    ChiaveLdv InserisciLdvDaRecord(const Recordset &RecNew);

    // The same note for a caller whose own writes must commit with it: stored on
    // the caller's connection, inside the transaction open on it (none open is
    // an error), so that it commits or rolls back with them. Nothing is printed
    // here: with EmissioneStampaLDV its row waits in the workstation's work
    // table until StampaLdvRegistrata, which the caller runs after its commit;
    // without, the row goes in the same transaction. The work table is made
    // ready by PreparaLavoro beforehand, outside any transaction. A lost
    // connection and a save tried again are the caller's (its own "save once").
    void PreparaLavoro(Connessione &conn) const;
    ChiaveLdv InserisciLdvInTransazione(Connessione &conn, const Recordset &RecNew);
    // Prints a note stored so and removes its work-table row (a removal that
    // fails is done at the next call); a failed print fails the call and the note
    // keeps waiting in the work table.
    void StampaLdvRegistrata(const ChiaveLdv &nota);

private:
    // The new note's row: today's date and year, the record's other columns.
    RigaLdv rigaNuova(const Recordset &RecNew, const QDate &oggi) const;
    void stampa(const QString &lavoro, const ChiaveLdv &nota);
    ConnessioneLdv &connessione();
    // Runs database work through the plugged-in wait, if any.
    void attendi(const std::function<void()> &opera);
    // Removes the note's row from the work table, or keeps it for the next call.
    void togli(const QString &lavoro, const ChiaveLdv &nota);

    // A stored note whose print has not succeeded, and the content it was stored for.
    struct NonStampata {
        QByteArray impronta;
        ChiaveLdv nota;
    };

    const ContestoLibreria &m_contesto;
    StampaLdv m_stampa;
    Attesa m_attesa;
    std::unique_ptr<ConnessioneLdv> m_conn;
    std::vector<std::pair<QString, ChiaveLdv>> m_daTogliere;  // work table and note
    std::optional<NonStampata> m_nonStampata;
};

} // namespace spedizioni
