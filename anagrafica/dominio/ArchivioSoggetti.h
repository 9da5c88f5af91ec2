#pragma once

#include "TabellaConChiave.h"
#include "db/Connessione.h"

#include <QString>
#include <QStringList>

namespace anagrafica {

class IControlloCodice;

// A kind of party as its tables name it: the party table (its database-assigned
// key and the code `Codice` by which other tables name it), its contact table,
// the note column that names it and the kind of its new-party save.
struct Soggetto {
    QString tabella;
    QString chiave;
    QString tabellaContatti;
    QString chiaveContatti;
    QString colonnaContatti;
    QString colonnaLdv;  // empty: no note names it
    QString tipoSalvataggio;

    static const Soggetto &Clienti();
    static const Soggetto &Fornitori();
    static const Soggetto &Destinatari();
};

// How a party search matches the text typed: by kind (1 code, 2 name, 3 VAT
// number, 4 town, 5 province; 0 the whole table) and mode (1 begins with, 2 contains).
struct Ricerca {
    int tipo = 2;
    int modo = 1;
    QString testo;
};

// Gateway of a party table and of its contact rows: every statement names its
// columns (ColonneTabelle's list of the party table), operations on the caller's
// connection, joining its transaction.
class ArchivioSoggetti
{
public:
    explicit ArchivioSoggetti(const Soggetto &soggetto);

    const Soggetto &soggetto() const { return m_soggetto; }
    // The party table: its key and every other column.
    const TabellaConChiave &tabella() const { return m_tabella; }
    // The contact rows: key, party code, contatto, mansione, Email, cellulare.
    const TabellaConChiave &contatti() const { return m_contatti; }
    // The statement of a party's contact rows (its code the one value), in table order.
    QString selezioneContatti() const;

    // The rows a search finds, whole, in the order the search gives.
    Recordset cerca(Connessione &conn, const Ricerca &ricerca) const;
    // The rows of the list print, whole: the party whose code is `testo`
    // (selezione 1; text that is no whole number finds none), those of
    // province `testo` (2) or all (3), in name order.
    Recordset elenco(Connessione &conn, int selezione, const QString &testo) const;
    // The party of `codice`, whole; no row when there is none.
    Recordset leggi(Connessione &conn, qint64 codice) const;
    bool esiste(Connessione &conn, qint64 codice) const;

    // A new party: the code proposed by `controllo` when automatic coding is on,
    // else `codiceDigitato`; checked (602 none, 600 or 601 taken, 13 not a whole
    // number), stored with `valori`, and the counter moved to it when it was
    // proposed, all in one transaction (the caller's, when one is open) under
    // the settings row's lock. Without an allocator the code is the key the
    // database gives the row. Returns the code stored.
    qint64 inserisciNuovo(Connessione &conn, IControlloCodice *controllo, const QString &codiceDigitato,
                          const TabellaConChiave::Assegnazioni &valori) const;
    // Writes `valori` into the party's row (by its key); the rows matched.
    qint64 aggiorna(Connessione &conn, const Valore &chiave, const TabellaConChiave::Assegnazioni &valori) const;
    // Deletes the party of `codice` and its contact rows in one transaction;
    // false, nothing deleted, when a consignment note names it.
    bool elimina(Connessione &conn, qint64 codice) const;

private:
    bool nominatoDaNote(Connessione &conn, qint64 codice) const;

    Soggetto m_soggetto;
    TabellaConChiave m_tabella;
    TabellaConChiave m_contatti;
};

} // namespace anagrafica
