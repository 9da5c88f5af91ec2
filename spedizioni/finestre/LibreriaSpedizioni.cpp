#include "LibreriaSpedizioni.h"

#include "stampa/StampaLdvDaRecord.h"
#include "ui/FinestraOccupata.h"

#include <QApplication>

namespace spedizioni {

LibreriaSpedizioni::LibreriaSpedizioni() : Libreria(QStringLiteral("Spedizioni")), m_moduloLdv(contesto())
{
    // Only the note just stored is printed; other waiting notes stay in the work table.
    m_moduloLdv.impostaStampa([this](const QString &, const ChiaveLdv &nota) {
        StampaLdvDaRecord stampa(contesto());
        stampa.soloNota(nota);
        stampa.StampaLdv();
    });
    // A note handed over by another library's window is saved as the entry
    // window saves: that window, the active one, waits without freezing.
    m_moduloLdv.impostaAttesa(
        [](const std::function<void()> &lavoro) { FinestraOccupata::esegui(QApplication::activeWindow(), lavoro); });
}

LibreriaSpedizioni &libreriaSpedizioni()
{
    static LibreriaSpedizioni libreria;
    return libreria;
}

} // namespace spedizioni
