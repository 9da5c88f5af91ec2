// Loading a saved note of the client chosen in the note search. The lookups are
// FinestraBollettazione's.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/LettureBollettazione.h"

#include <QComboBox>

namespace spedizioni {

bool frmBollCarichi::CaricaLdvCliente(const QString &numero)
{
    const Recordset nota = m_modello.letture().ldvCliente(m_modello.codiceFiliale(), numero,
                                                          m_modello.ldvInMano().anno, m_modello.codiceClienteCorrente());
    if (nota.vuoto())
        return false;
    // The freight terms of a saved note cannot be changed.
    cmbPorto->setEnabled(false);
    CaricaCampiLdv(nota);
    return true;
}

} // namespace spedizioni
