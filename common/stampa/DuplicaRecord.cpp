/*
 * Collects the repeated rows in a new list: A, B with 2 copies becomes A, A, B, B.
 */
#include "DuplicaRecord.h"

Recordset DuplicaRecord(const Recordset &sorgente, int copie)
{
    std::vector<std::vector<Valore>> righe;
    for (const std::vector<Valore> &riga : sorgente.righe())
        for (int i = 0; i < copie; ++i)
            righe.push_back(riga);
    return Recordset(sorgente.nomiCampi(), std::move(righe));
}
