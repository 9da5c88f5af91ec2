/*
 * Reprints one stored travel sheet by configuring a report module and running it once, with
 * preview, printer and heading taken from the database settings.
 */
#include "fogli/RistampaFoglio.h"

#include "OggettoStampa.h"
#include "fogli/LettureFogli.h"

#include <QDir>

namespace spedizioni {

void RistampaFoglio(const ContestoLibreria &contesto, Connessione &conn, qint64 idFoglio)
{
    // `conn` serves only this read; the report module gets the database path instead, not this
    // connection.
    const LettureFogli::StampaFoglio impostazioni = LettureFogli::impostazioniStampa(conn);
    std::unique_ptr<IModuliStampa> moduli =
        OggettoStampa::ModuliStampa(2, contesto.PercorsoFileIni, QStringLiteral("Ristampa foglio viaggio"));
    moduli->setConnessioneDatabase(contesto.PercorsoDatabase);
    moduli->setPercorsoIni(contesto.PercorsoFileIni);
    moduli->setParametri(
        RichiestaFoglioViaggio{QDir(contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/FoglioViaggio.rep"))});
    moduli->setQualeStampa(IModuliStampa::RistampaFoglioViaggio);
    moduli->setAnteprima(impostazioni.anteprima);
    moduli->setStampante(impostazioni.stampante);
    // The sheet's id travels as decimal text, for example 125 as "125".
    moduli->Stampa(QString::number(idFoglio), impostazioni.intestazione);
}

} // namespace spedizioni
