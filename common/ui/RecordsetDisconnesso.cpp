/*
 * Holds a table in memory as a list of field names and rows of values matched to them by position.
 * Each row has exactly one value per field: aggiungiRiga and aggiungiCampi resize rows to keep it
 * so, and the access by name through indice relies on it. CopiaInRecordsetDisconnesso defines the
 * fields on first use and then only appends rows.
 */
#include "ui/RecordsetDisconnesso.h"

#include "Errore.h"

namespace {

[[noreturn]] void nessunRecord()
{
    throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("Recordset"),
                 QStringLiteral("Nessun record corrente."));
}

[[noreturn]] void campoInesistente(const QString &nome)
{
    throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("Recordset"),
                 QStringLiteral("Elemento non trovato nell'insieme: %1").arg(nome));
}

} // namespace

int RecordsetDisconnesso::indice(const QString &campo) const
{
    // Case is ignored and the first match wins, so a second field of the same name can be filled
    // by position but not reached by name.
    for (int i = 0; i < m_campi.size(); ++i)
        if (m_campi.at(i).compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    campoInesistente(campo);
}

const Valore &RecordsetDisconnesso::valore(int riga, const QString &campo) const
{
    // at() raises std::out_of_range for a missing row; a negative one becomes a huge size_t and
    // raises too. The reference holds only until the rows change.
    return m_righe.at(size_t(riga)).at(size_t(indice(campo)));
}

void RecordsetDisconnesso::impostaValore(int riga, const QString &campo, const Valore &v)
{
    m_righe.at(size_t(riga)).at(size_t(indice(campo))) = v;
}

void RecordsetDisconnesso::aggiungiRiga(std::vector<Valore> valori)
{
    // Too many values are refused, naming the last position: five values for three fields report
    // "4". Missing ones are filled with default values.
    if (valori.size() > size_t(m_campi.size()))
        campoInesistente(QString::number(valori.size() - 1));
    valori.resize(size_t(m_campi.size()));
    m_righe.push_back(std::move(valori));
}

void RecordsetDisconnesso::rimuoviRiga(int riga)
{
    // The row must exist, from 0 to conteggio() - 1, since erase() does not check it.
    m_righe.erase(m_righe.begin() + qsizetype(riga));
}

void RecordsetDisconnesso::elimina()
{
    m_definito = false;
    m_campi.clear();
    m_righe.clear();
}

void RecordsetDisconnesso::aggiungiCampi(const QStringList &campi)
{
    m_definito = true;
    m_campi += campi;
    for (auto &r : m_righe)
        r.resize(size_t(m_campi.size()));
}

void DefinisciCampiDisconnesso(RecordsetDisconnesso &destinazione, Recordset &sorgente)
{
    if (sorgente.vuoto())
        nessunRecord();
    sorgente.primo();
    destinazione.aggiungiCampi(sorgente.nomiCampi());
}

void CopiaInRecordsetDisconnesso(RecordsetDisconnesso &destinazione, Recordset &sorgente)
{
    if (!destinazione.esiste())
        DefinisciCampiDisconnesso(destinazione, sorgente);
    // Needed even after the call above, which is skipped when the fields already exist.
    if (sorgente.vuoto())
        nessunRecord();
    for (sorgente.primo(); !sorgente.eof(); sorgente.successivo())
        destinazione.aggiungiRiga(sorgente.riga(sorgente.posizione()));
}
