/*
 * Holds a query's rows in memory and finds fields by name, ignoring case, through an index built
 * once at construction. Access by field goes through the current row, while valore() and
 * rimuoviRiga() take a row number and leave the position alone.
 */
#include "db/Recordset.h"

#include "Errore.h"

Recordset::Recordset(QStringList nomi, std::vector<std::vector<Valore>> righe)
    : m_nomi(std::move(nomi)), m_righe(std::move(righe))
{
    for (int i = 0; i < m_nomi.size(); ++i) {
        const QString chiave = m_nomi.at(i).toLower();
        // Of two columns with the same name the first wins, as with "Id" and "ID" from a join; the
        // second is reachable by index only.
        if (!m_indici.contains(chiave))
            m_indici.insert(chiave, i);
    }
}

int Recordset::indiceCampo(const QString &nome) const
{
    return m_indici.value(nome.toLower(), -1);
}

int Recordset::indiceObbligatorio(const QString &nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0)
        throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("Recordset"),
                     QStringLiteral("Elemento non trovato nell'insieme: campo \"%1\".").arg(nome));
    return i;
}

const std::vector<Valore> &Recordset::rigaCorrente() const
{
    if (eof() || bof())
        throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("Recordset"),
                     QStringLiteral("BOF o EOF è True oppure il record corrente è stato eliminato. "
                                    "L'operazione richiesta richiede un record corrente."));
    return m_righe[size_t(m_pos)];
}

const Valore &Recordset::campo(const QString &nome) const
{
    // The name is checked first, so an unknown field is reported as such even when there is no
    // current row.
    const int i = indiceObbligatorio(nome);
    return rigaCorrente()[size_t(i)];
}

const Valore &Recordset::campo(int indice) const
{
    const auto &r = rigaCorrente();
    if (indice < 0 || size_t(indice) >= r.size())
        throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("Recordset"),
                     QStringLiteral("Elemento non trovato nell'insieme."));
    return r[size_t(indice)];
}

const Valore &Recordset::valore(int riga, const QString &nome) const
{
    // A negative row becomes a huge size_t, so at() throws for it too.
    return m_righe.at(size_t(riga))[size_t(indiceObbligatorio(nome))];
}

void Recordset::rimuoviRiga(int riga)
{
    if (riga < 0 || riga >= conteggio())
        throw std::out_of_range("Recordset::rimuoviRiga");
    // Later rows move down by one: after removing row 1, the former row 2 is row 1.
    m_righe.erase(m_righe.begin() + riga);
}
