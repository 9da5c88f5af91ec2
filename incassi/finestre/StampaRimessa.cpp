/*
 * Hands one remittance request to the configured report object and runs it as a preview. Paths,
 * report kind and parameters are set before Stampa, which uses them.
 */
#include "StampaRimessa.h"

#include "LibreriaIncassi.h"
#include "OggettoStampa.h"
#include "ui/ModuloPrincipaleFinestre.h"

namespace incassi {

void StampaRimessa(const ContestoLibreria &contesto, const RichiestaRimessaContrassegni &richiesta, QWidget *finestra)
{
    // The window leaves the top layer so that it does not cover the preview, and returns to it
    // once Stampa is back.
    ModuloPrincipale::FinestraInPrimoPiano(finestra, false);
    const std::unique_ptr<IModuliStampa> stampa = OggettoStampa::ModuliStampa(1, contesto.PercorsoFileIni, TitoloRimessa);
    stampa->setConnessioneDatabase(contesto.PercorsoDatabase);
    stampa->setQualeStampa(IModuliStampa::RimessaContrassegni);
    stampa->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
    stampa->setParametri(richiesta);
    stampa->setAnteprima(true);
    stampa->Stampa(QString(), true);
    ModuloPrincipale::FinestraInPrimoPiano(finestra, true);
}

} // namespace incassi
