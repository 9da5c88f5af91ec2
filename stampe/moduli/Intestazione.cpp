/*
 * Sets a report's logo and its four heading captions on the layout itself, so it must run before
 * the pages are generated from it.
 */
#include "Intestazione.h"

namespace stampe {

void ApplicaIntestazione(ReportABande &report, const QString &sezione, const QString &logo,
                         const std::array<QString, 4> &etichette, const QString &percorsoLogo,
                         const IntestazioneDitta &intestazione)
{
    // A picture that cannot be read raises its error here, before a caption changes.
    report.caricaImmagine(sezione, logo, percorsoLogo);
    ReportABande::Sezione &s = report.sezione(sezione);
    const std::array<QString, 4> righe = intestazione.righe();
    for (size_t i = 0; i < etichette.size(); ++i)
        s.controllo(etichette[i]).testo = righe[i];
}

} // namespace stampe
