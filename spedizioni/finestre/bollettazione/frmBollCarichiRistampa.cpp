// Reprint of the saved note in hand, and the notes left waiting in the
// workstation's work table.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "ritiri/frmLdvDaStampare.h"

#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"

namespace spedizioni {

bool frmBollCarichi::RistampaLdv()
{
    const auto &ldv = m_modello.ldvInMano();
    // One copy of the note, as stored now, next to any note already waiting.
    m_tabellaLavoro->ristampa({ldv.filiale, ldv.numero.trimmed().toLongLong(), ldv.anno.trimmed().toInt()});
    const bool stampata = StampaLdv();
    show();
    return stampata;
}

bool frmBollCarichi::LdvDaStampare(bool nascondiPrima)
{
    try {
        const Recordset elenco = m_tabellaLavoro->elencoDaStampare();
        if (elenco.vuoto())
            return false;
        if (nascondiPrima)
            hide();
        frmLdvDaStampare dialogo;
        dialogo.setElencoSpedizioni(elenco);
        Dialoghi::esegui(dialogo);
        // Printed notes leave the list, as after every other print of the window;
        // notes the print could not make keep waiting.
        if (!frmLdvDaStampare::EseguiStampa() || StampaLdv())
            SvuotaTabellaPostazione();
        return true;
    } catch (...) {
        ConfineErrori::di(this).segnalaCorrente();
        return true;
    }
}

} // namespace spedizioni
