/*
 * Entry point through which callers open the shipment windows and reach the note module. The
 * window members follow one path: each hands mostraFinestra a factory that builds the form and a
 * pointer to the form member that marks its end. The remaining members hold no data of their own;
 * they forward to the module returned by libreriaSpedizioni().moduloLdv(), so a value set through
 * one object is read back through another. Notes can be added in a single call, or in separate
 * steps that let the caller supply the connection and print afterwards.
 */
#include "cSpedizioni.h"

#include "bollettazione/frmBollCarichi.h"
#include "fogli/frmBollCarichiInt.h"
#include "fogli/frmBorderaux.h"
#include "fogli/frmVisFoglio.h"
#include "ritiri/frmRitiri.h"
#include "variazione/frmMnuRicVarBoll.h"
#include "variazione/frmRicVarBoll.h"

#include "ui/frmRicFoglio.h"

namespace spedizioni {

cSpedizioni::cSpedizioni(QObject *parent) : ClasseLibreria(libreriaSpedizioni(), AlRilascio::ChiudiFinestre, parent)
{
}

cSpedizioni::~cSpedizioni() = default;

void cSpedizioni::MostraFrmBollettazioneInteri()
{
    Libreria &l = libreria();
    // The opening's reads run before the window shows: a failure ends this call.
    mostraFinestra<frmBollCarichiInt>(
        [&l] {
            // The unique_ptr owns the form while apri() runs, so an exception there destroys the
            // half-opened form instead of leaking it. release() gives up ownership only once the
            // opening has succeeded.
            auto finestra = std::make_unique<frmBollCarichiInt>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmBollCarichiInt::Uscita);
}

void cSpedizioni::MostraFrmBollettazione()
{
    Libreria &l = libreria();
    // The opening's reads run before the window shows: a failure ends this call.
    mostraFinestra<frmBollCarichi>(
        [&l] {
            auto finestra = std::make_unique<frmBollCarichi>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmBollCarichi::Uscita);
}

void cSpedizioni::RistampaFoglioViaggio()
{
    Libreria &l = libreria();
    // The opening's reads run before the window shows: a failure ends this call.
    mostraFinestra<frmBorderaux>(
        [&l] {
            auto finestra = std::make_unique<frmBorderaux>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmBorderaux::Uscita);
}

void cSpedizioni::MostraFrmRicVarBoll()
{
    Libreria &l = libreria();
    // Unlike the other windows, this one has no apri() step: the constructed form is handed over
    // directly.
    mostraFinestra<frmMnuRicVarBoll>([&l] { return new frmMnuRicVarBoll(l); }, &frmMnuRicVarBoll::Uscita);
}

bool cSpedizioni::EmissioneStampaLDV() const
{
    return libreriaSpedizioni().moduloLdv().EmissioneStampaLDV;
}

void cSpedizioni::setEmissioneStampaLDV(bool stampa)
{
    libreriaSpedizioni().moduloLdv().EmissioneStampaLDV = stampa;
}

void cSpedizioni::AggiungiLDV(const Recordset &RecNew)
{
    libreriaSpedizioni().moduloLdv().InserisciLdvDaRecord(RecNew);
}

void cSpedizioni::PreparaLDV(Connessione &conn)
{
    libreriaSpedizioni().moduloLdv().PreparaLavoro(conn);
}

ChiaveLdv cSpedizioni::AggiungiLDVInTransazione(Connessione &conn, const Recordset &RecNew)
{
    // Works on the caller's connection and returns the key of the note, the same type
    // StampaLDVAggiunta takes, so the caller can keep it and print in a later step.
    return libreriaSpedizioni().moduloLdv().InserisciLdvInTransazione(conn, RecNew);
}

void cSpedizioni::StampaLDVAggiunta(const ChiaveLdv &nota)
{
    libreriaSpedizioni().moduloLdv().StampaLdvRegistrata(nota);
}

QString cSpedizioni::NoteLDV() const
{
    return libreriaSpedizioni().moduloLdv().NoteLDV;
}

void cSpedizioni::setNoteLDV(const QString &note)
{
    libreriaSpedizioni().moduloLdv().NoteLDV = note;
}

bool cSpedizioni::Riconsegna() const
{
    return libreriaSpedizioni().moduloLdv().Riconsegna;
}

void cSpedizioni::setRiconsegna(bool riconsegna)
{
    libreriaSpedizioni().moduloLdv().Riconsegna = riconsegna;
}

void cSpedizioni::MostraRitiri()
{
    Libreria &l = libreria();
    // The opening's reads run before the window shows: a failure ends this call.
    mostraFinestra<frmRitiri>(
        [&l] {
            auto finestra = std::make_unique<frmRitiri>(l);
            finestra->apri();
            return finestra.release();
        },
        &frmRitiri::Uscita);
}

void cSpedizioni::MostraRicercaFoglioViaggio()
{
    Libreria &l = libreria();
    // The search opens the library's viewer on the sheet chosen.
    auto apriFoglio = [&l](const QString &idFoglio) -> FinestraFoglioViaggio * {
        // The inner lambda may capture idFoglio by reference because it is used up within this
        // call; the outer one captures only the library, since it runs later, when a sheet is
        // chosen.
        return l.apri<frmVisFoglio>([&] {
            auto finestra = std::make_unique<frmVisFoglio>(l);
            finestra->setIdFoglio(idFoglio);
            finestra->apri();
            return finestra.release();
        });
    };
    // apriFoglio is captured by copy and passed on to the form: the search window stays open after
    // this member returns, when the local variable is gone.
    mostraFinestra<frmRicFoglio>(
        [&l, apriFoglio] {
            auto finestra = std::make_unique<frmRicFoglio>(l.contesto(), apriFoglio,
                                                           frmRicFoglio::Opzioni{frmVisFoglio::Titolo});
            finestra->apri();
            return finestra.release();
        },
        &frmRicFoglio::Uscita);
}

void cSpedizioni::VariazioneLDV(const QString &strCodCli, const QString &strNldv, const QString &strDtLdv,
                                const QString &strFiliale)
{
    Libreria &l = libreria();
    // The note is read before the window shows: a failure ends this call.
    mostraFinestra<frmRicVarBoll>(
        [&] {
            auto finestra = std::make_unique<frmRicVarBoll>(l);
            // The four search values and the external-call flag must be set before apri(), which
            // reads the note they identify.
            finestra->setCodiceCliente(strCodCli);
            finestra->setNumLdv(strNldv);
            finestra->setdataLdv(strDtLdv);
            finestra->setFiliale(strFiliale);
            finestra->setChiamataEsterna(true);
            finestra->apri();
            return finestra.release();
        },
        &frmRicVarBoll::TheEnd);
}

} // namespace spedizioni
