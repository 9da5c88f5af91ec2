/*
 * Prints the two held-goods documents and reads the numbers and dates that windows show as text.
 * Both print functions pass through stampa() and differ in report code, preview flag and request
 * record. Each print gets its own report object, fully configured before Stampa runs.
 */
#include "StampaGiacenza.h"

#include "AvvisoGiacenza.h"
#include "OggettoStampa.h"
#include "ui/ModuloPrincipaleFinestre.h"

namespace giacenza {

std::optional<qint64> NumeroIntero(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    // ok is false for empty text, stray characters and values beyond 64 bits, so " 12 " gives 12
    // while "12a" gives no value.
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::unique_ptr<IModuliStampa> CreaOggettoStampa(const ContestoLibreria &contesto)
{
    return OggettoStampa::ModuliStampa(1, contesto.PercorsoFileIni, TitoloGiacenza);
}

namespace {

void stampa(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, int codice, bool anteprima,
            const RichiestaStampa &richiesta, QWidget *finestra)
{
    ModuloPrincipale::FinestraInPrimoPiano(finestra, false);
    const std::unique_ptr<IModuliStampa> oggetto = CreaOggettoStampa(contesto);
    oggetto->setConnessioneDatabase(contesto.PercorsoDatabase);
    oggetto->setPercorsoLogo(contesto.PercorsoLogoIntestazione);
    oggetto->setParametri(richiesta);
    oggetto->setAnteprima(anteprima);
    oggetto->setQualeStampa(codice);
    oggetto->Stampa(IdentificativoAvviso(chiave), true);
    ModuloPrincipale::FinestraInPrimoPiano(finestra, true);
}

} // namespace

void StampaAvvisoGiacenza(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, QWidget *finestra)
{
    stampa(contesto, chiave, IModuliStampa::AvvisoGiacenza, true,
           RichiestaGiacenza{OggettoStampa::LeggiIntestazioneDitta(contesto.PercorsoFileIni)}, finestra);
}

void StampaBuonFineGiacenza(const ContestoLibreria &contesto, const ChiaveGiacenza &chiave, bool mostraCosti,
                            QWidget *finestra)
{
    stampa(contesto, chiave, IModuliStampa::BuonFineGiacenza, false,
           RichiestaBuonFine{OggettoStampa::LeggiIntestazioneDitta(contesto.PercorsoFileIni), mostraCosti}, finestra);
}

QDate DataEtichetta(const QString &testo)
{
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // "05/03/2024" matches the first pattern; "2024-03-05" fails it and is read here. Text fitting
    // neither gives an invalid date, which callers take as no date shown.
    return data.isValid() ? data : QDate::fromString(testo.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

} // namespace giacenza
