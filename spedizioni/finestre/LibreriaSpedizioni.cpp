#include "LibreriaSpedizioni.h"

#include "stampa/StampaLdvDaRecord.h"

namespace spedizioni {

LibreriaSpedizioni::LibreriaSpedizioni() : Libreria(QStringLiteral("Spedizioni")), m_moduloLdv(contesto())
{
    // Only the note just stored is printed; other waiting notes stay in the work table.
    m_moduloLdv.impostaStampa([this](const QString &, const ChiaveLdv &nota) {
        StampaLdvDaRecord stampa(contesto());
        stampa.soloNota(nota);
        stampa.StampaLdv();
    });
}

LibreriaSpedizioni &libreriaSpedizioni()
{
    static LibreriaSpedizioni libreria;
    return libreria;
}

} // namespace spedizioni
