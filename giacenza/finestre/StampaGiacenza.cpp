#include "StampaGiacenza.h"

#include "AvvisoGiacenza.h"
#include "OggettoStampa.h"
#include "ui/ModuloPrincipaleFinestre.h"

namespace giacenza {

std::optional<qint64> NumeroIntero(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::unique_ptr<IModuliStampa> CreaOggettoStampa(const ContestoLibreria &contesto)
{
    return OggettoStampa::ModuliStampa(1, contesto.PercorsoFileIni, TitoloGiacenza);
}

void StampaAvvisoGiacenza(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, QWidget *finestra)
{
    ModuloPrincipale::FinestraInPrimoPiano(finestra, false);
    const std::unique_ptr<IModuliStampa> stampa = CreaOggettoStampa(contesto);
    stampa->setConnessioneDatabase(contesto.PercorsoDatabase);
    stampa->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
    stampa->setParametri(RichiestaGiacenza{OggettoStampa::LeggiIntestazioneDitta(contesto.PercorsoFileIni)});
    stampa->setAnteprima(true);
    stampa->setQualeStampa(IModuliStampa::AvvisoGiacenza);
    stampa->Stampa(IdentificativoAvviso(chiave), true);
    ModuloPrincipale::FinestraInPrimoPiano(finestra, true);
}

} // namespace giacenza
