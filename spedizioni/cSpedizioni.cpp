#include "cSpedizioni.h"

#include "bollettazione/frmBollCarichi.h"
#include "ldv/ModuloLDV.h"
#include "stampa/StampaLdvDaRecord.h"

#include "Errore.h"

namespace spedizioni {

namespace {

// The note-storing module behind AggiungiLDV: one for the library, so that its
// three settings last from one call to the next, as the class's properties say.
ModuloLDV &moduloLdv()
{
    static ModuloLDV modulo = [] {
        ModuloLDV m(libreriaSpedizioni().contesto());
        // Only the note just stored is printed; other waiting notes stay in the work table.
        m.impostaStampa([](const QString &, const ChiaveLdv &nota) {
            StampaLdvDaRecord stampa(libreriaSpedizioni().contesto());
            stampa.soloNota(nota);
            stampa.StampaLdv();
        });
        return m;
    }();
    return modulo;
}

// A window of a part of the library that this build does not carry yet.
[[noreturn]] void nonDisponibile(const QString &finestra)
{
    throw Errore(NumeroErrore::ArgomentoNonValido, cSpedizioni::Origine,
                 QStringLiteral("La finestra \"%1\" non è disponibile in questa versione della libreria Spedizioni.")
                     .arg(finestra));
}

} // namespace

Libreria &libreriaSpedizioni()
{
    static Libreria libreria(QStringLiteral("Spedizioni"));
    return libreria;
}

cSpedizioni::cSpedizioni(QObject *parent) : ClasseLibreria(libreriaSpedizioni(), AlRilascio::ChiudiFinestre, parent)
{
}

cSpedizioni::~cSpedizioni() = default;

void cSpedizioni::MostraFrmBollettazioneInteri()
{
    nonDisponibile(QStringLiteral("Bollettazione carichi interi"));
}

void cSpedizioni::MostraFrmBollettazione()
{
    Libreria &l = libreria();
    mostraFinestra<frmBollCarichi>([&l] { return new frmBollCarichi(l); }, &frmBollCarichi::Uscita);
}

void cSpedizioni::RistampaFoglioViaggio()
{
    nonDisponibile(QStringLiteral("Borderaux e fogli di viaggio"));
}

void cSpedizioni::MostraFrmRicVarBoll()
{
    nonDisponibile(QStringLiteral("Ricerca e variazione lettere di vettura"));
}

bool cSpedizioni::EmissioneStampaLDV() const
{
    return moduloLdv().EmissioneStampaLDV;
}

void cSpedizioni::setEmissioneStampaLDV(bool stampa)
{
    moduloLdv().EmissioneStampaLDV = stampa;
}

void cSpedizioni::AggiungiLDV(const Recordset &RecNew)
{
    moduloLdv().InserisciLdvDaRecord(RecNew);
}

QString cSpedizioni::NoteLDV() const
{
    return moduloLdv().NoteLDV;
}

void cSpedizioni::setNoteLDV(const QString &note)
{
    moduloLdv().NoteLDV = note;
}

bool cSpedizioni::Riconsegna() const
{
    return moduloLdv().Riconsegna;
}

void cSpedizioni::setRiconsegna(bool riconsegna)
{
    moduloLdv().Riconsegna = riconsegna;
}

void cSpedizioni::MostraRitiri()
{
    nonDisponibile(QStringLiteral("Ritiri"));
}

void cSpedizioni::MostraRicercaFoglioViaggio()
{
    nonDisponibile(QStringLiteral("Ricerca fogli di viaggio"));
}

void cSpedizioni::VariazioneLDV(const QString &, const QString &, const QString &, const QString &)
{
    nonDisponibile(QStringLiteral("Variazione lettera di vettura"));
}

} // namespace spedizioni
