// "&Emetti documento": numbering and storing a new note, or saving the changes of
// a saved one, then printing what the client's print mode asks for.

#include "bollettazione/frmBollCarichi.h"

#include "ldv/TabellaPostazioneLdv.h"
#include "ldv/VariazioneLdv.h"

#include "Errore.h"
#include "ldv/SalvataggioLdv.h"
#include "stampa/StampeLdv.h"
#include "ui/AdvancedBar.h"
#include "ui/CampoData.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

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
    if (!m_salvataggio)
        m_salvataggio = std::make_unique<SalvataggioLdv>(m_contesto);
    const EsitoLdv esito = m_salvataggio->AssegnaCampiDatabase(ValoriSchermo());
    barSegnacolloDa->setCaption(QString::number(esito.primoSegnacollo));
    barSegnacolloAl->setCaption(QString::number(esito.ultimoSegnacollo));
    // A print the report library could not make leaves the note waiting in the
    // work table; one that stops with an error is reported by the caller.
    try {
        StampaPerModo(false);
    } catch (const Errore &) {
        // The note is stored: from now on the screen holds it as a saved note, so
        // that pressing the button again prints it and never stores it twice.
        m_modello.ldvEmessaNonStampata(esito, txtColli->text(), txtPallett->text());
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
    n.porto = cmbPorto->currentIndex() >= 0 ? cmbPorto->currentData().toInt() : 0;
    n.destinatario = txtDestinatario->text();
    n.indDestinatario = txtIndDestinatario->text();
    n.capDestinatario = txtCapDestinatario->text();
    n.localitaDest = txtLocalitaDest->text();
    n.provDest = txtProvDest->text();
    n.pivaDest = txtPivaDest->text();
    n.vettore = txtVettore->text();
    n.lineaReg = txtLineaReg->text();
    n.lineaCli = txtLineaCli->text();
    n.lineaVett = txtLineaVett->text();
    n.naturaMerce = cmbNaturaMerce->currentText();
    n.rifMitt = txtRifMitt->text();
    n.dataRifMitt = txtDataRifMitt->testo();
    n.colli = txtColli->text();
    n.pesoKg = txtPesoKg->text();
    n.volume = txtVolume->text();
    n.pallett = txtPallett->text();
    n.capiApp = txtCapiApp->text();
    n.capiDist = txtCapiDist->text();
    n.contrassegno = txtContrassegno->text();
    n.codTar = txtCodTar->text();
    n.paia = txtPaia->text();
    n.dataCons = txtDataCons->testo();
    n.mittente = txtMittente->text();
    n.indMitt = txtIndMitt->text();
    n.capMitt = txtCapMitt->text();
    n.locMitt = txtLocMitt->text();
    n.provMitt = txtProvMitt->text();
    n.pivaMitt = txtPivaMitt->text();
    n.costo = txtCosto->text();
    n.note = txtNote->toPlainText();
    n.ser1 = txtSer1->text();
    n.valServ1 = txtValServ1->text();
    n.valMerce = txtValMerce->text();
    return n;
}

void frmBollCarichi::SalvaVariazioneLdv()
{
    VariazioneLdv variazione(m_contesto);
    const auto &ldv = m_modello.ldvInMano();
    const ChiaveLdv chiave{ldv.filiale, ldv.numero.toLongLong(), ldv.anno.toInt()};
    const EsitoVariazione esito = variazione.SalvaVariazioneLdv(
        chiave, ValoriSchermo(), barSegnacolloDa->Caption(), barSegnacolloAl->Caption(), ldv.pallett);
    if (esito.segnacolliRinnovati) {
        barSegnacolloDa->setCaption(QString::number(esito.primoSegnacollo));
        barSegnacolloAl->setCaption(QString::number(esito.ultimoSegnacollo));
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
