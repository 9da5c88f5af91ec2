/*
 * Reads one saved travel sheet and sends it to the report library. Two queries take the sheet
 * number as a bound value and give back a recordset, while the reprint first turns the settings
 * row into a small structure and then passes it on. No state is kept between calls, so the caller
 * supplies an open connection each time.
 */
#include "FoglioViaggioAperto.h"

#include "ArchivioFogliViaggio.h"
#include "Errore.h"
#include "OggettoStampa.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

#include <QDir>

namespace FoglioViaggioAperto {

Recordset vettori(Connessione &conn, qint64 idFoglio)
{
    return conn
        .preparata(QStringLiteral("SELECT IdFoglioViaggio, Vettore, RagioneSociale, Linea, SequenzaVettore "
                                  "FROM vlineevettore WHERE IdFoglioViaggio = ? ORDER BY SequenzaVettore"))
        .interroga({idFoglio});
}

Recordset movimenti(Connessione &conn, qint64 idFoglio)
{
    // The WHERE text comes from ArchivioFogliViaggio and is put in before the statement is
    // prepared. Only idFoglio is bound, so that condition has to take exactly one value.
    return conn
        .preparata(QStringLiteral("SELECT IdBorderau AS idborderau, LENRLV AS Num_LDV, RagioneSociale AS Cliente, "
                                  "LELIN1 AS Linea, LEDEST AS Luogo_Scarico, LEDTLV AS Data_emissione, "
                                  "LECOLL AS Colli, LEPESO AS Peso, LEPALL AS Pallett FROM vfoglio_viaggio2 "
                                  "WHERE %1 ORDER BY LENRLV")
                       .arg(ArchivioFogliViaggio::condizioneFoglio()))
        .interroga({idFoglio});
}

Stampa impostazioniStampa(Connessione &conn)
{
    Recordset r;
    try {
        r = RigaImpostazioni::leggi(conn, {QStringLiteral("StampanteFoglioViaggio"),
                                           QStringLiteral("AnteprimaStampaBorde"),
                                           QStringLiteral("FlagIntestazioneAzien")});
    } catch (const Errore &e) {
        // A missing settings row is an accepted case and gives the defaults of Stampa; a different
        // error number, such as a failed query, goes on to the caller.
        if (e.numero() != NumeroErrore::NessunRecordCorrente)
            throw;
        return {};
    }
    return {r.valore(0, QStringLiteral("StampanteFoglioViaggio")).testo(),
            r.valore(0, QStringLiteral("AnteprimaStampaBorde")).booleano(),
            r.valore(0, QStringLiteral("FlagIntestazioneAzien")).booleano()};
}

void ristampa(const ContestoLibreria &contesto, Connessione &conn, qint64 idFoglio)
{
    // `conn` serves only this read, made first so that an error here leaves no report module
    // created. The module gets its database from contesto.PercorsoDatabase.
    const Stampa impostazioni = impostazioniStampa(conn);
    std::unique_ptr<IModuliStampa> moduli =
        OggettoStampa::ModuliStampa(2, contesto.PercorsoFileIni, QStringLiteral("Ristampa foglio viaggio"));
    moduli->setConnessioneDatabase(contesto.PercorsoDatabase);
    moduli->setPercorsoIni(contesto.PercorsoFileIni);
    moduli->setParametri(RichiestaFoglioViaggio{
        QDir(contesto.cartellaApplicazione()).filePath(QStringLiteral("Modelli/FoglioViaggio.rep"))});
    moduli->setQualeStampa(IModuliStampa::RistampaFoglioViaggio);
    moduli->setAnteprima(impostazioni.anteprima);
    moduli->setStampante(impostazioni.stampante);
    moduli->Stampa(QString::number(idFoglio), impostazioni.intestazione);
}

} // namespace FoglioViaggioAperto
