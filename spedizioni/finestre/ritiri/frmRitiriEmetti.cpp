// "E&metti ritiro": storing a new pickup or writing back a stored one, the
// reprint, the print of the waiting pickups and their offer at opening and
// closing.

#include "ritiri/frmRitiri.h"

#include "ritiri/StampaRitiri.h"
#include "ritiri/frmLdvDaStampare.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "ritiri/SalvataggioRitiro.h"
#include "ritiri/VariazioneRitiro.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/FinestraOccupata.h"
#include "ui/ModuloPrincipaleFinestre.h"

namespace spedizioni {

using StatoBollettazione::Azione;

void frmRitiri::cmdEsegui_Click()
{
    m_modello.stato().azioneMaschera = Azione::Emetti;
    ModuloPrincipale::FinestraInPrimoPiano(this, false);
    // An error of any step ends the command here, the window as it was: the
    // window's boundary reports it under the caption and its source.
    if (m_modello.variazione()) {
        const NuovoRitiro schermo = ValoriSchermo();
        const ChiaveLdv chiave = m_trovato;
        FinestraOccupata::esegui(this, std::function<void()>([&] {
                                     VariazioneRitiro::SalvaVariazioneRitiro(m_contesto, chiave, schermo);
                                 }));
        if (chkStampa->isChecked())
            RistampaRitiro();
        return;
    }
    if (!ControllaCampiObbligatori())
        return;
    // The save may wait for the server and try again: off the GUI thread.
    const NuovoRitiro ritiro = ValoriSchermo();
    const EsitoLdv esito = FinestraOccupata::esegui(this, [this, &ritiro] {
        if (!m_salvataggio)
            m_salvataggio = std::make_unique<SalvataggioRitiro>(m_contesto);
        return m_salvataggio->SalvaRitiro(ritiro);
    });
    // An earlier pickup whose outcome stayed unknown: the clerk learns what became of it.
    if (!esito.avvisoPrecedente.isEmpty())
        Messaggi::mostra(this, esito.avvisoPrecedente, windowTitle(), Messaggi::Icona::Informazione);
    if (chkStampa->isChecked())
        StampaRitiriPostazione();
    show();
    // A new pickup issued changes nothing: the next one starts from this screen.
    AggiornaStatoMaschera();
}

NuovoRitiro frmRitiri::ValoriSchermo() const
{
    NuovoRitiro n;
    n.codiceFiliale = m_modello.codiceFiliale();
    n.codiceCliente = m_modello.codiceClienteCorrente();
    n.dataLavoro = m_modello.dataLavoro();
    CampiFinestra::leggi(*this, campi(), n);
    return n;
}

void frmRitiri::RistampaRitiro()
{
    // One copy of the pickup as stored now, printed with every pickup waiting.
    m_tabellaLavoro->ristampa(m_trovato);
    StampaRitiriPostazione();
    show();
    // The change reprinted: the screen is cleared for the next client.
    AggiornaStatoMaschera();
}

void frmRitiri::StampaRitiriPostazione()
{
    StampaRitiri::StampaRitiriPostazione(m_contesto);
}

void frmRitiri::RitiriDaStampare(bool nascondi)
{
    try {
        const Recordset elenco = m_tabellaLavoro->elencoDaStampare();
        if (elenco.vuoto())
            return;
        if (nascondi)
            hide();
        frmLdvDaStampare dialogo;
        dialogo.setElencoSpedizioni(elenco);
        Dialoghi::esegui(dialogo);
        // "&Elimina" drops exactly the pickups listed; a list closed otherwise
        // leaves them waiting.
        if (dialogo.result() == QDialog::Accepted)
            StampaRitiriPostazione();
        else if (dialogo.Eliminati())
            m_tabellaLavoro->svuotaElencati();
    } catch (...) {
        ConfineErrori::di(this).segnalaCorrente();
    }
}

} // namespace spedizioni
