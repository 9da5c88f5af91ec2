#pragma once

#include "TabellaLavoro.h"
#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

class Connessione;

namespace borderaux {

// A note of a bordereau: its number and year alone (the branch takes no part).
struct NotaBorderau {
    qint64 numero = 0;
    int anno = 0;
    friend bool operator==(const NotaBorderau &, const NotaBorderau &) = default;
    std::pair<qint64, int> coppia() const { return {numero, anno}; }
};

// The workstation's bordereau work list (the work table `<workstation>BRD`):
// the notes of the bordereau being gathered or shown, one row per note, keyed
// by the first six characters of the number and the year. It outlives an
// editor that was not closed, so that an unsaved list is resumed. Every
// operation runs on the caller's connection.
class ElencoBorderau
{
public:
    ElencoBorderau();

    // The table's declared columns, in order.
    static const QList<TabellaLavoro::Colonna> &colonne();
    const TabellaLavoro &tabella() const { return m_tabella; }

    bool esiste(Connessione &conn) const { return m_tabella.esiste(conn); }
    // Creates the table, or brings one made before to its columns and key.
    void prepara(Connessione &conn) const { m_tabella.prepara(conn); }

    // How the notes to add are sought: by the sender's reference and its date,
    // or by the note's number and date.
    enum class Ricerca { Riferimento = 1, Numero = 2 };
    enum class Aggiunta {
        Aggiunte,     // every note found is in the list
        NonTrovate,   // no free note of the client matches
        GiaInElenco,  // one of them was there already: none was added
    };
    // Adds every note of the client that has not gone out in a bordereau and
    // matches the search, all or none.
    Aggiunta aggiungi(Connessione &conn, qint64 cliente, Ricerca ricerca, const QString &chiave,
                      const QDate &data) const;
    // Adds the notes of a shown bordereau, in their order (every branch's
    // note of that number and year, with its client).
    void carica(Connessione &conn, const std::vector<NotaBorderau> &note) const;
    // Removes one note.
    void rimuovi(Connessione &conn, const NotaBorderau &nota) const;
    // Removes every note.
    void svuota(Connessione &conn) const;
    // The rows as the editor's list shows them (Num_LDV, Cliente, Destinatario,
    // Data_emissione, Peso, Colli, Linea_1, Linea_2, Borde), in the order added.
    Recordset righe(Connessione &conn) const;
    // The list left behind by an editor that was not closed: its rows when they
    // were never saved; a saved bordereau's rows are dropped (none returned).
    Recordset ripristina(Connessione &conn) const;

    // Before a print: the rows of the notes the bordereau `id` links get the
    // notes' data, the link's `Borde` and `Conteggio` (parcel labels and note
    // text only when the note has them), then every row its taxable weight.
    // A linked note without a row, and a row of another note, are left as they
    // are. Returns the linked notes read.
    qint64 aggiornaDaBorderau(Connessione &conn, qint64 id) const;
    // `PesoTass` of every row whose client has terms ('C') for the row's tariff
    // table, by those terms' rounding step (none: 0), minimum and volume ratio;
    // a row without terms, without a weight, or without a volume that a ratio
    // needs keeps it empty.
    void calcolaPesiTassati(Connessione &conn) const;
    // The rows of the bordereau `id` (its `Borde`), every column and
    // `Spedizione` 1 (a count's term), in the list's order.
    Recordset righeDelBorderau(Connessione &conn, qint64 id) const;

    // The client code of the note with that number and date; 0 when none.
    static qint64 clienteSpedizione(Connessione &conn, qint64 numero, const QDate &data);

private:
    TabellaLavoro m_tabella;
};

} // namespace borderaux
