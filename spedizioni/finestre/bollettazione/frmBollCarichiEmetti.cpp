// "&Emetti documento": numbering and storing a new note, or saving the changes of
// a saved one, then printing what the client's print mode asks for.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "ldv/VariazioneLdv.h"

#include "Errore.h"
#include "ldv/SalvataggioLdv.h"
#include "ui/Messaggi.h"
#include "stampa/StampeLdv.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/FinestraOccupata.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QCheckBox>
#include <QComboBox>

namespace spedizioni {

using StatoBollettazione::Azione;

void frmBollCarichi::cmdEsegui_Click()
{
    m_modello.stato().azioneMaschera = Azione::Emetti;
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    // An error of any step ends the command here, without the screen update:
    // the window's boundary reports it under the caption and its source.
    if (m_modello.variazione()) {
        EmettiVariazioneLdv();
    } else {
        if (!ControllaCampiObbligatori())
            return;
        EmettiNuovaLdv();
    }
    AggiornaStatoMaschera();
}

void frmBollCarichi::EmettiNuovaLdv()
{
    // The save may wait for the server and try again: off the GUI thread.
    const NuovaLdv nota = ValoriSchermo();
    const EsitoLdv esito = FinestraOccupata::esegui(this, [this, &nota] {
        if (!m_salvataggio)
            m_salvataggio = std::make_unique<SalvataggioLdv>(m_contesto);
        return m_salvataggio->AssegnaCampiDatabase(nota);
    });
    // An earlier note whose outcome stayed unknown: the clerk learns what became of it.
    if (!esito.avvisoPrecedente.isEmpty())
        Messaggi::mostra(this, esito.avvisoPrecedente, windowTitle(), Messaggi::Icona::Informazione);
    CampiFinestra::copia(*this, datiSegnacolli<EsitoLdv>(), esito);
    // A print the report library could not make leaves the note waiting in the
    // work table; one that stops with an error is reported by the caller.
    try {
        StampaPerModo(false);
    } catch (const Errore &) {
        // The note is stored: from now on the screen holds it as a saved note, so
        // that pressing the button again prints it and never stores it twice.
        const NuovaLdv emessi = ValoriSchermo();
        m_modello.ldvEmessaNonStampata(esito, emessi.colli, emessi.pallett);
        cmbPorto->setEnabled(false);
        throw;
    }
    show();
}

void frmBollCarichi::EmettiVariazioneLdv()
{
    SalvaVariazioneLdv();
    StampaPerModo(true);
}

NuovaLdv frmBollCarichi::ValoriSchermo() const
{
    NuovaLdv n;
    n.codiceFiliale = m_modello.codiceFiliale();
    n.codiceCliente = m_modello.codiceClienteCorrente();
    n.dataLavoro = m_modello.dataLavoro();
    n.utente = m_contesto.NomeSessione;
    CampiFinestra::leggi(*this, campi(), n);
    return n;
}

void frmBollCarichi::SalvaVariazioneLdv()
{
    const auto &ldv = m_modello.ldvInMano();
    const ChiaveLdv chiave{ldv.filiale, ldv.numero.toLongLong(), ldv.anno.toInt()};
    // The save may wait for the server and try again: off the GUI thread, on copies.
    const NuovaLdv nota = ValoriSchermo();
    const QString da = ldv.segnacolloDa, al = ldv.segnacolloAl, pallett = ldv.pallett;
    const EsitoVariazione esito = FinestraOccupata::esegui(this, [&] {
        return VariazioneLdv(m_contesto).SalvaVariazioneLdv(chiave, nota, da, al, pallett);
    });
    if (esito.segnacolliRinnovati) {
        m_modello.segnacolliLdv(QString::number(esito.primoSegnacollo), QString::number(esito.ultimoSegnacollo));
        CampiFinestra::copia(*this, datiSegnacolli<EsitoVariazione>(), esito);
    }
}

bool frmBollCarichi::StampaPerModo(bool ristampa)
{
    StampeLdv stampe(m_contesto);
    std::function<bool()> nota;
    if (ristampa)
        nota = [this] { return RistampaLdv(); };
    return stampe.StampaPerModo(m_modello.modoStampa(), chkPrintEtich->isChecked(), nota);
}

bool frmBollCarichi::StampaLdv()
{
    return StampeLdv(m_contesto).StampaLdv();
}

void frmBollCarichi::SvuotaTabellaPostazione()
{
    m_tabellaLavoro->svuota();
}

} // namespace spedizioni
