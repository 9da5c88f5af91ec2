#include "ritiri/StampaRitiri.h"

#include "OggettoStampa.h"
#include "ServizioStampa.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "stampa/StampaPrefincato.h"

namespace spedizioni {

namespace StampaRitiri {

void StampaRitiriPostazione(const ContestoLibreria &contesto)
{
    const TabellaLavoro ritiri = TabellaLavoro::ritiri(contesto.PercorsoFileIni);
    ImpostazioniStampaLdv imp;
    {
        Connessione conn = contesto.connessioni().apri();
        imp = ImpostazioniStampaLdv::leggi(conn);
    }
    if (imp.prefincato) {
        // "(PREDEFINITA)" names the printer that is the default now.
        const QString stampante = imp.stampante.toUpper() == QStringLiteral("(PREDEFINITA)")
                                      ? ServizioStampa::stampantePredefinita()
                                      : imp.stampante;
        StampaPrefincato::stampa(contesto, ritiri, ModelloPrefincato::Trasportatore::PerIdentificativo,
                                 {stampante, imp.carattere, imp.dimensioneCarattere, imp.stileCarattere,
                                  imp.anteprima, imp.altezzaModulo, imp.larghezzaModulo, imp.direzione});
    } else {
        std::unique_ptr<IModuliStampa> m =
            OggettoStampa::ModuliStampa(1, contesto.PercorsoFileIni, QStringLiteral("Stampa Ritiri"));
        m->setConnessioneDatabase(contesto.PercorsoDatabase);
        m->setPercorsoIni(contesto.PercorsoFileIni);
        m->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
        m->setAnteprima(true);
        m->setParametri(RichiestaRitiri{OggettoStampa::LeggiIntestazioneDitta(contesto.PercorsoFileIni)});
        m->setQualeStampa(IModuliStampa::Ritiri);
        m->Stampa(QString(), true);
    }
    TabellaPostazioneLdv(contesto, ritiri).svuota();
}

} // namespace StampaRitiri

} // namespace spedizioni
