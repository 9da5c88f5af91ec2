#pragma once

#include "db/Recordset.h"

#include <QString>

// The data behind the search dialog: clients, suppliers (carriers) or
// consignees of a table, searched by one field with one match mode. The table
// name is checked as an identifier; the text is always a bound value.
class SearchDataProvider
{
public:
    // Search fields.
    enum Campo { Codice = 1, RagioneSociale = 2, Iva = 3, Localita = 4, Provincia = 5 };
    // Match modes.
    enum Modo { Iniziale = 1, Interna = 2, Esatta = 3 };

    // tipo: 1 clients, 2 suppliers and carriers, 3 consignees (one interface for all).
    explicit SearchDataProvider(int tipo) : m_tipo(tipo) {}

    int tipo() const { return m_tipo; }

    QString PercorsoDatabase;  // the connection string
    QString NomeTabella;
    int CampoRicerca = RagioneSociale;
    QString TestoRicerca;
    int TipoRicerca = Iniziale;

    // Fills the recordset with every column of the matching rows, ordered by
    // the field searched, the company name and the code, positioned on the first row.
    void Esegui(Recordset &risultato) const;
    // Releases the rows of the recordset.
    void Rilascia(Recordset &risultato) const;

    static QString colonna(int campo);

private:
    int m_tipo;
};
