/*
 * Opens the library's windows on behalf of the main program. Two searches are built here on the
 * shared library context, while full-load entry is forwarded to a shipments object created on
 * first use and kept afterwards. Windows that are not available raise an error naming them.
 */
#include "cVandrel.h"

#include "Errore.h"
#include "RegistroClassi.h"
#include "frmRicFoglioNrData.h"
#include "frmVisFoglio.h"
#include "ui/frmRicFoglio.h"

namespace carichi {

namespace {

// A window that comes with a later part of the library.
[[noreturn]] void nonDisponibile(const QString &finestra)
{
    throw Errore(NumeroErrore::ArgomentoNonValido, cVandrel::Origine,
                 QStringLiteral("La finestra \"%1\" non è disponibile in questa versione della libreria Vandrel.")
                     .arg(finestra));
}

} // namespace

cVandrel::cVandrel(QObject *parent) : ClasseLibreria(libreriaCarichi(), AlRilascio::ChiudiFinestre, parent) {}

// The callback installed on the shipments object captures this, so it is replaced with an empty
// one before the members are destroyed; otherwise a closing window could emit fine from an object
// already being torn down.
cVandrel::~cVandrel()
{
    // The shipments library's windows close with it, without calling back.
    if (m_spedizioni)
        m_spedizioni->suFine({});
}

void cVandrel::MostraFrmBollettazioneInteri()
{
    if (!m_spedizioni) {
        const QString identificativo = QStringLiteral("Spedizioni.cSpedizioni");
        m_spedizioni = RegistroClassi::crea<ISpedizioni>(identificativo);
        // On failure m_spedizioni stays null, so the next call tries to create the component
        // again.
        if (!m_spedizioni)
            throw Errore(NumeroErrore::ComponenteNonDisponibile, Origine,
                         QStringLiteral("Il componente \"%1\" non è disponibile.").arg(identificativo));
        m_spedizioni->suFine([this] { emit fine(); });
    }
    // Passed on at every call, not just at creation, so paths or a session name changed in between
    // reach the shipments library.
    m_spedizioni->setPercorsoDatabase(PercorsoDatabase());
    m_spedizioni->setPercorsoFileIni(PercorsoFileIni());
    m_spedizioni->setPercorsoLogoIntestazione(PercorsoLogoIntestazione());
    m_spedizioni->setNomeSessione(NomeSessione());
    m_spedizioni->MostraFrmBollettazioneInteri();
}

void cVandrel::PosizioneVeicolo()
{
    nonDisponibile(QStringLiteral("Posizione Automezzi"));
}

void cVandrel::MostraRicercaFoglioViaggio()
{
    // The context is a static that outlives this call, which is why the lambdas may keep a
    // reference to it.
    LibreriaCarichi &l = libreriaCarichi();
    // The search opens the library's editor on the sheet chosen.
    auto apriFoglio = [&l](const QString &idFoglio) -> FinestraFoglioViaggio * {
        return frmVisFoglio::mostra(l, idFoglio);
    };
    mostraFinestra<frmRicFoglio>(
        [&l, apriFoglio] {
            // The unique_ptr owns the window until apri has succeeded; if apri throws, the window
            // is destroyed instead of leaking, and only a loaded window is released to
            // mostraFinestra.
            auto finestra =
                std::make_unique<frmRicFoglio>(l.contesto(), apriFoglio, frmRicFoglio::Opzioni{TitoloCarichi});
            finestra->apri();
            return finestra.release();
        },
        &frmRicFoglio::Uscita);
}

void cVandrel::MostraAnagraficaMezzi()
{
    nonDisponibile(QStringLiteral("Anagrafica mezzi"));
}

void cVandrel::RicercaXNrDataFViaggio()
{
    LibreriaCarichi &l = libreriaCarichi();
    mostraFinestra<frmRicFoglioNrData>(
        [&l] {
            // Same order as in MostraRicercaFoglioViaggio: load first, release afterwards.
            auto finestra = std::make_unique<frmRicFoglioNrData>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmRicFoglioNrData::Uscita);
}

void cVandrel::FatturazioneCarichiInt()
{
    // Full-load invoicing has no window: the member stays and shows nothing.
}

} // namespace carichi
