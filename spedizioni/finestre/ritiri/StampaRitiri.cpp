/*
 * Prints the waiting pickups through one of two printing routes, chosen by the settings row, and
 * then clears the workstation's work table. The clearing comes last because it removes the rows to
 * be printed.
 */
#include "ritiri/StampaRitiri.h"

#include "OggettoStampa.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "stampa/StampaPrefincato.h"

namespace spedizioni {

namespace StampaRitiri {

void StampaRitiriPostazione(const ContestoLibreria &contesto)
{
    const TabellaLavoro ritiri = TabellaLavoro::ritiri(contesto.PercorsoFileIni);
    // The connection lives only inside this lambda, so it is destroyed before either route starts
    // printing.
    const ImpostazioniStampaLdv imp = [&contesto] {
        Connessione conn = contesto.connessioni().apri();
        return ImpostazioniStampaLdv::leggi(conn);
    }();
    if (imp.prefincato) {
        StampaPrefincato::stampa(contesto, ritiri, ModelloPrefincato::Trasportatore::PerIdentificativo,
                                 StampaPrefincato::Formato::da(imp));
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
    // Runs after whichever branch was taken; an exception thrown above skips it, and the rows stay
    // in the table.
    TabellaPostazioneLdv(contesto, ritiri).svuota();
}

} // namespace StampaRitiri

} // namespace spedizioni
