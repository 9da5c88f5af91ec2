#pragma once

#include "Decimale.h"

#include <QHash>
#include <QString>

class Connessione;

namespace fatturazione {

// The conversion value of a tariff type (tipofatturazione.ValoreConversioneUM
// as a whole number): what a run pricing by unit of measure divides the weight
// by before the band's price (RegolaTariffa::divisore). Each type is read once
// per run, on the run's connection.
class ConversioneUM
{
public:
    explicit ConversioneUM(Connessione &conn);

    // 1 for a type without a row. A value of 0 (or none) fails the run with
    // 514 and a message naming the type, never a division by zero.
    Decimale valore(const QString &tipo);

private:
    Connessione &m_conn;
    QHash<QString, Decimale> m_letti;
};

} // namespace fatturazione
