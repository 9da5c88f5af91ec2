#pragma once

#include "db/Recordset.h"

#include <QStringList>
#include <vector>

// Rows gathered from several queries and kept, shown and edited together,
// connected to no database. Its fields are defined once, from the first
// recordset copied into it; every later copy appends rows. A library keeps one
// (Libreria::recordsetDisconnesso()).
class RecordsetDisconnesso
{
public:
    bool esiste() const { return m_definito; }
    const QStringList &campi() const { return m_campi; }
    int conteggio() const { return int(m_righe.size()); }
    const std::vector<std::vector<Valore>> &righe() const { return m_righe; }

    // The rows as a recordset to read (positioned on the first).
    Recordset recordset() const { return Recordset(m_campi, m_righe); }

    const Valore &valore(int riga, const QString &campo) const;
    void impostaValore(int riga, const QString &campo, const Valore &valore);
    void aggiungiRiga(std::vector<Valore> valori);
    void rimuoviRiga(int riga);
    // Drops the rows, keeps the fields.
    void svuota() { m_righe.clear(); }
    // Back to not existing: the next copy defines the fields again.
    void elimina();

    // Appends the fields of the source to the field list.
    void aggiungiCampi(const QStringList &campi);

private:
    int indice(const QString &campo) const;

    bool m_definito = false;
    QStringList m_campi;
    std::vector<std::vector<Valore>> m_righe;
};

// Appends every row of the source (moved to its first row; an empty source
// raises error 3021), creating the recordset's fields from the source first
// when it does not exist. Values are copied by position.
void CopiaInRecordsetDisconnesso(RecordsetDisconnesso &destinazione, Recordset &sorgente);
// Appends one field per source field, with the same name.
void DefinisciCampiDisconnesso(RecordsetDisconnesso &destinazione, Recordset &sorgente);
