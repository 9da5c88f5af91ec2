#pragma once

#include "db/Valore.h"

#include <QString>
#include <QStringList>

namespace spedizioni {

// The columns of one new `letve00f` row with their values, in the order written.
class RigaLdv
{
public:
    void aggiungi(const QString &colonna, Valore valore);
    // Replaces the value of a column already added.
    void imposta(const QString &colonna, Valore valore);
    const Valore &valore(const QString &colonna) const;
    bool contiene(const QString &colonna) const { return indice(colonna) >= 0; }

    const QStringList &colonne() const { return m_colonne; }
    const Parametri &valori() const { return m_valori; }

private:
    qsizetype indice(const QString &colonna) const;

    QStringList m_colonne;
    Parametri m_valori;
};

// The caption under which the clerk knows a column of `letve00f` or a counter
// of the settings row, for messages; the column name itself when it has none.
QString DidascaliaColonna(const QString &colonna);

} // namespace spedizioni
