#include "Intestazione.h"

#include "Errore.h"

#include <QFileInfo>
#include <QImageReader>

namespace stampe {

void CaricaLogo(ReportABande &report, const QString &sezione, const QString &logo, const QString &percorsoLogo)
{
    QImage immagine;
    if (!percorsoLogo.isEmpty() && QFileInfo(percorsoLogo).isFile()) {
        QImageReader lettore(percorsoLogo);
        immagine = lettore.read();
        if (immagine.isNull())
            throw Errore(NumeroErrore::ImmagineNonValida, QStringLiteral("Intestazione"),
                         QStringLiteral("Immagine non valida: \"%1\".").arg(percorsoLogo));
    }
    report.sezione(sezione).controllo(logo).immagine = immagine;
}

void ApplicaIntestazione(ReportABande &report, const QString &sezione, const QString &logo,
                         const std::array<QString, 4> &etichette, const QString &percorsoLogo,
                         const IntestazioneDitta &intestazione)
{
    CaricaLogo(report, sezione, logo, percorsoLogo);
    ReportABande::Sezione &s = report.sezione(sezione);
    const std::array<QString, 4> righe = intestazione.righe();
    for (size_t i = 0; i < etichette.size(); ++i)
        s.controllo(etichette[i]).testo = righe[i];
}

} // namespace stampe
