#pragma once

#include "db/Valore.h"

#include <QHash>
#include <QStringList>

// The rows of a query, read into memory, with a current position as the
// windows expect of a recordset: begin and end of file, fields by name
// (without regard to case) and by position.
class Recordset
{
public:
    Recordset() = default;
    Recordset(QStringList nomi, std::vector<std::vector<Valore>> righe);

    const QStringList &nomiCampi() const { return m_nomi; }
    int numeroCampi() const { return int(m_nomi.size()); }
    int indiceCampo(const QString &nome) const;  // -1 when missing
    bool haCampo(const QString &nome) const { return indiceCampo(nome) >= 0; }

    int conteggio() const { return int(m_righe.size()); }
    bool vuoto() const { return m_righe.empty(); }
    bool eof() const { return m_pos >= conteggio(); }
    bool bof() const { return m_pos < 0 || m_righe.empty(); }
    int posizione() const { return m_pos; }

    void primo() { m_pos = 0; }
    void ultimo() { m_pos = conteggio() - 1; }
    void successivo() { if (m_pos < conteggio()) ++m_pos; }
    void precedente() { if (m_pos >= 0) --m_pos; }
    void vaiA(int riga) { m_pos = riga; }

    // Field of the current row; no current row raises error 3021, an unknown
    // name error 3265, as the recordsets did.
    const Valore &campo(const QString &nome) const;
    const Valore &campo(int indice) const;
    const Valore &operator[](const QString &nome) const { return campo(nome); }

    const std::vector<Valore> &riga(int i) const { return m_righe.at(size_t(i)); }
    const Valore &valore(int riga, const QString &nome) const;
    const std::vector<std::vector<Valore>> &righe() const { return m_righe; }

    // Changes held in memory (an editable table model's rows); the database is not touched.
    void impostaValore(int riga, int campo, Valore valore) { m_righe.at(size_t(riga)).at(size_t(campo)) = std::move(valore); }
    void aggiungiRiga(std::vector<Valore> riga) { m_righe.push_back(std::move(riga)); }
    void rimuoviRiga(int riga);

private:
    const std::vector<Valore> &rigaCorrente() const;
    int indiceObbligatorio(const QString &nome) const;

    QStringList m_nomi;
    QHash<QString, int> m_indici;
    std::vector<std::vector<Valore>> m_righe;
    int m_pos = 0;
};
