// Loading a saved note onto the entry window.

#include "bollettazione/frmBollCarichi.h"

#include "db/Recordset.h"
#include "ui/TestoCampo.h"

#include <QLabel>

namespace spedizioni {

void frmBollCarichi::CaricaCampiLdv(const Recordset &r)
{
    if (const Valore &data = r[QStringLiteral("LEDTLV")]; !data.nullo()) {
        m_modello.impostaDataLavoro(data.data());
        mostraDataLavoro();
    }
    // Each box receives its column as the clerk would type it, so its change
    // reaction runs (the client line looks its zone up, a carrier "0" disappears).
    CampiFinestra::carica(*this, campi(), r, &Campo::colonna, TestoCampo);
    // The note's parcel labels, which a change of its packages or pallets renumbers.
    m_modello.segnacolliLdv(TestoCampo(r[QStringLiteral("LESEGD")]), TestoCampo(r[QStringLiteral("LESEGA")]));
}

} // namespace spedizioni
